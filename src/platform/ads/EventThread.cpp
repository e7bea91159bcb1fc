#include "platform/ads/EventThread.h"

namespace platform {

EventThread::EventThread() : thread_([this] { run(); }) {}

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
        jobs_.emplace(Clock::now() + delay, std::move(job));
    }
    wake_.notify_all();
}

void EventThread::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const auto due = jobs_.begin()->first;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        Job job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace platform
