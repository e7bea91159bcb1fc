/*
 * Keeps two lists of jobs, coroutine tasks and delayed calls, and moves them on in two passes.
 * `runDue` runs the calls and then the tasks whose time has come; `runEndOfFrame` resumes the
 * tasks that wait for it, and is the one place that erases from the lists. Stopping therefore only
 * has to set `ended`, and a job may stop itself or others in mid-pass.
 */
#include "engine/script/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

/// Stopping a job only marks it: it may be the very one that is running.
struct Scheduler::Job {
    Component* owner;
    MethodKey key;
    // Real time for a task in a real-time wait, otherwise game time.
    double due = 0;
    // The frame in which a task was last resumed; calls leave it at 0.
    std::uint64_t since = 0;
    bool ended = false;

    bool matches(const Component& component, const std::optional<MethodKey>& wanted) const {
        return !ended && owner == &component && (!wanted || key == *wanted);
    }
};

struct Scheduler::Task : Job {
    Routine routine;
    Routine::Progress progress{};
};

struct Scheduler::Call : Job {
    std::optional<Seconds> period;
    std::function<void()> action;
};

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}
// Defined here because destroying the unique_ptrs needs the complete `Task` and `Call`.
Scheduler::~Scheduler() = default;

void Scheduler::startRoutine(Component& owner, MethodKey key, Routine routine) {
    if (!owner.node().isActive() || owner.isRemoved()) return;
    Task& task = *tasks_.emplace_back(std::make_unique<Task>(Task{{&owner, key}, std::move(routine)}));
    // Only now that the task is on the heap, as the routine's promise keeps the address of
    // `progress`. If the routine starts others, `tasks_` may grow, but that moves the pointers and
    // not the task.
    task.routine.bind(task.progress);
    resume(task);
}

void Scheduler::resume(Task& task) {
    // This enters the innermost awaited routine, the one that set the current wait.
    task.progress.resumeAt.resume();
    // A failed routine does not resume its caller, so the outer one never counts as done and the
    // task must be ended by hand. Rethrowing inside `guarded` gives the error the same handling as
    // one thrown by a call.
    if (task.progress.error) {
        task.ended = true;
        task.owner->guarded([&] { std::rethrow_exception(task.progress.error); });
    }
    task.ended = task.ended || task.routine.isDone();
    const Wait& wait = task.progress.wait;
    // A `wait(0.5s)` reached at game time 2.0 is due at 2.5.
    task.due = (wait.kind == Wait::Kind::RealTime ? clock_.realTime() : clock_.time()) + wait.time.count();
    task.since = clock_.frame();
}

void Scheduler::stopRoutines(const Component& owner, std::optional<MethodKey> key) {
    for (const auto& task : tasks_)
        if (task->matches(owner, key)) task->ended = true;
}

bool Scheduler::isRunning(const Component& owner, MethodKey key) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return task->matches(owner, key); });
}

void Scheduler::addCall(Component& owner, MethodKey key, Seconds delay, std::optional<Seconds> period,
                        std::function<void()> action) {
    // Unlike a routine, a call may be added while the node is hidden.
    if (owner.node().isDestroyed() || owner.isRemoved()) return;
    calls_.push_back(
        std::make_unique<Call>(Call{{&owner, key, clock_.time() + delay.count()}, period, std::move(action)}));
}

void Scheduler::cancelCalls(const Component& owner, std::optional<MethodKey> key) {
    for (const auto& call : calls_)
        if (call->matches(owner, key)) call->ended = true;
}

bool Scheduler::isPending(const Component& owner, MethodKey key) const {
    return std::ranges::any_of(calls_, [&](const auto& call) { return call->matches(owner, key); });
}

void Scheduler::forget(const Component& owner) {
    stopRoutines(owner);
    cancelCalls(owner);
}

bool Scheduler::isDue(const Job& job, bool realTime) const {
    // A task resumed in this frame must wait for a later one, even if its wait was for no time.
    if (job.ended || job.since == clock_.frame()) return false;
    if (realTime) return clock_.realTime() + kTimeTolerance >= job.due;
    // Without the frozen test a `wait(0s)` would go on while game time stands still.
    return !clock_.isFrozen() && clock_.time() + kTimeTolerance >= job.due;
}

void Scheduler::runDue() {
    // What a job adds lies beyond `count`, and waits for the next pass.
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Call& call = *calls_[i];
        if (!isDue(call, false)) continue;
        // Marked before the action runs, so that the action sees itself as no longer pending and
        // can add itself again under the same key.
        call.ended = !call.period;
        // Counted from the due time and not from now, so lateness does not add up: due at 1.0 with
        // a period of 0.5 but run at 1.1, it is next due at 1.5. It runs at most once a pass, even
        // when several periods behind.
        if (call.period) call.due += call.period->count();
        call.owner->guarded(call.action);
    }
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Task& task = *tasks_[i];
        const Wait::Kind kind = task.progress.wait.kind;
        if (kind != Wait::Kind::EndOfFrame && isDue(task, kind == Wait::Kind::RealTime)) resume(task);
    }
}

void Scheduler::runEndOfFrame() {
    // By index, as in `runDue`: what a resumed task adds waits for the next frame.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        if (!tasks_[i]->ended && tasks_[i]->progress.wait.kind == Wait::Kind::EndOfFrame) resume(*tasks_[i]);
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
    std::erase_if(calls_, [](const auto& call) { return call->ended; });
}

} // namespace engine
