/*
 * Runs the curl web client against a local HTTP server that gives both good and broken answers,
 * first alone and then inside the running game. The server answers on its own thread, while the
 * fixture's fetch helpers turn callbacks into blocking calls by waiting on a promise. Pictures are
 * built byte by byte so that one size or marker at a time is wrong. In the game tests frames go on
 * while the network works, and the promotion's flags show what arrived.
 */
#include "platform/services/CurlWeb.h"
#include "app/SystemServices.h"
#include "fixtures/Fixtures.h"
#include "game/services/CrossPromotion.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <fstream>
#include <future>
#include <httplib.h>
#include <sstream>

namespace support {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

// 65536 bytes. The fixture's requests pass it as their size limit, and the server sizes "/huge"
// and "/deep" by it to land on either side.
constexpr std::size_t kTestLimit = 64 << 10;

// Reads in binary so that picture bytes stay as they are. A file that can't be opened gives an
// empty string, just as an empty file does.
std::string readFile(const std::string& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// A real web server on loopback, with good answers and bad ones.
class FeedServer {
public:
    // Every route is registered before the server starts to listen, and the constructor returns
    // only once it runs, so a test can send requests at once.
    FeedServer() {
        const std::string picture = readFile(catalog().pictures.get("ads/promo/icon")->file);
        server_.Get("/picture.png", [picture](const auto&, auto& answer) { answer.set_content(picture, "image/png"); });
        // Answers POST only, as "/picture.png" answers GET only. url() is called when a request
        // comes, by which time the port is known.
        server_.Post("/feed.xml", [this](const auto&, auto& answer) {
            answer.set_content("<Promo><Block><Bundles><App id=\"org.kelvora.sunnyhospital\" value=\"true\"/>"
                               "</Bundles><Links><Data id=\"org.kelvora.other\"><Image value=\"" +
                                   url("/picture.png") + "\"/></Data></Links></Block></Promo>",
                               "text/xml");
        });
        // Feeds are posted and pictures are got, so the bad answers are registered for both
        // methods.
        const auto any = [this](const char* path, const httplib::Server::Handler& handler) {
            server_.Get(path, handler);
            server_.Post(path, handler);
        };
        any("/cut-short", [](const auto&, auto& answer) {
            // Promises 100000 bytes, sends 11 and then returns false, which breaks the connection
            // in the middle of the body.
            answer.set_content_provider(100000, "text/xml", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("<Promo><Blo", 11);
                return false;
            });
        });
        any("/huge",
            [](const auto&, auto& answer) { answer.set_content(std::string(kTestLimit * 4, 'x'), "text/xml"); });
        any("/endless", [](const auto&, auto& answer) {
            // Sends 3 bytes every 20 ms with no length given. That is about 150 bytes in a second,
            // far below the size limit, so only the time limit can end it.
            answer.set_chunked_content_provider("text/xml", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(20ms);
                return sink.write("<a>", 3);
            });
        });
        any("/deep", [](const auto&, auto& answer) {
            // Opens elements and never closes them, staying just within the size limit: 14 bytes
            // and 7280 times 9 make 65534 of 65536. The download succeeds, and the depth is left
            // for the XML reader to meet.
            std::string nested = "<Promo><Block>";
            while (nested.size() < kTestLimit - 8) nested += "<Bundles>";
            answer.set_content(nested, "text/xml");
        });
        // The first address is plain HTTP, so the refusal has to come when the redirect is
        // followed.
        any("/to-a-file", [](const auto&, auto& answer) { answer.set_redirect("file:///etc/passwd"); });
        // The type says PNG but the body is HTML, so the picture must be refused for its bytes.
        any("/not-a-picture", [](const auto&, auto& answer) { answer.set_content("<html>hello</html>", "image/png"); });
        any("/giant-picture", [picture](const auto&, auto& answer) {
            // The header of a PNG that says it is 30000 pixels square.
            std::string header = picture.substr(0, 24);
            // Width and height are the 4-byte numbers at 16 and 20, and 0x7530 is 30000. The
            // length 8 is given because the string would otherwise end at its first zero byte.
            header.replace(16, 8, std::string("\x00\x00\x75\x30\x00\x00\x75\x30", 8));
            answer.set_content(header + picture.substr(24), "image/png");
        });
        server_.Get(R"(/made/(.+))", [this](const httplib::Request& request, httplib::Response& answer) {
            // The handler runs on a server thread while a test may be adding bytes through
            // serve(), so both take the lock.
            const std::scoped_lock lock(mutex_);
            const auto found = made_.find(request.matches[1]);
            if (found == made_.end())
                answer.status = 404;
            else
                answer.set_content(found->second, "application/octet-stream");
        });
        // Called for each request once it is answered, on a server thread, hence the atomic
        // counter.
        server_.set_logger([this](const auto&, const auto&) { ++requests_; });
        // The system picks a free port, so test processes side by side don't collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~FeedServer() {
        // Stopping comes first, because the join waits for listen_after_bind to return. Without
        // the join, destroying a running thread would end the program.
        server_.stop();
        thread_.join();
    }

