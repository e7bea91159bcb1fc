#include "platform/services/CurlWeb.h"
#include "fixtures/Fixtures.h"
#include "game/services/CrossPromotion.h"

#include <fstream>
#include <future>
#include <httplib.h>
#include <sstream>

namespace support {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

constexpr std::size_t kTestLimit = 64 << 10;

std::string readFile(const std::string& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// A real web server on loopback, with good answers and bad ones.
class FeedServer {
public:
    FeedServer() {
        const std::string picture = readFile(catalog().pictures.get("ads/promo/icon")->file);
        server_.Get("/picture.png", [picture](const auto&, auto& answer) { answer.set_content(picture, "image/png"); });
        server_.Post("/feed.xml", [this](const auto&, auto& answer) {
            answer.set_content("<Promo><Block><Bundles><App id=\"org.kelvora.sunnyhospital\" value=\"true\"/>"
                               "</Bundles><Links><Data id=\"org.kelvora.other\"><Image value=\"" +
                                   url("/picture.png") + "\"/></Data></Links></Block></Promo>",
                               "text/xml");
        });
        const auto any = [this](const char* path, const httplib::Server::Handler& handler) {
            server_.Get(path, handler);
            server_.Post(path, handler);
        };
        any("/cut-short", [](const auto&, auto& answer) {
            answer.set_content_provider(100000, "text/xml", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("<Promo><Blo", 11);
                return false;
            });
        });
        any("/huge",
            [](const auto&, auto& answer) { answer.set_content(std::string(kTestLimit * 4, 'x'), "text/xml"); });
        any("/endless", [](const auto&, auto& answer) {
            answer.set_chunked_content_provider("text/xml", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(20ms);
                return sink.write("<a>", 3);
            });
        });
        any("/deep", [](const auto&, auto& answer) {
            std::string nested = "<Promo><Block>";
            while (nested.size() < kTestLimit - 8) nested += "<Bundles>";
            answer.set_content(nested, "text/xml");
        });
        any("/to-a-file", [](const auto&, auto& answer) { answer.set_redirect("file:///etc/passwd"); });
        any("/not-a-picture", [](const auto&, auto& answer) { answer.set_content("<html>hello</html>", "image/png"); });
        any("/giant-picture", [picture](const auto&, auto& answer) {
            // The header of a PNG that says it is 30000 pixels square.
            std::string header = picture.substr(0, 24);
            header.replace(16, 8, std::string("\x00\x00\x75\x30\x00\x00\x75\x30", 8));
            answer.set_content(header + picture.substr(24), "image/png");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~FeedServer() {
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class WebTest : public testing::Test {
protected:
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

    FeedServer server;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sunny-web-test-" + std::to_string(getpid()));
    platform::CurlWeb web{folder};
};

TEST_F(WebTest, BadAnswersEndInAnErrorAndGoodOnesCome) {
    for (const char* path : {"/cut-short", "/huge", "/endless", "/to-a-file", "/nowhere"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(fetch(server.url(path), 1s).ok());
    }
    EXPECT_FALSE(fetch("file:///etc/passwd").ok());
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

TEST_F(WebTest, QuittingDropsAnAnswerThatNeverEnds) {
    auto endless = std::make_unique<platform::CurlWeb>(folder);
    bool answered = false;
    endless->fetch({.url = server.url("/endless"), .timeLimit = 60s},
                   [&](const engine::WebAnswer&) { answered = true; });
    std::this_thread::sleep_for(200ms);
    const auto began = WallClock::now();
    endless.reset();
    EXPECT_LT(WallClock::now() - began, 200ms);
    EXPECT_FALSE(answered);
}

/// The real game, fetching its feed from the server.
class FeedInGame : public RealGame {
protected:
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
        for (int frame = 0; frame < 120; ++frame) {
            const auto began = WallClock::now();
            step();
            longest = std::max(longest, WallClock::now() - began);
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_LT(longest, 50ms);
        EXPECT_FALSE(CrossPromotion::_instance->ISCROSSPROMO);
    }

    launch({.feed = server.url("/feed.xml")});
    const auto deadline = WallClock::now() + 10s;
    while (!CrossPromotion::_instance->ISIMAGELOADED && WallClock::now() < deadline) {
        step();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(CrossPromotion::_instance->ISIMAGELOADED);
    EXPECT_EQ(CrossPromotion::_instance->promoLink, "https://store.example.com/apps/org.kelvora.other");
}

} // namespace
} // namespace support
