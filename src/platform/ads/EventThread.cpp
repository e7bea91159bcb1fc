/*
 * Runs posted jobs one at a time on a single thread, sorted by the time they fall due. The loop
 * sleeps until the first job is due or a post, a settle or the destructor wakes it, and it reports
 * to settle whenever it has nothing to run.
 */
#include "platform/ads/EventThread.h"

namespace platform {

// The thread is the last member, so all that run reads is set up before it starts.
EventThread::EventThread(bool held) : held_(held), thread_([this] { run(); }) {}

EventThread::~EventThread() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void EventThread::post(Job job, std::chrono::milliseconds delay) {
    {
        const std::scoped_lock lock(mutex_);
        // Jobs with an equal due time keep the order in which they were posted.
        jobs_.emplace(Clock::now() + delay, std::move(job));
    }
    wake_.notify_all();
}

void EventThread::settle() {
    std::unique_lock lock(mutex_);
    settling_ = true;
    wake_.notify_all();
    settled_.wait(lock,
                  [this] { return stopping_ || (!busy_ && (jobs_.empty() || jobs_.begin()->first > Clock::now())); });
    settling_ = false;
}

void EventThread::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const bool mayRun = !held_ || settling_;
        if (!mayRun || jobs_.empty() || Clock::now() < jobs_.begin()->first) {
            settled_.notify_all();
            if (!mayRun || jobs_.empty())
                wake_.wait(lock);
            else
                wake_.wait_until(lock, jobs_.begin()->first);
            continue;
        }
        Job job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        busy_ = true;
        // The job runs without the lock, so it may post further jobs itself; busy_ tells settle
        // meanwhile that it isn't done.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
    }
    settled_.notify_all();
}

} // namespace platform