    // Only gives a usable address once the constructor has bound the port.
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// Serves these bytes at "/made/" followed by the name.
    std::string serve(const std::string& name, std::string bytes) {
        const std::scoped_lock lock(mutex_);
        made_[name] = std::move(bytes);
        return url("/made/" + name);
    }
    /// How many requests have been answered.
    int requests() const { return requests_; }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::map<std::string, std::string> made_;
    std::atomic<int> requests_ = 0;
    int port_ = 0;
    std::thread thread_;
};

class WebTest : public testing::Test {
protected:
    // Blocks until the callback has run, which is why it may capture the local promise by
    // reference. The callback must come exactly once: without it the wait never ends, and a second
    // would make set_value throw.
    engine::WebAnswer fetch(const std::string& url, Seconds timeLimit = 2s) {
        std::promise<engine::WebAnswer> answer;
        web.fetch({.url = url, .post = true, .mostBytes = kTestLimit, .timeLimit = timeLimit},
                  [&](engine::WebAnswer got) { answer.set_value(std::move(got)); });
        return answer.get_future().get();
    }
    engine::WebPicture fetchPicture(const std::string& url) {
        std::promise<engine::WebPicture> picture;
        web.fetchPicture({.url = url, .mostBytes = kTestLimit}, 1024,
                         [&](engine::WebPicture got) { picture.set_value(std::move(got)); });
        return picture.get_future().get();
    }

    // The order of these members matters: `web` is made from `folder`, and it is destroyed before
    // the server it talks to.
    FeedServer server;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sunny-web-test-" + std::to_string(getpid()));
    platform::CurlWeb web{folder};
};

TEST_F(WebTest, BadAnswersEndInAnErrorAndGoodOnesCome) {
    for (const char* path : {"/cut-short", "/huge", "/endless", "/to-a-file", "/nowhere"}) {
        SCOPED_TRACE(path);
        // The limit of 1 s is there for "/endless"; the others fail by themselves.
        EXPECT_FALSE(fetch(server.url(path), 1s).ok());
    }
    EXPECT_FALSE(fetch("file:///etc/passwd").ok());
    // The client judges the transfer and its size, not the XML, so unclosed elements still count
    // as a good answer.
    EXPECT_TRUE(fetch(server.url("/deep")).ok());
    EXPECT_TRUE(fetch(server.url("/feed.xml")).ok());

    for (const char* path : {"/not-a-picture", "/giant-picture", "/to-a-file"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(fetchPicture(server.url(path)).picture);
    }
    const engine::WebPicture good = fetchPicture(server.url("/picture.png"));
    ASSERT_TRUE(good.picture) << good.error;
    EXPECT_EQ(good.picture->bounds.min, Vec2(0, 0));
    EXPECT_GT(good.picture->bounds.max.x, 0);
}

// Low byte first, as GIF stores its sizes: 30000, or 0x7530, becomes 0x30 0x75. Larger values than
// 65535 don't fit.
std::string littleEndian16(unsigned value) { return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)}; }
// High byte first, as PNG stores its numbers: 30000 becomes 00 00 75 30.
std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xff), static_cast<char>(value >> 8 & 0xff),
            static_cast<char>(value & 0xff)};
}

/// A GIF of two colours with a frame of each size, and `between` before each frame.
std::string gif(unsigned screenSide, const std::vector<unsigned>& frameSides, const std::string& between = "") {
    // Screen header and colours take 19 bytes and the block after them 8, so the first frame
    // starts at byte 27. Cutting at 30 therefore leaves 3 bytes of that frame.
    std::string bytes = "GIF89a" + littleEndian16(screenSide) + littleEndian16(screenSide) +
                        std::string("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9);
    bytes += std::string("\x21\xf9\x04\x01\x00\x00\x00\x00", 8); // How the frames are shown.
    // The pixel data is the same few bytes whatever the side, so a frame of 30000 is only claimed,
    // and the file stays tiny.
    for (const unsigned side : frameSides)
        bytes += between + char{0x2c} + littleEndian16(0) + littleEndian16(0) + littleEndian16(side) +
                 littleEndian16(side) + std::string("\x00\x02\x02\x44\x01\x00", 6);
    return bytes + char{0x3b};
}

/// A JPEG of 8 by 6 pixels, as the picture library writes one.
std::string jpeg() {
    const platform::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, 0xff8040ff);
    // The picture goes through a temporary file named after the process, so that tests running
    // side by side don't overwrite each other's.
    const auto file = std::filesystem::temp_directory_path() / ("sunny-web-test-" + std::to_string(getpid()) + ".jpg");
    EXPECT_EQ(IMG_SaveJPG(surface.get(), file.c_str(), 90), 0) << SDL_GetError();
    std::string bytes = readFile(file.string());
    std::filesystem::remove(file);
    return bytes;
}

