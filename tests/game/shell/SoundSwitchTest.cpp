// The sound switch silences what starts, but never keeps a loop sounding.

#include "fixtures/Fixtures.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"

#include <algorithm>

namespace support {
namespace {

class SoundSwitch : public RealGame {
protected:
    // Counts voices that sound at this moment. A paused voice is left out, and two voices of one
    // clip count as two.
    static int sounding(std::string_view clip) {
        return static_cast<int>(std::ranges::count_if(world().audio.voices(), [&](const Audio::Voice& voice) {
            return voice.clip->name == clip && !voice.paused;
        }));
    }
    // Counts every recorded start, including those whose voice has ended since, which sounding
    // cannot see.
    int starts(std::string_view clip) const { return static_cast<int>(std::ranges::count(outside.startedClips, clip)); }
};

TEST_F(SoundSwitch, ALoopStartedBeforeTheSoundWasSwitchedOffStillStops) {
    launch();
    wardSound().heartBeatSound(true);
    step();
    ASSERT_EQ(sounding("tools/heartbeat"), 1);

    // The switch goes off while the loop sounds, so the stop that follows has to take effect
    // although the sound is off.
    wardSound().DisableBgMusic();
    wardSound().heartBeatSound(false);
    step();
    EXPECT_EQ(sounding("tools/heartbeat"), 0);

    wardSound().heartBeatSound(true);
    step();
    EXPECT_EQ(sounding("tools/heartbeat"), 0) << "nothing starts while it is off";
}

TEST_F(SoundSwitch, TheScopeSoundCalledEveryFrameStartsOnce) {
    launch();
    // A start on each call would leave 30 recorded starts instead of one.
    for (int frame = 0; frame < 30; ++frame) {
        wardSound().ScopeMovement(true);
        step();
    }
    EXPECT_EQ(starts("tools/glide"), 1);
    wardSound().ScopeMovement(false);
    step();
    EXPECT_EQ(sounding("tools/glide"), 0);
}

TEST_F(SoundSwitch, LoopingEffectsEndWithTheirSceneButTheTunePlaysOn) {
    launch();
    wardSound().LaserSound(true);
    surgerySound().ClockBeapingOn();
    step();
    // Taken after both effects have started and compared after the scene change. Only tunes are
    // counted, so the effects' end does not alter the number.
    const int tunes = static_cast<int>(
        std::ranges::count_if(world().audio.voices(), [](const Audio::Voice& voice) { return voice.clip->isTune; }));
    ASSERT_EQ(sounding("tools/laser"), 1);

    world().scenes.load("SelectionScene");
    step();
    EXPECT_EQ(sounding("tools/laser"), 0);
    EXPECT_EQ(sounding("ui/clock"), 0);
    EXPECT_EQ(
        std::ranges::count_if(world().audio.voices(), [](const Audio::Voice& voice) { return voice.clip->isTune; }),
        tunes);
}

} // namespace
} // namespace support
