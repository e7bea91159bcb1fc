/*
 * Plays the five "_BD" scenes: check-up, blood draw, lab, injection and final screen. Progress is
 * read from the tags of trays and tools and from static flags of the game, not from a step
 * counter. A step's optional fourth entry holds it back until the game is ready, and it is often
 * the very condition that ended the step before. The two arm scenes share their opening and their
 * release, so a change to either helper affects both.
 */
#include "autoplay/Steps.h"
#include "game/shell/state/StaticVariables.h"

namespace autoplay {
namespace {

using SV = game::StaticVariables;

/// Where the finger must be for the working end of what it carries to reach the target.
constexpr Vec2 kCuffBand{-140, -150};
constexpr Vec2 kChestPiece{20, -16};
constexpr Vec2 kSwabTip{30, -40};
constexpr Vec2 kTubeCap{0, -140};
constexpr Vec2 kPlungerPull{0, 200};
constexpr std::size_t kHalfTheThanks = 60;

// Keeps a reference and reads the variable at each call, so the argument must outlive the
// condition. The static members passed here do; a temporary would not.
Condition flag(const bool& value) {
    return [&value] { return value; };
}

// A missing node counts as not shown, so this may be asked before the picture exists.
Condition pictureShown(std::string name) {
    return [name = std::move(name)] {
        const Node* node = findNode(name);
        return node && node->get<Image>().isEnabled();
    };
}

Condition freed(std::string tray) { return tagged(std::move(tray), "Untagged"); }
Condition locked(std::string tray) { return tagged(std::move(tray), "NotMove"); }

/// Trays start locked, so a tray is done with only once it has been freed and locked again.
Condition lockedAgain(const std::string& tray) {
    // The memory sits behind a shared pointer so that copies of the condition agree on it. Traced
    // over a tray's life: NotMove gives false, Untagged sets wasFree and still gives false, and
    // the next NotMove gives true. It has to be asked while the tray is free, or that moment goes
    // unnoticed.
    return [wasFree = std::make_shared<bool>(false), isFree = freed(tray), isLocked = locked(tray)] {
        *wasFree = *wasFree || isFree();
        return *wasFree && isLocked();
    };
}

/// Takes an instrument out of its tray to its target once the tray is free.
Step carry(const std::string& name, const std::string& tray, const Spot& target) {
    return {name, drag(at(tray), target), lockedAgain(tray), freed(tray)};
}

// The stethoscope does not go through carry because its drag ends the scene, so the step waits for
// that instead of a second lock.
std::vector<Step> checkUp() {
    return {
        carry("oxygen", "TrayOxygenMask", at("OxygenColl")),
        carry("cuff", "TrayBloodPressure", at("BpCollider", kCuffBand)),
        carry("thermometer", "TrayThermometer", at("TemperatueColl")),
        {"stethoscope", drag(at("TraySthetoscope"), at("SthethColl", kChestPiece)), sceneEnds(),
         freed("TraySthetoscope")},
    };
}

/// The belt, the fist and the swab, with which both arm scenes begin.
std::vector<Step> armSteps(const std::string& swabTray) {
    return {
        carry("belt", "BeltTray", at("movingBelt2")),
        {"tighten", tap(at("movingBelt1")), pictureShown("movingBelt2"), flag(SV::beltStretchEnable)},
        {"fist", tap(at("Hand")), pictureShown("Veins"), flag(SV::handPress)},
        {"swab", rub(at(swabTray), at("CottonMedicine", kSwabTip)), lockedAgain(swabTray), freed(swabTray)},
    };
}

/// The last taps on the hand and the belt, which end both arm scenes.
void addRelease(std::vector<Step>& steps) {
    // The flags form a chain: VeinHide, set by the step before, opens this one, and
    // beltShrinkEnable ends it and opens the next.
    steps.push_back({"open hand", tap(at("Hand")), flag(SV::beltShrinkEnable), flag(SV::VeinHide)});
    steps.push_back({"loosen", tap(at("movingBelt2")), sceneEnds(), flag(SV::beltShrinkEnable)});
}

std::vector<Step> bloodDraw() {
    std::vector<Step> steps = armSteps("CottonTray");
    steps.push_back(carry("syringe", "SyrengeTray", at("SyrengeColl")));
    steps.push_back(carry("tube", "BloodBottleTray", at("BloodBottleColl", kTubeCap)));
    // Half the cap offset, {0, -70}, since the bag is met with a different part of the bottle than
    // the syringe was.
    steps.push_back({"bag", drag(at("movingBloodBottle"), at("Medicine_bag", kTubeCap / 2.F)), flag(SV::SyrengeMoveOut),
                     freed("movingBloodBottle")});
    steps.push_back({"syringe out", tap(at("movingSyrenge")), flag(SV::VeinHide), flag(SV::SyrengeMoveOut)});
    addRelease(steps);
    return steps;
}

// The plunger is drawn one way to fill and the opposite way to drop the blood. Freeing
// movingInjection and then glass marks when each may be dragged on.
std::vector<Step> lab() {
    return {
        {"draw up", drag(at("movingInjection"), at("StandBottle")), flag(SV::injHandleBool)},
        {"fill", trace(at("plunger"), kPlungerPull), freed("movingInjection"), flag(SV::injHandleBool)},
        {"slide", drag(at("movingInjection"), at("glass")), flag(SV::BloodTestBool), freed("movingInjection")},
        {"drop blood", trace(at("plunger"), -kPlungerPull), freed("glass"), flag(SV::BloodTestBool)},
        {"analyse", drag(at("glass"), at("machineGlass")), shown("BloodTestView"), freed("glass")},
        {"results", tap(at("BackButton")), hidden("BloodTestView")},
        {"next", tap(at("NextButton")), sceneEnds()},
    };
}

std::vector<Step> injection() {
    std::vector<Step> steps = armSteps("CottonTray2");
    steps.push_back(carry("medicine", "InjectionTray", at("MedicineTray")));
    steps.push_back({"fill", trace(at("plunger"), kPlungerPull), freed("movingInjection2"), flag(SV::injHandleBool)});
    steps.push_back(
        {"arm", drag(at("movingInjection2"), at("InjectionColl")), flag(SV::BloodTestBool), freed("movingInjection2")});
    // Strokes the same way as the fill, unlike the lab, where emptying takes the negated pull.
    steps.push_back({"inject", trace(at("plunger"), kPlungerPull), flag(SV::VeinHide), flag(SV::BloodTestBool)});
    addRelease(steps);
    return steps;
}

std::vector<Step> finalScreen() {
    // More than 60 characters must stand in the popup, so the step ends at the 61st, while the
    // text may still be growing.
    return {
        {"typing", watch(), [] { return getNode("PopupText").get<Text>().text.size() > kHalfTheThanks; }},
        {"thanks", watch(), shown("CongratesScreen")},
        {"onward", tap(at("NextButton")), sceneEnds()},
    };
}

const SceneSteps kCheckUp{"GamePlay1_BD", checkUp};
const SceneSteps kBloodDraw{"GamePlay2_BD", bloodDraw};
const SceneSteps kLab{"GamePlay3_BD", lab};
const SceneSteps kInjection{"GamePlay4_BD", injection};
const SceneSteps kFinal{"FinalScreen_BD", finalScreen};

} // namespace
} // namespace autoplay