/// The same JPEG, its frame header changed by `change`, which is given the header's place.
std::string jpegWith(const std::function<void(std::string&, std::size_t)>& change) {
    std::string bytes = jpeg();
    // These two bytes mark a baseline frame header. The offsets used by the cases count from here:
    // height at 5, width at 7 and the number of components at 9.
    const std::size_t frame = bytes.find("\xff\xc0");
    change(bytes, frame);
    return bytes;
}

// Every size that a decoder would allocate for is checked before it decodes, frame by frame; whatever it might read
// otherwise than the check is refused. What is kept is a PNG of our own.
TEST_F(WebTest, APictureIsDecodedOnlyIfEverySizeInItIsCheckedAndSmall) {
    const std::string png = readFile(catalog().pictures.get("ads/promo/icon")->file);
    // The 8 bytes of signature and the 25 of the header chunk. The PNG cut at 40 thus ends 7 bytes
    // into the chunk that follows.
    constexpr std::size_t kAfterPngHeader = 33;
    std::string animated = png;
    // Adds a frame control chunk, as animated PNGs have. Its length of 26 is three 4-byte numbers
    // (order, width and height) and 14 zero bytes; the last number takes the checksum's place. The
    // picture's main header keeps its small size, so only a check of the frames finds the 30000.
    animated.insert(kAfterPngHeader, bigEndian32(26) + "fcTL" + bigEndian32(0) + bigEndian32(30000) +
                                         bigEndian32(30000) + std::string(14, '\0') + bigEndian32(0));
    struct Case {
        const char* name;
        std::string bytes;
        /// The size of the picture kept, or nothing if it is refused.
        std::optional<Vec2> size;
    };
    const std::vector<Case> cases{
        {"a PNG", png,
         [] {
             // The expected size is read from the icon itself, so the case holds if the icon is
             // replaced.
             const platform::Surface icon(IMG_Load(catalog().pictures.get("ads/promo/icon")->file.c_str()));
             return Vec2(icon->w, icon->h);
         }()},
        {"an animated PNG with a huge frame", animated, {}},
        {"a PNG cut off in a chunk", png.substr(0, 40), {}},
        {"a JPEG", jpeg(), Vec2(8, 6)},
        {"a JPEG with a restart marker before its frame",
         [] {
             // Goes in after the 2 bytes that open every JPEG. The marker has no length after it,
             // so a check that expected one would lose its place.
             std::string bytes = jpeg();
             return bytes.insert(2, "\xff\xd0");
         }(),
         Vec2(8, 6)},
        {"a JPEG that says it is 30000 wide",
         jpegWith([](std::string& bytes, std::size_t at) {
             // 0x75 0x30 is 30000, high byte first.
             bytes.replace(at + 7, 2, {char{0x75}, char{0x30}});
         }),
         {}},
        {"a JPEG with ten colour components",
         jpegWith([](std::string& bytes, std::size_t at) { bytes[at + 9] = 10; }),
         {}},
        {"a JPEG whose data comes before its frame",
         jpegWith([](std::string& bytes, std::size_t at) { bytes.insert(at, std::string("\xff\xda\x00\x02", 4)); }),
         {}},
        {"a GIF", gif(1, {1}), Vec2(1, 1)},
        {"a GIF whose frame is far bigger than its screen", gif(1, {30000}), {}},
        {"a GIF whose second frame is huge", gif(1, {1, 30000}), {}},
        {"a GIF with a stray byte before its frame", gif(1, {30000}, "\x99"), {}},
        {"a GIF cut off in its frame", gif(1, {1}).substr(0, 30), {}},
        {"a picture of another kind",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\"><rect width=\"30000\" "
         "height=\"30000\"/></svg>",
         {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& each = cases[i];
        SCOPED_TRACE(each.name);
        // The case's index is its name on the server, so each case has an address of its own.
        const engine::WebPicture got = fetchPicture(server.serve(std::to_string(i), each.bytes));
        ASSERT_EQ(got.picture != nullptr, each.size.has_value()) << got.error;
        if (!got.picture) continue;
        EXPECT_EQ(got.picture->bounds.size(), *each.size);
        const platform::Surface kept(IMG_Load(got.picture->file.c_str()));
        ASSERT_TRUE(kept);
        // The file kept on disk is decoded again, so its true size is compared and not just the
        // bounds reported.
        EXPECT_EQ(Vec2(kept->w, kept->h), *each.size);
        // JPEG and GIF cases must also end up as PNG files, which open with these four bytes.
        EXPECT_EQ(readFile(got.picture->file).substr(0, 4), "\x89PNG");
    }
}

TEST_F(WebTest, QuittingDropsAnAnswerThatNeverEnds) {
    // Held by pointer so that the test can destroy the client at a chosen moment and time it.
    auto endless = std::make_unique<platform::CurlWeb>(folder);
    bool answered = false;
    // A limit of 60 s can't run out here, so only the destructor can end the transfer.
    endless->fetch({.url = server.url("/endless"), .timeLimit = 60s},
                   [&](const engine::WebAnswer&) { answered = true; });
    // Gives the request time to be under way; otherwise the test might only drop one that had not
    // begun.
    std::this_thread::sleep_for(200ms);
    const auto began = WallClock::now();
    endless.reset();
    EXPECT_LT(WallClock::now() - began, 200ms);
    // The callback must not run even during destruction, when what it captured might already be
    // gone in a real caller.
    EXPECT_FALSE(answered);
}

/// The real game, fetching its feed from the server.
class FeedInGame : public RealGame {
protected:
    // Runs before `web` is destroyed, so the fixture's base is not left with a pointer to a dead
    // client.
    void TearDown() override { outside.web.plugged = nullptr; }

    FeedServer server;
    platform::CurlWeb web{std::filesystem::temp_directory_path() / ("sunny-feed-test-" + std::to_string(getpid()))};
};

TEST_F(FeedInGame, NoBadFeedCrashesTheGameOrHoldsUpAFrame) {
    outside.web.plugged = &web;
    for (const char* path : {"/cut-short", "/huge", "/endless", "/deep", "/to-a-file", "/not-a-picture"}) {
        SCOPED_TRACE(path);
        launch({.feed = server.url(path)});
        WallClock::duration longest{};
        // With the sleep, 120 frames last at least 240 ms, in which answers can arrive between
        // frames.
        for (int frame = 0; frame < 120; ++frame) {
            const auto began = WallClock::now();
            step();
            // Only the step is timed, not the sleep, so a wait for the network inside a frame
            // would show up here.
            longest = std::max(longest, WallClock::now() - began);
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_LT(longest, 50ms);
        EXPECT_FALSE(CrossPromotion::_instance->ISCROSSPROMO);
    }

    launch({.feed = server.url("/feed.xml")});
    // A feed that never arrives ends in the failed expectation below instead of an endless loop.
    const auto deadline = WallClock::now() + 10s;
    while (!CrossPromotion::_instance->ISIMAGELOADED && WallClock::now() < deadline) {
        step();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(CrossPromotion::_instance->ISIMAGELOADED);
    // The link ends in the id of the feed's Data element, not that of the App in its Bundles.
    EXPECT_EQ(CrossPromotion::_instance->promoLink, "https://store.example.com/apps/org.kelvora.other");
}

// With `--offline` the game asks nothing of the network: no feed, and so no pictures. Online the same launch fetches
// the feed from the same server.
TEST_F(FeedInGame, OfflineNothingIsAskedOfTheNetwork) {
    // Online comes first and shows that this launch does reach the server; without it, silence
    // offline would prove little.
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        // The server counts over both rounds, so each compares with the number at its own start.
        const int before = server.requests();
        app::SystemServices system(
            catalog(), std::filesystem::temp_directory_path() / ("sunny-offline-test-" + std::to_string(getpid())),
            offline);
        game.emplace(Host{catalog(), outside.preferences, outside, outside, outside, system.services()},
                     app::Options{.seed = 1, .offline = offline, .feed = server.url("/feed.xml")});
        const auto deadline = WallClock::now() + (offline ? 3s : 10s);
        // Offline there is no event to wait for, so the full 3 s are played to give a stray
        // request time to appear.
        while (WallClock::now() < deadline && (offline || !CrossPromotion::_instance->ISIMAGELOADED)) {
            step();
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_EQ(CrossPromotion::_instance->ISIMAGELOADED, !offline);
        if (offline)
            EXPECT_EQ(server.requests(), before);
        else
            EXPECT_EQ(server.requests(), before + 2) << "the feed and its picture";
        // The game uses the services of `system`, which goes at the end of this round, so the game
        // must go first.
        game.reset();
    }
}

} // namespace
} // namespace support
