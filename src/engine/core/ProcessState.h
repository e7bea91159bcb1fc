#pragma once

#include <functional>

namespace engine {

/// Enrols static variables for `resetAll`. Declare one after the variables that it names:
///
///     static inline float time = 180;
///     static inline const ProcessState state{time};
class ProcessState {
public:
    template <class... Values>
    explicit ProcessState(Values&... variables) {
        (enrol([&variables, start = variables] { variables = start; }), ...);
    }

    /// Puts every enrolled variable back to its start value, as a relaunch would.
    static void resetAll();

private:
    static void enrol(std::function<void()> reset);
};

} // namespace engine
