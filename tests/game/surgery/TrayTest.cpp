/*
 * Runs one arming pulse per tray on a plain tool and follows it frame by frame, noting the largest
 * size, the moment the sprite first turns white and the time until the routine ends. Each pass
 * opens a fresh scene with a Pulser and a grey tool at scale 0.8, then steps until the routine
 * stops or two seconds are up. The figures are compared with that tray's own row, and a last half
 * second of running follows the checks.
 */
#include "fixtures/Fixtures.h"
#include "game/surgery/clinic/face/FaceManager.h"
#include "game/surgery/frame/ToolsManager.h"
#include "game/surgery/frame/TrayEffects.h"
#include "game/surgery/frame/UiToolTray.h"

#include <algorithm>

namespace support {
namespace {

using namespace game::Kelvora;

/// Runs a pulse on a tool of its own scene.
struct Pulser : Script {
    // Both arguments are taken by value, so the coroutine's frame holds its own copies for as long
    // as the routine waits.
    Routine pulse(Ref<Node> tool, ArmingPulse settings) { co_await pulseTool(std::move(tool), settings); }
};

class Trays : public RealGame {};

TEST_F(Trays, EachTrayPulsesItsToolToItsOwnSizeWhitensItOnItsOwnBeatAndLeavesItsOwnSize) {
    constexpr float kStart = 0.8F;
    struct Case {
        const char* tray;
        ArmingPulse pulse;
        float top;
        // Counted from the start of the pulse; 0s means that the sprite is already white at the
        // first look, before any frame has passed.
        Seconds white;
        /// Empty where the tool keeps the size at which the pulse stopped.
        std::optional<float> end;
    };
    for (const Case& tray : {Case{"sprite", ToolsManager::kPulse, kStart + 0.2F, 0.6s, {}},
                             Case{"rib cage", ToolsManager_2::kPulse, kStart + 0.2F, 0.2s, kStart},
                             Case{"knee", ToolsManager_knee::kPulse, 1.2F, 0.2s, 1.F},
                             Case{"face", FE_FSurgery_Manager::kPulse, 1.2F, 0s, {}}}) {
        Ref<Pulser> pulser;
        Ref<Node> tool;
        open([&](Node& root) {
            pulser = root.addChild("Pulser").add<Pulser>();
            tool = root.addChild("Tool");
            tool->setScale(kStart);
            tool->add<Sprite>("surgery/theatre/tray_bar").colour = Colour{0.5F, 0.5F, 0.5F, 1};
        });
        pulser->start(&Pulser::pulse, tool, tray.pulse);
        float largest = 0;
        std::optional<Seconds> whiteAt;
        Seconds elapsed{0};
        // The routine has run up to its first wait.
        const auto look = [&] {
            if (!whiteAt && tool->get<Sprite>().colour == kWhite) whiteAt = elapsed;
            largest = std::max(largest, tool->scale.x);
        };
        look();
        // The two-second limit keeps a pulse that never ends from hanging the test; the check
        // after the loop then fails instead.
        while (pulser->isRunning(&Pulser::pulse) && elapsed < 2s) {
            step();
            elapsed += 1s / 60.0;
            look();
        }
        EXPECT_FALSE(pulser->isRunning(&Pulser::pulse)) << tray.tray;
        EXPECT_NEAR(elapsed.count(), ArmingPulse::kLength.count(), 0.05) << tray.tray;
        EXPECT_NEAR(largest, tray.top, 0.02F) << tray.tray;
        // Has to stop the test when it fails, since the next line reads the optional.
        ASSERT_TRUE(whiteAt) << tray.tray;
        EXPECT_NEAR(whiteAt->count(), tray.white.count(), 0.05) << tray.tray;
        EXPECT_EQ(tool->find<ScaleTween>(), nullptr) << tray.tray << ": the pulse goes with its end";
        if (tray.end) {
            EXPECT_FLOAT_EQ(tool->scale.x, *tray.end) << tray.tray;
        } else {
            EXPECT_GE(tool->scale.x, kStart) << tray.tray;
            EXPECT_LE(tool->scale.x, tray.top + 0.001F) << tray.tray;
        }
        run(0.5s);
        EXPECT_FLOAT_EQ(tool->scale.x, tray.end.value_or(tool->scale.x))
            << tray.tray << ": it stays as the pulse left it";
    }
}

} // namespace
} // namespace support
