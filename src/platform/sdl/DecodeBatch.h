#pragma once

#include "platform/sdl/Sdl.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Picture files decoded side by side on threads of their own, in the order given, while the game goes on. The
/// threads keep only so far ahead of whoever takes the pixels: decoded pictures that wait are memory held twice over
/// once they are handed on, and the peak of a scene change.
class DecodeBatch {
public:
    DecodeBatch(std::vector<std::string> files, std::size_t aheadBytes);
    DecodeBatch(const DecodeBatch&) = delete;
    DecodeBatch& operator=(const DecodeBatch&) = delete;
    /// Waits only for the files that are being decoded at that moment.
    ~DecodeBatch();

    /// Decodes no further and lets go of what it has decoded, without waiting for the files that are being decoded
    /// at that moment: a scene that is left may still have its largest pictures on the way.
    void abandon();
    /// No thread of it is at work any more, so that it goes without a wait.
    bool idle() const;

    const std::vector<std::string>& files() const { return files_; }
    bool isDecoded(std::size_t index) const;
    /// Waits until that file is decoded, and takes its pixels; empty if it can't be read.
    Surface take(std::size_t index);
    /// What the pixels decoded and not taken yet hold.
    std::size_t decodedBytes() const;

private:
    void work(const std::stop_token& stop);
    /// Called with the lock held, which it lets go while it decodes.
    void decode(std::size_t index, std::unique_lock<std::mutex>& lock);

    std::vector<std::string> files_;
    std::vector<Surface> decoded_;
    std::vector<bool> claimed_;
    std::vector<bool> done_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    /// Told when pixels are taken.
    std::condition_variable_any room_;
    std::size_t aheadBytes_;
    /// Decoded, or being decoded, and not taken yet; as far as it is known.
    std::size_t waitingBytes_ = 0;
    /// Where the workers look for the next file that nobody has claimed.
    std::size_t next_ = 0;
    std::size_t working_ = 0;
    bool abandoned_ = false;
    /// Last, so that they are stopped before what they use goes.
    std::vector<std::jthread> workers_;
};

} // namespace platform
