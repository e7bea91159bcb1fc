#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/script/MethodKey.h"
#include "engine/script/Routine.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Runs the routines and delayed calls of all scripts. Scripts use it through their own members.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    void startRoutine(Component& owner, MethodKey key, Routine routine);
    /// Without a key, all of the owner's.
    void stopRoutines(const Component& owner, std::optional<MethodKey> key = {});
    bool isRunning(const Component& owner, MethodKey key) const;

    void addCall(Component& owner, MethodKey key, Seconds delay, std::optional<Seconds> period,
                 std::function<void()> action);
    void cancelCalls(const Component& owner, std::optional<MethodKey> key = {});
    bool isPending(const Component& owner, MethodKey key) const;

    void forget(const Component& owner);

    void runDue();
    void runEndOfFrame();

private:
    struct Job;
    struct Task;
    struct Call;

    bool isDue(const Job& job, bool realTime) const;
    void resume(Task& task);

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<std::unique_ptr<Call>> calls_;
};

} // namespace engine
