/*
 * Worker threads claim files in order, decode them with the lock released and store the pixels by
 * index, where take collects them. The workers pause while waitingBytes_ is at aheadBytes_ or
 * above, and take lowers it and wakes them. One mutex guards all the state that changes while they
 * run.
 */
#include "platform/sdl/DecodeBatch.h"

#include <SDL_image.h>
#include <algorithm>

namespace platform {

namespace {

std::size_t bytesOf(const Surface& pixels) {
    return pixels ? static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h) : 0;
}

} // namespace

DecodeBatch::DecodeBatch(std::vector<std::string> files, std::size_t aheadBytes)
    : files_(std::move(files)), decoded_(files_.size()), claimed_(files_.size()), done_(files_.size()),
      aheadBytes_(aheadBytes) {
    // hardware_concurrency may return 0, hence the floor of one; with no files no thread is
    // started.
    const std::size_t threads = std::min<std::size_t>(files_.size(), std::max(1U, std::thread::hardware_concurrency()));
    working_ = threads;
    for (std::size_t i = 0; i < threads; ++i)
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

DecodeBatch::~DecodeBatch() {
    for (std::jthread& worker : workers_) worker.request_stop();
    workers_.clear();
}

void DecodeBatch::abandon() {
    for (std::jthread& worker : workers_) worker.request_stop();
    // Declared before the lock, so it is destroyed after the lock is released and the pixels are
    // freed without holding up other threads.
    std::vector<Surface> dropped;
    const std::scoped_lock lock(mutex_);
    abandoned_ = true;
    dropped.swap(decoded_);
    decoded_.resize(files_.size());
    waitingBytes_ = 0;
}

bool DecodeBatch::idle() const {
    const std::scoped_lock lock(mutex_);
    return working_ == 0;
}

void DecodeBatch::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (room_.wait(lock, stop, [this] { return waitingBytes_ < aheadBytes_; })) {
        while (next_ < files_.size() && claimed_[next_]) ++next_;
        if (next_ == files_.size()) break;
        decode(next_, lock);
    }
    --working_;
}

void DecodeBatch::decode(std::size_t index, std::unique_lock<std::mutex>& lock) {
    // Claimed before the lock is let go, so that no other thread decodes the same file. files_
    // does not change after construction and can be read without it.
    claimed_[index] = true;
    lock.unlock();
    Surface pixels(IMG_Load(files_[index].c_str()));
    lock.lock();
    if (abandoned_) return;
    // The size is known only now, so files already under way can carry the total past aheadBytes_.
    waitingBytes_ += bytesOf(pixels);
    decoded_[index] = std::move(pixels);
    // Set for a file that can't be read as well, so that take returns empty pixels instead of
    // waiting for ever.
    done_[index] = true;
    finished_.notify_all();
}

bool DecodeBatch::isDecoded(std::size_t index) const {
    const std::scoped_lock lock(mutex_);
    return done_[index];
}

std::size_t DecodeBatch::decodedBytes() const {
    const std::scoped_lock lock(mutex_);
    std::size_t bytes = 0;
    for (const Surface& pixels : decoded_) bytes += bytesOf(pixels);
    return bytes;
}

Surface DecodeBatch::take(std::size_t index) {
    std::unique_lock lock(mutex_);
    // Rather than wait for the workers to come to it.
    if (!claimed_[index]) decode(index, lock);
    finished_.wait(lock, [&] { return done_[index]; });
    // Measured before the move below empties the slot.
    waitingBytes_ -= bytesOf(decoded_[index]);
    room_.notify_all();
    return std::move(decoded_[index]);
}

} // namespace platform
