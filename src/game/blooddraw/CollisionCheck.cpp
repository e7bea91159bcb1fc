/*
 * Carries out the blood-draw run's steps when an instrument enters its target. onTriggerEnter
 * looks up the two node names in a table and runs the matching method, which places the instrument
 * and, as a rule, locks its tray or itself and aims the hand for what comes next. Routines then
 * wait out the animations and unlock the next tool. Instruments that return to their trays pass
 * through MoveBack, which picks the ending by name. Progress between steps lives in
 * StaticVariables, in node tags and in which colliders are enabled.
 */
#include "game/blooddraw/CollisionCheck.h"

#include "game/blooddraw/PatientFace.h"
#include "game/blooddraw/TouchTools.h"
#include "game/shell/hud/ProgressBar.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/hints/HintScripts.h"

#include <algorithm>

namespace game {
namespace {

using SV = StaticVariables;

// The progress that one entry of a swab adds. From 0, 33 entries give 0.99 and the 34th gives
// 1.02, which completes the rub.
constexpr float kRubShare = 0.03F;
constexpr int kBpStep = 2;
constexpr int kBpReading = 120;
constexpr Seconds kFlightTime = 0.25s;
const TweenOptions kHalfSecond{.time = 0.5s, .ease = Ease::Linear};

void lock(Node& node) { kTrayTags.lock(node); }
void lock(std::string_view name) { lock(getNode(name)); }

// Gives an empty reference when the target has no hint component, so callers test the result
// before using it.
Ref<Node> hintOf(const Node& target) {
    const auto* reference = target.find<HintObjectReference>();
    return reference ? Ref<Node>(*reference->hintObject) : Ref<Node>();
}

TouchTools& controller() { return getNode("ControllerObject").get<TouchTools>(); }

Image& imageOf(std::string_view name) { return getNode(name).get<Image>(); }

} // namespace

// One row of the table: the name of the node that carries this script, the name of the node that
// enters, and the method to run. The views point at string literals, so the rows own no text.
struct CollisionCheck::Step {
    std::string_view target;
    std::string_view entering;
    void (CollisionCheck::*run)(Node& entering);
};

// One script serves all the targets, and the node's name tells which it is. The table is built on
// the first call and shared by all instances. No pair of names occurs twice, so the order of rows
// does not matter; one tool may have several targets, as "injection" has four.
const std::vector<CollisionCheck::Step>& CollisionCheck::steps() {
    static const std::vector<Step> kSteps{
        {"movingBelt2", "movingBelt1", &CollisionCheck::placeBelt},
        {"CottonMedicine", "movingCotton", &CollisionCheck::rubSwab},
        {"CottonMedicine", "movingCotton2", &CollisionCheck::rubSwab},
        {"SyrengeColl", "movingSyrenge", &CollisionCheck::insertSyringe},
        {"BloodBottleColl", "movingBloodBottle", &CollisionCheck::attachBottle},
        {"Medicine_bag", "movingBloodBottle", &CollisionCheck::bagBottle},
        {"OxygenColl", "movingOxygenMask", &CollisionCheck::fitMask},
        {"BpCollider", "movingBpTool", &CollisionCheck::fitCuff},
        {"TemperatueColl", "movingThermometer", &CollisionCheck::takeTemperature},
        {"SthethColl", "movingSthethCable", &CollisionCheck::listenToHeart},
        {"StandBottle", "injection", &CollisionCheck::dipInStandBottle},
        {"glass", "injection", &CollisionCheck::dripOnSlide},
        {"machineGlass", "blood", &CollisionCheck::analyseSlide},
        {"MedicineTray", "injection", &CollisionCheck::dipInMedicine},
        {"InjectionColl", "injection", &CollisionCheck::injectInArm},
    };
    return kSteps;
}

// Runs at most one step. A pair that is not in the table is logged and otherwise ignored.
void CollisionCheck::onTriggerEnter(Collider& other) {
    Node& entering = other.node();
    log::debug("{} met {}", node().name(), entering.name());
    for (const Step& step : steps()) {
        if (step.target != node().name() || step.entering != entering.name()) continue;
        // The belt gliding home across its target has not been put on.
        if (step.run == &CollisionCheck::placeBelt && tween::isRunning(entering)) return;
        // Any other instrument met on its way home is placed here, so its flight ends; a swab only rubs in passing.
        if (step.run != &CollisionCheck::rubSwab) {
            tween::stop(entering);
            // The steps for "injection" place its parent, the syringe, so the parent's flight must
            // end too or it would pull the syringe away again.
            if (entering.name() == "injection") tween::stop(*entering.parent());
        }
        (this->*step.run)(entering);
        return;
    }
}

void CollisionCheck::placeBelt(Node& belt) {
    playSound(kBeltSound);
    // Without its collider the target cannot be entered again, so the belt is placed once.
    removeCollider();
    lock("BeltTray");
    belt.position = {-3, 362};
    SV::beltStretchEnable = true;
    aimHint({98, 381}, {163, 381}, 1s);
    appreciate();
}

// Rubbing is counted in entries, not in time or distance. The sum in SV::CottonAlpha serves as the
// stain's opacity and as the bar's fill, and both swabs use it, one after the other.
void CollisionCheck::rubSwab(Node& swab) {
    const bool second = swab.name() == "movingCotton2";
    auto& stain = node().get<Image>();
    const Ref<Node> hint = hintOf(node());
    playSound(kRubSound);
    // Only the first stroke finds the stain disabled; it brings up the stain and the hint
    // together.
    if (!stain.isEnabled()) {
        stain.colour.a = 0;
        stain.enable();
        if (hint) hint->show();
    }
    SV::CottonAlpha += kRubShare;
    stain.colour.a = SV::CottonAlpha;
    if (auto* bar = node().find<ProgressBar>()) bar->UpdateBarFill(SV::CottonAlpha);
    // The hand is hidden but already aimed at the next tool. The routine that takes the swab home
    // shows it again.
    showHint(false);
    second ? aimHint({299, -354}, {180, -374}) : aimHint({186, -354}, {102, 121});
    if (SV::CottonAlpha < 1) return;
    // Cleared for the other swab, which would otherwise start with a full count.
    SV::CottonAlpha = 0;
    // Comes before the flight home, so that the swab leaving the stain cannot add another stroke.
    disableCollider();
    lock(second ? "CottonTray2" : "CottonTray");
    start(&CollisionCheck::MoveBack, Ref<Node>(swab));
    if (hint) hint->hide();
}

void CollisionCheck::insertSyringe(Node& syringe) {
    playSound(kPainSound);
    PatientFace::react(&PatientFace::wince);
    lock("SyrengeTray");
    removeCollider();
    if (const Ref<Node> hint = hintOf(node())) hint->hide();
    syringe.position = {55, -15};
    // The syringe waits 0.5 s and moves from y = -15 to 5 in 1 s, so it is at rest after 1.5 s.
    // SyrengeAnimFinish goes on at 1.8 s; a longer move needs a longer wait there.
    tween::moveToY(syringe, 5, {.time = 1s, .ease = Ease::Linear, .delay = 0.5s});
    showHint(false);
    aimHint({289, -404}, {183, -171});
    start(&CollisionCheck::SyrengeAnimFinish);
}

void CollisionCheck::attachBottle(Node& bottle) {
    lock("BloodBottleTray");
    // The sound's delay of 1 s matches the two half-second waits in BloodBottleAnimation before
    // the first filling picture.
    playSound(kBloodFillSound, 1s);
    removeCollider();
    bottle.position = {92, -282};
    showHint(false);
    aimHint({199, -187}, {-73, -281});
    start(&CollisionCheck::BloodBottleAnimation, Ref<Node>(bottle));
}

void CollisionCheck::bagBottle(Node& bottle) {
    // The bottle itself is locked here, since its tray was locked when it was attached to the
    // syringe.
    lock(bottle);
    removeCollider();
    bottle.position = {-22, -280};
    // The moves follow one another: this slide runs from 0.3 to 0.8 s, the drop and the shrinking
    // from 0.8 to 1.3 s, and bottleMoveToBag takes over at 1.5 s. Changing one time means changing
    // those after it.
    bottle.add<PositionTween>(Vec2(-22, -260), Vec2(-160, -192), TweenTiming{.duration = 0.5s, .delay = 0.3s});
    tween::moveToY(bottle, -442, {.time = 0.5s, .ease = Ease::Linear, .delay = 0.8s});
    tween::scaleTo(bottle, 0.7F, {.time = 0.5s, .ease = Ease::Linear, .delay = 0.8s});
    showHint(false);
    aimHint({119, 121}, {119, 0});
    start(&CollisionCheck::bottleMoveToBag, Ref<Node>(bottle));
}

void CollisionCheck::fitMask(Node& mask) {
    appreciate();
    playSound(kOxygenSound);
    lock("TrayOxygenMask");
    disableCollider();
    mask.position = {-13, 115};
    Node& bubbles = getNode("OxygenParticles");
    for (const Part& part : {kBubbles, kMoreBubbles}) bubbles.part(part).get<Particles>().play();
    // The mask stays on the face for 2.7 s: 0.2 s in MoveBack and 2.5 s in maskBack.
    start(&CollisionCheck::MoveBack, Ref<Node>(mask));
    showHint(false);
    aimHint({52, -432}, {212, -182});
}

void CollisionCheck::fitCuff(Node& cuff) {
    playSound(kBloodPressureSound);
    removeCollider();
    lock("TrayBloodPressure");
    cuff.position = {30, -262};
    // Repeats until bpTextAnimation cancels itself at the final reading, which also sends the cuff
    // home.
    every(0.1s, 0.1s, &CollisionCheck::bpTextAnimation);
    showHint(false);
    aimHint({171, -423}, {71, 306});
    placeStars({150, -142});
}

void CollisionCheck::takeTemperature(Node& thermometer) {
    playSound(kTemperatureSound);
    removeCollider();
    lock("TrayThermometer");
    thermometer.position = {5, 313};
    // Both tweens already belong to the scene's nodes. scaleTemperatureBar uses them again, the
    // bar's with new values and this one in reverse.
    getNode("thermometerBack").get<PositionTween>().enable();
    getNode("thermometerBar").get<ScaleTween>().enable();
    start(&CollisionCheck::scaleTemperatureBar, Ref<Node>(thermometer));
    placeStars({0, 318});
    showHint(false);
    aimHint({271, -443}, {131, -123}, 0.5s);
    appreciate();
}

void CollisionCheck::listenToHeart(Node& stethoscope) {
    playSound(kHeartBeatSound);
    removeCollider();
    lock("TraySthetoscope");
    stethoscope.position = {38, -80};
    getNode("SthethoscopeMachine").get<PositionTween>().enable();
    placeStars({66, -68});
    showHint(false);
    // The stethoscope is the last tool of this part, so the hand has nothing further to point at.
    handHint().get<PositionTween>().disable();
    start(&CollisionCheck::SthethAnimation, Ref<Node>(stethoscope));
}

// The part common to both bottles. `syringe` is the parent of the tip that touched the bottle, and
// is the node that gets locked, turned and moved. The caller must start a routine that ends in
// raiseSyringe, which removes the two tweens added here.
void CollisionCheck::dip(Node& syringe, Vec2 hintFrom, Vec2 hintTo, Vec2 riseTo) {
    playSound(kInjectionBottleSound);
    lock(syringe);
    removeCollider();
    syringe.position = {-72, -80};
    syringe.add<AngleTween>(90.F, 180.F, TweenTiming{.duration = 0.5s});
    // Puts the tip back at its parent's origin, so that it moves with the syringe from there.
    getNode("injection").position = {0, 0};
    showHint(false);
    aimHint(hintFrom, hintTo);
    syringe.add<PositionTween>(Vec2(42, 155), riseTo, TweenTiming{.duration = 0.5s});
}

void CollisionCheck::dipInStandBottle(Node& tip) {
    Node& syringe = *tip.parent();
    dip(syringe, {-205, 676}, {-205, 745}, {-95, 560});
    start(&CollisionCheck::InjectionAnimationDestroy, Ref<Node>(syringe));
}

void CollisionCheck::dipInMedicine(Node& tip) {
    Node& syringe = *tip.parent();
    lock("InjectionTray");
    dip(syringe, {221, -154}, {221, -54}, {108, 120});
    start(&CollisionCheck::InjectionAnimationDestroy2, Ref<Node>(syringe));
}

void CollisionCheck::dripOnSlide(Node& tip) {
    Node& syringe = *tip.parent();
    lock(syringe);
    removeCollider();
    // No routine is started here: the step hands over by setting this flag.
    SV::BloodTestBool = true;
    syringe.position = {-132, 166};
    aimHint({-242, 448}, {-242, 344});
    appreciate();
}

void CollisionCheck::analyseSlide(Node& blood) {
    playSound(kBeltSound);
    Node& glass = *blood.parent();
    lock(glass);
    // The slide is a separate node that carries the blood. It is hidden as the target's own image
    // is switched on, so the slide seems to lie in the machine.
    glass.hide();
    node().get<Image>().enable();
    start(&CollisionCheck::ButtonViberation, Ref<Node>(node()));
    showHint(false);
    handHint().get<PositionTween>().disable();
    start(&CollisionCheck::CallBloodTestingScene);
}

void CollisionCheck::injectInArm(Node& tip) {
    Node& syringe = *tip.parent();
    lock(syringe);
    removeCollider();
    SV::BloodTestBool = true;
    PatientFace::react(&PatientFace::wince);
    syringe.position = {13, 64};
    aimHint({-95, -223}, {-95, -110});
}

// One tick of the reading. The test is for equality, so the count must land exactly on the final
// value: from 0, steps of 2 reach 120 on the 60th tick, after about 6 s. Steps of 7 would pass
// from 119 to 126 and never stop.
void CollisionCheck::bpTextAnimation() {
    BpValue += kBpStep;
    auto& reading = getNode("BPText").get<Text>();
    reading.enable();
    reading.text = std::to_string(BpValue);
    if (BpValue != kBpReading) return;
    cancel(&CollisionCheck::bpTextAnimation);
    start(&CollisionCheck::MoveBack, Ref<Node>(getNode("movingBpTool")));
}

// Shows one of two pictures and flips the flag for the next call. The heart has a flag of its own,
// so the two can alternate at different rates.
void CollisionCheck::SthehAnimRepeat() {
    getNode("SthethoscopeMachine").part(kTrace).get<Image>().picture =
        sthethAnim1 ? "Gameplay_1/statho machine/health_1" : "Gameplay_1/statho machine/health_2";
    sthethAnim1 = !sthethAnim1;
}

void CollisionCheck::HeartAnim() {
    getNode("SthethoscopeMachine").part(kHeart).get<Image>().picture =
        sthethAnim2 ? "Gameplay_1/statho machine/heart_1" : "Gameplay_1/statho machine/heart_2";
    sthethAnim2 = !sthethAnim2;
}

Routine CollisionCheck::scaleTemperatureBar(Ref<Node> obj) {
    co_await wait(4s);
    auto& bar = getNode("thermometerBar").get<ScaleTween>();
    // A small flicker at the end of the measurement: the bar shrinks from 0.7 to 0.68, then jumps
    // to 0.66 and grows back to 0.7. restart() applies `from` at once, hence the jump. The 0.3 s
    // wait outlasts the 0.2 s tween, so the first part is finished before its values are replaced.
    bar.from = {1, 0.7F};
    bar.to = {1, 0.68F};
    bar.duration = 0.2s;
    bar.restart();
    co_await wait(0.3s);
    bar.from = {1, 0.66F};
    bar.to = {1, 0.7F};
    bar.restart();
    co_await wait(1.5s);
    getNode("thermometerBack").get<PositionTween>().playReverse();
    start(&CollisionCheck::MoveBack, obj);
}

Routine CollisionCheck::SthethAnimation(Ref<Node> obj) {
    co_await wait(0.5s);
    every(0.5s, 0.1s, &CollisionCheck::SthehAnimRepeat);
    every(0.5s, 0.5s, &CollisionCheck::HeartAnim);
    Node& monitor = getNode("SthethoscopeMachine");
    // The tween that brought the monitor in has served its purpose; a new one with its own end
    // points takes the monitor out below.
    monitor.get<PositionTween>().remove();
    co_await wait(3.5s);
    // Both repeats go on until they are cancelled by name, so each `every` above needs its
    // `cancel` here.
    cancel(&CollisionCheck::SthehAnimRepeat);
    cancel(&CollisionCheck::HeartAnim);
    co_await wait(0.5s);
    monitor.add<PositionTween>(Vec2(0, -300), Vec2(600, -300), TweenTiming{.duration = 0.5s});
    appreciate();
    start(&CollisionCheck::MoveBack, obj);
}

Routine CollisionCheck::SyrengeAnimFinish() {
    co_await wait(1.8s);
    appreciate();
    showHint(true);
    start(&CollisionCheck::NextToolAnimate, Ref<Node>(getNode("BloodBottleTray")));
}

Routine CollisionCheck::BloodBottleAnimation(Ref<Node> obj) {
    co_await wait(0.5s);
    Image& syringe = imageOf("movingSyrenge");
    syringe.picture = "Gameplay_2/syrenge2";
    co_await wait(0.5s);
    auto& bottle = obj->get<Image>();
    // Seven pictures, 2 to 8: six last 0.3 s and the last 0.5 s, 2.3 s in all. With the waits
    // around them the bottle is unlocked about 4.3 s after it was attached.
    for (int frame = 2; frame <= 8; ++frame) {
        bottle.picture = fmt::format("Gameplay_2/blood_bottle_sprite/blood_bottle_{}", frame);
        co_await wait(frame < 8 ? 0.3s : 0.5s);
    }
    getNode("Tool1").get<PositionTween>().playReverse();
    co_await wait(0.5s);
    getNode("Medicine_bag").get<PositionTween>().playForward();
    syringe.picture = "Gameplay_2/syrenge";
    co_await wait(0.5s);
    showHint(true);
    // Only now can the full bottle be taken to the bag, and the bag has had half a second to slide
    // in.
    kTrayTags.arm(*obj);
}

Routine CollisionCheck::bottleMoveToBag(Ref<Node> obj) {
    co_await wait(1.5s);
    // The bag becomes a child of the bottle, so the single move below carries both.
    getNode("Medicine_bag").setParent(*obj);
    tween::moveToX(*obj, 20, {.time = 0.5s, .ease = Ease::Linear, .delay = 0.1s});
    co_await wait(0.5s);
    appreciate();
    SV::SyrengeMoveOut = true;
    showHint(true);
}

// Waits out the half-second tweens from dip and removes them before moving the syringe itself, as
// two tweens would compete for its position. Both components must exist. Going by the numbers, y
// falls: from 560 to 510 at the stand bottle, and from 120 to 108 at the medicine.
Routine CollisionCheck::raiseSyringe(Ref<Node> obj, int siblingIndex, float y) {
    co_await wait(0.5s);
    obj->get<PositionTween>().remove();
    obj->get<AngleTween>().remove();
    obj->setSiblingIndex(siblingIndex);
    tween::moveToY(*obj, y, kHalfSecond);
    co_await wait(0.5s);
    // Set once the move has had its half-second, together with the return of the hand.
    SV::injHandleBool = true;
    showHint(true);
}

Routine CollisionCheck::InjectionAnimationDestroy(Ref<Node> obj) { co_await raiseSyringe(obj, 1, 510); }

Routine CollisionCheck::InjectionAnimationDestroy2(Ref<Node> obj) { co_await raiseSyringe(obj, 0, 108); }

Routine CollisionCheck::CallBloodTestingScene() {
    co_await wait(1s);
    controller().BloodParticleScene();
    appreciate();
}

// Sends an instrument home by the routine listed for its name; a name that is not listed does
// nothing after the short wait. The node must outlive that wait, as its name is read afterwards.
Routine CollisionCheck::MoveBack(Ref<Node> obj) {
    using Return = Routine (CollisionCheck::*)(Ref<Node>);
    static const std::vector<std::pair<std::string_view, Return>> kReturns{
        {"movingCotton", &CollisionCheck::swabBack},
        {"movingCotton2", &CollisionCheck::secondSwabBack},
        {"movingOxygenMask", &CollisionCheck::maskBack},
        {"movingBpTool", &CollisionCheck::cuffBack},
        {"movingThermometer", &CollisionCheck::thermometerBack},
        {"movingSthethCable", &CollisionCheck::stethoscopeBack},
    };
    co_await wait(0.2s);
    const auto row = std::ranges::find(kReturns, obj->name(), &std::pair<std::string_view, Return>::first);
    if (row != kReturns.end()) co_await (this->*row->second)(obj);
}

// Only starts the flight. Callers wait kFlightTime before swapTo, or the instrument would vanish
// on the way.
void CollisionCheck::flyHome(Node& obj, Vec2 home) { tween::moveTo(obj, home, {.time = kFlightTime}); }

// Hides the moving picture and shows the one in the tray in the same call, so the instrument is
// never seen twice.
void CollisionCheck::swapTo(Node& obj, std::string_view tray) {
    obj.get<Image>().disable();
    imageOf(tray).enable();
    start(&CollisionCheck::ButtonViberation, Ref<Node>(getNode(tray)));
}

// The common ending for both swabs. `tray` is a view that is used after a wait, so its text must
// outlive the routine, as the callers' literals do.
Routine CollisionCheck::swabHome(Ref<Node> obj, std::string_view tray) {
    flyHome(*obj, {-20, -489});
    co_await wait(kFlightTime);
    playStars();
    swapTo(*obj, tray);
    co_await wait(0.2s);
}

Routine CollisionCheck::swabBack(Ref<Node> obj) {
    co_await swabHome(obj, "CottonTray");
    appreciate();
    start(&CollisionCheck::NextToolAnimate, Ref<Node>(getNode("SyrengeTray")));
    showHint(true);
}

Routine CollisionCheck::secondSwabBack(Ref<Node> obj) {
    co_await swabHome(obj, "CottonTray2");
    // The medicine tray is whitened along with the injection tray's release, because the syringe
    // is dipped there next.
    imageOf("MedicineTray").colour = kWhite;
    appreciate();
    start(&CollisionCheck::NextToolAnimate, Ref<Node>(getNode("InjectionTray")));
    showHint(true);
}

Routine CollisionCheck::maskBack(Ref<Node> obj) {
    co_await wait(2.5s);
    showSmile(true);
    playStars();
    flyHome(*obj, {-212, -468});
    co_await wait(kFlightTime);
    swapTo(*obj, "TrayOxygenMask");
    co_await wait(0.2s);
    start(&CollisionCheck::NextToolAnimate, Ref<Node>(getNode("TrayBloodPressure")));
    showHint(true);
    // Each return in this chain opens the next target: the mask enables the cuff's collider, the
    // cuff the thermometer's, and the thermometer the stethoscope's. A tool inserted into the
    // chain must pass this on.
    getNode("BpCollider").get<Collider>().enable();
    co_await wait(1s);
    showSmile(false);
}

Routine CollisionCheck::cuffBack(Ref<Node> obj) {
    showSmile(true);
    co_await wait(0.5s);
    playStars();
    flyHome(*obj, {-91, -537});
    co_await wait(kFlightTime);
    // The reading is a part of the cuff with its own text, and swapTo disables only the cuff's
    // image.
    obj->part(kReading).get<Text>().disable();
    swapTo(*obj, "TrayBloodPressure");
    co_await wait(0.2s);
    start(&CollisionCheck::NextToolAnimate, Ref<Node>(getNode("TrayThermometer")));
    showHint(true);
    co_await wait(1s);
    appreciate();
    showSmile(false);
    // Enabled a second after the thermometer's tray began to pulse, once the praise has started.
    getNode("TemperatueColl").get<Collider>().enable();
}

Routine CollisionCheck::thermometerBack(Ref<Node> obj) {
    showSmile(true);
    playStars();
    flyHome(*obj, {-17, -373});
    co_await wait(kFlightTime);
    swapTo(*obj, "TrayThermometer");
    co_await wait(0.2s);
    showHint(true);
    start(&CollisionCheck::NextToolAnimate, Ref<Node>(getNode("TraySthetoscope")));
    co_await wait(1s);
    appreciate();
    showSmile(false);
    getNode("SthethColl").get<Collider>().enable();
}

Routine CollisionCheck::stethoscopeBack(Ref<Node> obj) {
    showSmile(true);
    playStars();
    flyHome(*obj, {207, -455});
    co_await wait(kFlightTime);
    swapTo(*obj, "TraySthetoscope");
    co_await wait(1.5s);
    appreciate();
    showSmile(false);
    // The end of the chain: no further tray is unlocked, and the controller takes over. The 1.5 s
    // wait leaves time for the tray's bump, which lasts about 0.2 s.
    controller().CallGamePlay2();
}

} // namespace game
