#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

/// A thread of its own that runs jobs in order, each once its delay has passed. Jobs still waiting when it is
/// destroyed are dropped.
class EventThread {
public:
    using Job = std::function<void()>;

    /// Held, it runs jobs only while `settle` waits for them, so that what they tell comes at the same moment of the
    /// game every time.
    explicit EventThread(bool held = false);
    EventThread(const EventThread&) = delete;
    EventThread& operator=(const EventThread&) = delete;
    ~EventThread();

    void post(Job job, std::chrono::milliseconds delay = {});
    /// Waits until every job that is due has run.
    void settle();

private:
    using Clock = std::chrono::steady_clock;

    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    bool busy_ = false;
    bool held_;
    bool settling_ = false;
    std::multimap<Clock::time_point, Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
