#pragma once

#include "autoplay/Album.h"
#include "autoplay/Clearance.h"
#include "autoplay/Storm.h"

namespace autoplay {

struct Manner {
    /// Slow, a little off the mark, and apt to drop things.
    bool child = false;
    bool storm = false;
    std::uint32_t seed = 1;
};

/// Thrown from the frame that `Player::interruptAfter` asked for, wherever the player is in its steps.
struct Interrupted : std::runtime_error {
    Interrupted() : std::runtime_error("the level was left midway, and nothing took it up") {}
};

struct Record {
    std::vector<std::string> scenes;
    int timeUps = 0;
    /// The step that it is working on.
    std::string step;
};

/// Plays tables of steps in the running game. It may look at anything, but acts only through its Hand.
class Player {
public:
    /// `album` may be null.
    Player(app::Game& game, const Manner& manner, Album* album);

    /// Plays the current scene's own steps until it ends. Throws if one can't be finished.
    void playScene();
    /// Plays the given steps, without a storm: for finding the way through the menus.
    void navigate(std::vector<Step> steps) { play(std::move(steps), false); }

    const Record& record() const { return record_; }

    /// Runs after every frame, first: where the world outside the game catches up, such as the ad networks.
    std::function<void()> afterFrame;
    /// Breaks off whatever it is doing, by throwing `Interrupted`, once this many more frames have passed;
    /// none: never.
    void interruptAfter(std::optional<std::uint64_t> frames);
    /// Lifts every finger that an interruption may have left down.
    void letGo();
    /// Called after every frame, to look on: it must not act on the game.
    std::function<void()> onFrame;

private:
    void frame();
    void play(std::vector<Step> steps, bool stormy);
    void playStep(const Step& step, const Condition& isDone, bool stormy);
    void attempt(const Step& step, const Condition& isDone, bool first);
    /// Closes a popup that has got in the way, if there is one.
    void clearInterruption();
    [[noreturn]] void failUnderBanner(const std::string& name);
    void waitFor(const Condition& condition, Seconds limit);
    void shoot(const std::string& moment);

    app::Game& game_;
    Manner manner_;
    Album* album_;
    Chance chance_;
    Hand hand_{[this] { frame(); }};
    /// Stepped so far: the measure of how long a step has taken.
    std::uint64_t frames_ = 0;
    Storm storm_{hand_, chance_};
    Record record_;

    std::vector<Step> steps_;
    std::size_t stepsDone_ = 0;
    int sceneLoad_ = 0;
    bool wasTimeUp_ = false;
    BannerWatch banners_;
    std::optional<std::uint64_t> interruptAt_;
};

} // namespace autoplay
