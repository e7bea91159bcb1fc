/*
 * Keeps one process-wide list of reset callbacks, which resetAll runs in the order they were
 * enrolled.
 */
#include "engine/core/ProcessState.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& resets() {
    // Built on first use, so static ProcessState objects can enrol during start-up in whatever
    // order they are initialised.
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void ProcessState::enrol(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ProcessState::resetAll() {
    for (const auto& reset : resets()) reset();
}

} // namespace engine
