/*
 * Hands requests from the callers' threads to one thread that drives a curl multi handle. fetch()
 * queues a Transfer under the mutex and wakes that thread; run() starts what is queued, lets curl
 * work, and passes each finished answer to its callback. fetchPicture() is a fetch whose callback
 * checks, decodes and stores the picture, so that work and the callbacks hold up the other
 * transfers while they run.
 */
#include "platform/services/CurlWeb.h"

#include "engine/core/Log.h"
#include "platform/sdl/Sdl.h"
#include "platform/services/PictureCheck.h"

#include <SDL_image.h>
#include <array>
#include <curl/curl.h>
#include <fmt/core.h>
#include <map>

namespace platform {
namespace {

using namespace engine;

constexpr long kMostRedirects = 5;
constexpr long kConnectTimeLimitMs = 5000;
/// How long the thread sleeps when nothing happens; a new request or quitting wakes it at once.
constexpr int kIdleWaitMs = 1000;
constexpr const char* kWebProtocols = "http,https";

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }

} // namespace

// curl keeps raw pointers to this object and its error buffer, so it must stay at one address.
// Only its unique_ptr moves, from waiting_ to running.
struct CurlWeb::Transfer {
    WebRequest request;
    std::function<void(WebAnswer)> done;
    CURL* easy = nullptr;
    std::string body;
    bool tooBig = false;
    std::array<char, CURL_ERROR_SIZE> error{};

    // A request dropped before start() has no handle yet.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }

    static std::size_t take(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // The length a server declares may be missing, so the bytes are counted here too. With a
        // limit of 1000 and 900 held, 100 more fit, while 101 return 0, which makes curl abort the
        // transfer. tooBig tells that abort from other write errors.
        if (transfer.body.size() + bytes > transfer.request.mostBytes) {
            transfer.tooBig = true;
            return 0;
        }
        transfer.body.append(data, bytes);
        return bytes;
    }
};

// The comma makes the global setup run before the multi handle is created. The thread starts last,
// when all that run() uses exists.
CurlWeb::CurlWeb(std::filesystem::path pictureFolder)
    : pictureFolder_(std::move(pictureFolder)), multi_((curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init())),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

// The wakeup cuts the poll short, which could otherwise sleep a whole second. The multi handle
// goes only after the join, since run() uses it to the end. Callbacks of unfinished requests are
// never called.
CurlWeb::~CurlWeb() {
    thread_.request_stop();
    curl_multi_wakeup(asMulti(multi_));
    thread_.join();
    curl_multi_cleanup(asMulti(multi_));
}

void CurlWeb::fetch(const WebRequest& request, std::function<void(WebAnswer)> done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->done = std::move(done);
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(asMulti(multi_));
}

void CurlWeb::fetchPicture(const WebRequest& request, int mostPixels, std::function<void(WebPicture)> done) {
    fetch(request, [this, mostPixels, done = std::move(done)](const WebAnswer& answer) {
        done(answer.ok() ? makePicture(answer, mostPixels) : WebPicture{.error = answer.error});
    });
}

void CurlWeb::start(Transfer& transfer) {
    CURL* easy = transfer.easy = curl_easy_init();
    const auto timeLimit = std::chrono::duration_cast<std::chrono::milliseconds>(transfer.request.timeLimit);
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeLimitMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.request.mostBytes));
    // Keeps curl from using signals for its timeouts, which don't suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more becomes an error instead of an answer with the error page as its
    // body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::take);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (transfer.request.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // An empty body of declared size 0; without it curl would ask a read callback for the
        // data.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L);
    }
    curl_multi_add_handle(asMulti(multi_), easy);
}

void CurlWeb::run(const std::stop_token& stop) {
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex_);
            for (auto& transfer : waiting_) {
                start(*transfer);
                // std::move is only a cast here: the pointer is emptied by the assignment, after
                // the key has been read through it.
                running[transfer->easy] = std::move(transfer);
            }
            waiting_.clear();
        }
        int active = 0;
        curl_multi_perform(asMulti(multi_), &active);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = running.find(message->easy_handle);
            if (found == running.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            running.erase(found);
            curl_multi_remove_handle(asMulti(multi_), transfer->easy);
            const CURLcode result = message->data.result;
            WebAnswer answer;
            // Either limit may strike first: curl's own or the one in take().
            if (transfer->tooBig || result == CURLE_FILESIZE_EXCEEDED)
                answer.error = "the answer is too big";
            else if (result != CURLE_OK)
                answer.error = transfer->error[0] != 0 ? transfer->error.data() : curl_easy_strerror(result);
            else
                answer.body = std::move(transfer->body);
            // Called without the lock, so the callback may itself call fetch() without a deadlock.
            transfer->done(std::move(answer));
        }
        // A wakeup sent before this call still ends it at once, so a request queued since the lock
        // was released doesn't wait.
        curl_multi_poll(asMulti(multi_), nullptr, 0, kIdleWaitMs, nullptr);
    }
    // The handles leave the multi handle before their Transfers, destroyed on return, clean them
    // up.
    for (auto& [easy, transfer] : running) curl_multi_remove_handle(asMulti(multi_), easy);
}

WebPicture CurlWeb::makePicture(const WebAnswer& answer, int mostPixels) {
    // An empty body matches no kind and is refused here.
    const PictureCheck check = checkPicture(answer.body, mostPixels);
    if (!check.passed()) {
        log::debug("a picture from the web is refused: {}", check.refusal);
        return {.error = check.refusal};
    }
    // Only the decoder of the kind that was checked reads it.
    SDL_RWops* bytes = SDL_RWFromConstMem(answer.body.data(), static_cast<int>(answer.body.size()));
    const auto decode = [&] {
        switch (check.kind) {
        case PictureKind::Png: return IMG_LoadPNG_RW(bytes);
        case PictureKind::Jpeg: return IMG_LoadJPG_RW(bytes);
        case PictureKind::Gif: return IMG_LoadGIF_RW(bytes);
        }
        return static_cast<SDL_Surface*>(nullptr);
    };
    const Surface decoded(decode());
    // Frees only the reader; the bytes belong to the answer, which outlives the decoding.
    SDL_RWclose(bytes);
    if (!decoded) return {.error = "the picture can't be read"};

    // It is kept as a PNG of our own making: the renderer reads files by what they hold, and a file from outside
    // might read as another kind there than it did here.
    const auto file = pictureFolder_ / fmt::format("promotion-{}.png", pictures_++);
    // Written under another name and then renamed, so a half-written picture never stands under
    // the final name.
    auto aside = file;
    aside += ".part";
    std::error_code failed;
    // A failure here is not looked at, as saving into the folder then fails and reports it.
    std::filesystem::create_directories(pictureFolder_, failed);
    if (IMG_SavePNG(decoded.get(), aside.c_str()) != 0) return {.error = "the picture can't be kept"};
    std::filesystem::rename(aside, file, failed);
    if (failed) return {.error = "the picture can't be kept"};
    auto picture = std::make_shared<PictureInfo>(PictureInfo{
        .name = file.filename().string(),
        .file = file.string(),
        .bounds = {{0, 0}, {static_cast<float>(decoded->w), static_cast<float>(decoded->h)}},
    });
    return {.picture = std::move(picture)};
}

} // namespace platform
