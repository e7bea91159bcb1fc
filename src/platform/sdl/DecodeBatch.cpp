#include "platform/sdl/DecodeBatch.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <fstream>

namespace platform {

namespace {

std::size_t bytesOf(const Surface& pixels) {
    return pixels ? static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h) : 0;
}

/// As a picture's pixels are kept once decoded.
constexpr std::size_t kBytesPerPixel = 4;
/// Where a PNG file gives its width and height.
constexpr std::size_t kPngSizeAt = 16;

/// What the file's pixels will hold once decoded, as its header tells; 0 if it is not a PNG file or can't be read.
std::size_t expectedBytes(const std::string& file) {
    constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, kPngSizeAt + 8> header{};
    std::ifstream png(file, std::ios::binary);
    if (!png.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::equal(kSignature.begin(), kSignature.end(), header.begin()))
        return 0;
    const auto word = [&header](std::size_t at) {
        return (std::size_t{header[at]} << 24) | (std::size_t{header[at + 1]} << 16) |
               (std::size_t{header[at + 2]} << 8) | header[at + 3];
    };
    return word(kPngSizeAt) * word(kPngSizeAt + 4) * kBytesPerPixel;
}

} // namespace

DecodeBatch::DecodeBatch(std::vector<std::string> files, std::size_t aheadBytes)
    : files_(std::move(files)), decoded_(files_.size()), claimed_(files_.size()), done_(files_.size()),
      aheadBytes_(aheadBytes) {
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
    claimed_[index] = true;
    // Its room is taken before it is decoded, so that the threads that look for work meanwhile know of it: else each
    // of them starts on a picture, the largest first, before any is known to be decoded.
    const std::size_t reserved = expectedBytes(files_[index]);
    waitingBytes_ += reserved;
    lock.unlock();
    Surface pixels(IMG_Load(files_[index].c_str()));
    lock.lock();
    if (abandoned_) return;
    waitingBytes_ += bytesOf(pixels);
    waitingBytes_ -= reserved;
    decoded_[index] = std::move(pixels);
    done_[index] = true;
    finished_.notify_all();
    // It may have taken less room than its file told.
    room_.notify_all();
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
    waitingBytes_ -= bytesOf(decoded_[index]);
    room_.notify_all();
    return std::move(decoded_[index]);
}

} // namespace platform
