#include "autoplay/Player.h"

#include "game/shell/hud/countdown.h"

namespace autoplay {
namespace {

constexpr Seconds kLongestStep = 120s;
constexpr Seconds kStormLength = 1.5s;
constexpr Seconds kGlance = 0.1s;
/// A finished step is photographed when its sparkles have spread.
constexpr Seconds kSettleTime = 0.35s;

constexpr Seconds kChildPause = 1s;
constexpr float kChildSpeed = 600;
constexpr float kChildMiss = 30;

/// The buttons that get rid of whatever has come up over a level.
constexpr std::array kWaysOut{"ResumeButton", "NoButton", "LaterButton", "VideoButton"};

bool isReady(const Step& step) {
    return step.gesture.perform && step.gesture.start.isTouchable() && (!step.ready || step.ready());
}

} // namespace

Player::Player(app::Game& game, const Manner& manner, Album* album)
    : game_(game), manner_(manner), album_(album), chance_(manner.seed) {
    if (manner.child) hand_.speed = kChildSpeed;
    record_.scenes.push_back(world().scenes.currentName());
}

void Player::frame() {
    const int loads = world().scenes.loadCount();
    ++frames_;
    game_.step();
    if (afterFrame) afterFrame();
    if (world().isQuitRequested()) throw std::runtime_error("the game was quit");
    if (world().scenes.loadCount() != loads) record_.scenes.push_back(world().scenes.currentName());

    const bool timeUp = countdown::time <= 0;
    if (!std::exchange(wasTimeUp_, timeUp) && timeUp) ++record_.timeUps;
    if (onFrame) onFrame();
    if (interruptAt_ && frames_ >= *interruptAt_) {
        interruptAt_.reset();
        throw Interrupted();
    }

    if (world().scenes.loadCount() != sceneLoad_) stepsDone_ = steps_.size();
    while (stepsDone_ < steps_.size() && steps_[stepsDone_].done()) ++stepsDone_;
    const bool stepAtHand = stepsDone_ < steps_.size();
    const std::vector<Spot> needed = stepAtHand ? spotsOf(steps_[stepsDone_].gesture) : std::vector<Spot>{};
    const std::vector<Spot> seen = stepAtHand ? steps_[stepsDone_].seen : std::vector<Spot>{};
    if (const auto covered = banners_.look(frames_, needed, seen)) failUnderBanner(*covered);
}

void Player::interruptAfter(std::optional<std::uint64_t> frames) {
    interruptAt_.reset();
    if (frames) interruptAt_ = frames_ + *frames;
}

void Player::letGo() {
    Hand::send(PointerEvent::Kind::Up, 1, hand_.position());
    hand_.lift();
}

void Player::playScene() {
    const int load = world().scenes.loadCount();
    // The scripts start in the scene's first frame, and the table may want to look at them.
    hand_.wait(kFrameTime);
    record_.step = "the start";
    play(SceneSteps::of(world().scenes.currentName()), manner_.storm);
    if (world().scenes.loadCount() == load) navigate({{"the end", watch(), sceneEnds()}});
}

void Player::play(std::vector<Step> steps, bool stormy) {
    steps_ = std::move(steps);
    stepsDone_ = 0;
    sceneLoad_ = world().scenes.loadCount();
    while (stepsDone_ < steps_.size()) {
        const std::size_t index = stepsDone_;
        record_.step = steps_[index].name;
        playStep(
            steps_[index], [this, index] { return stepsDone_ > index; }, stormy);
    }
}

void Player::playStep(const Step& step, const Condition& isDone, bool stormy) {
    const auto sceneIsOver = [this] { return world().scenes.loadCount() != sceneLoad_; };
    // Counted in frames, not in the game's time, which stands still while the game is paused.
    const std::uint64_t deadline = frames_ + static_cast<std::uint64_t>(kLongestStep / kFrameTime);
    if (stormy) storm_.rage(kStormLength, sceneIsOver);

    for (int attempts = 0; !isDone();) {
        if (frames_ > deadline) {
            shoot("stuck");
            std::string failure = attempts == 0 ? "it never became possible" : "it was tried but never done";
            // What most often stands behind a stuck step.
            if (world().clock.timeScale != 1)
                failure += fmt::format(" (the time scale is {})", world().clock.timeScale);
            if (world().isAppPaused()) failure += " (the game is paused)";
            throw std::runtime_error(failure);
        }
        if (!isReady(step)) {
            clearInterruption();
            waitFor(isDone, kGlance);
            continue;
        }
        attempt(step, isDone, ++attempts == 1);
        if (stormy && attempts == 1) storm_.rage(kStormLength, sceneIsOver);
        waitFor(isDone, step.gesture.rest);
        if (attempts == 1 && !isDone()) shoot("during");
    }
    // As long with pictures or without.
    waitFor(sceneIsOver, kSettleTime);
    if (!sceneIsOver()) shoot("after");
}

void Player::attempt(const Step& step, const Condition& isDone, bool first) {
    // It looks before its first try, as a child does, so that the hints have come up for the pictures. It does so
    // with pictures or without, so that a seed plays the same game either way.
    if (manner_.child || first) waitFor(isDone, kChildPause);
    if (isDone() || !isReady(step)) return;
    if (first) shoot("before");
    // Where the finger is about to press, and to take a tool, must be clear of the banners, however quick the press.
    if (const auto covered = spotsUnderBanners(spotsOf(step.gesture)); !covered.empty())
        failUnderBanner(covered.front());
    const auto aim = [this](Vec2 place) {
        const Vec2 miss{chance_.between(0, manner_.child ? kChildMiss : 0), 0};
        return place + rotated(miss, chance_.between(0, 360));
    };
    step.gesture.perform({hand_, isDone, aim, manner_.child && first});
}

void Player::clearInterruption() {
    // A full-screen ad is closed once it can be without loss: a video is watched to its end.
    if (const auto adClose = world().host.services.overlay.wayOut(world().view)) {
        shoot("ad");
        return hand_.tap(*adClose);
    }
    for (const char* name : kWaysOut)
        if (const Spot button = at(name); button.isTouchable()) return hand_.tap(*button.position());
}

void Player::failUnderBanner(const std::string& name) {
    shoot("under a banner");
    throw std::runtime_error(fmt::format("{} lies under a banner", name));
}

void Player::waitFor(const Condition& condition, Seconds limit) {
    for (Seconds waited = 0s; waited < limit && !condition(); waited += kFrameTime) frame();
}

void Player::shoot(const std::string& moment) {
    if (album_) album_->take(game_, fmt::format("{} {} {}", world().scenes.currentName(), record_.step, moment));
}

} // namespace autoplay
