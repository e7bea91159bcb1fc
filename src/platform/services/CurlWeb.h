#pragma once

#include "engine/host/WebRequests.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// The web through libcurl, all of it on one thread of its own. Only http and https are spoken, also after a
/// redirect; every answer is held to its size and time; quitting drops whatever is under way at once.
class CurlWeb final : public engine::WebRequests {
public:
    /// Pictures that have come are kept in `pictureFolder`.
    explicit CurlWeb(std::filesystem::path pictureFolder);
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;
    ~CurlWeb() override;

    void fetch(const engine::WebRequest& request, std::function<void(engine::WebAnswer)> done) override;
    void fetchPicture(const engine::WebRequest& request, int mostPixels,
                      std::function<void(engine::WebPicture)> done) override;

private:
    struct Transfer;

    void run(const std::stop_token& stop);
    void start(Transfer& transfer);
    engine::WebPicture makePicture(const engine::WebAnswer& answer, int mostPixels);

    std::filesystem::path pictureFolder_;
    void* multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::atomic<int> pictures_ = 0;
    /// Last, so that it stops before the rest goes.
    std::jthread thread_;
};

} // namespace platform
