/*
 * Tries the examination's cuff, bulb and needle at different paces and checks what each pace leads
 * to. The cuff has to be dragged onto its target before the bulb can be pumped, and letting the
 * air out in the end arms the thermometer. Other tests drop the cuff off target or take it before
 * its hint is due.
 */
#include "fixtures/Fixtures.h"
#include "game/ward/checkup/BPTool.h"
#include "game/ward/checkup/ThermometerTool.h"

namespace support {
namespace {

class Examination : public RealGame {
protected:
    BPToolScript& putCuffOn() {
        open("GamePlay1");
        run(1s);
        drag(at("Cuff"), at("BpCollider"));
        run(1.3s);
        return the<BPToolScript>();
    }

    void pump(int times, Seconds rest) {
        for (int i = 0; i < times; ++i) {
            tap(at("Bulb"));
            run(rest);
        }
    }
};

TEST_F(Examination, SixPacedPumpsRaiseTheNeedleAndTheNextPressLetsTheAirOut) {
    BPToolScript& bulb = putCuffOn();
    pump(6, 0.4s);
    EXPECT_NEAR(bulb.niddle->angle, 90, 0.01);
    EXPECT_FALSE(bulb.done);

    // The seventh press is followed by no rest, so the 3.2 s until the thermometer is armed count
    // from the press itself.
    pump(1, 0s);
    EXPECT_TRUE(bulb.done);
    EXPECT_NEAR(runUntil([] { return the<ThermometerTool>().toolRaycast->acceptsTouches; }).count(), 3.2, 0.1);
}

TEST_F(Examination, PumpingTooFastStartsTheCountAgain) {
    BPToolScript& bulb = putCuffOn();
    pump(3, 0.4s);
    // A rest of 0.1 s is too short: the count falls back to 0, the needle returns to 180 and the
    // slow-down notice shows.
    pump(2, 0.1s);
    run(0.5s);
    EXPECT_EQ(bulb.clicks, 0);
    EXPECT_NEAR(bulb.niddle->angle, 180, 0.01);
    EXPECT_TRUE(bulb.slowDown->isShown());
}

TEST_F(Examination, ThePlainHandlersTakeSixteenPumpsAtAnyPace) {
    BPToolScript& bulb = putCuffOn();
    for (int pumps = 0; pumps < 16; ++pumps) {
        EXPECT_FALSE(findNode("CuffSparkles"));
        // Calling the handlers directly leaves out the pacing that the tapped bulb has. Sixteen
        // pumps take the needle from 180 to 20, which is 10 degrees a pump.
        bulb.ObjectPointerDown();
        bulb.ObjectPointerUp();
    }
    run(0.25s);
    EXPECT_TRUE(findNode("CuffSparkles"));
    EXPECT_NEAR(bulb.niddle->angle, 20, 0.01);
}

TEST_F(Examination, AMissedToolGlidesHomeBeforeItCanBeTakenAgain) {
    open("GamePlay1");
    run(1.5s);
    drag(at("Cuff"), autoplay::point({-300, 300}));
    EXPECT_NEAR(runUntil([] { return the<BPTool>().toolRaycast->acceptsTouches; }).count(), 0.31, 0.02);
    EXPECT_EQ(getNode("Cuff").position, the<BPTool>().stationartyPos);
    EXPECT_TRUE(findNode("CuffHint"));
}

TEST_F(Examination, NoHintIsLeftOverWhenTheCuffIsTakenBeforeItIsDue) {
    open("GamePlay1");
    run(0.4s);
    drag(at("Cuff"), at("BpCollider"));
    run(2s);
    EXPECT_FALSE(the<BPTool>().canMove);
    EXPECT_FALSE(findNode("CuffHint"));
}

} // namespace
} // namespace support
