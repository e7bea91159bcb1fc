/*
 * Each tool takes its germ in the same way: the trigger checks the name, locks the tool on and
 * starts its step; timed coroutines play the removal, and leave() brings the tool home before
 * afterLeaving() passes control on. Antiseptic and laser give the stick back to the player, while
 * the dropper closes the hunt. Each removal adds one to the shared count.
 */
#include "game/ward/lab/GermTools.h"

#include "game/shell/sound/SoundController.h"
#include "game/ward/lab/GermHunt.h"

namespace game {
namespace {

constexpr Vec2 kAtPimple{-39, 296};
constexpr float kPouringAngle = 80;
constexpr std::array<Vec2, 3> kAtBacteria{{{226, 125}, {265, 358}, {187, -226}}};
constexpr Vec2 kAtDropperGerm{-117, 400};
constexpr Vec2 kDropLands{111, -236};
constexpr float kPourStep = 0.2F;
constexpr Seconds kSplashFade = 2s;

TweenOptions kLinear(Seconds time) { return {.time = time, .ease = Ease::Linear}; }

void fadeOut(Node& node, Seconds time) { node.get<Image>().crossFade(0, time); }

} // namespace

void GermTool::onTriggerEnter(Collider& other) {
    if (!accepts(other.name())) return;
    lockOnto(other);
    beginStep(other);
}

Routine GermTool::leave() {
    co_await wait(0.3s);
    // Awaited, so that the slide away in afterLeaving() does not compete with the way home.
    co_await goHome();
    afterLeaving();
}

void AnticepticTool::beginStep(Collider& germ) {
    placeAt(kAtPimple, 0.5s);
    tween::rotateTo(node(), kPouringAngle);
    start(&AnticepticTool::pour, &germ.node());
}

Routine AnticepticTool::pour(Node* pimple) {
    co_await wait(0.5s);
    wardSound().PlayAntiBacterial();
    while (droppingImg->fill() < 1) {
        co_await wait(0.05s);
        // Steps of 0.2 fill an empty stream in five passes, about 0.25 s; the cap keeps rounding
        // from going past 1.
        droppingImg->setFill(std::min(1.F, droppingImg->fill() + kPourStep));
    }
    tween::scaleTo(*droppedImg, 1, kLinear(0.5s));
    co_await wait(0.5s);
    tween::rotateTo(node(), 0, {.time = 0.5s});
    droppingImg->setFill(0);
    pimple->hide();
    co_await wait(0.5s);
    fadeOut(*droppedImg, kSplashFade);
    ++remainingBacteria;
    start(&AnticepticTool::leave);
}

void AnticepticTool::afterLeaving() {
    slideAway();
    // The stage goes up before the magnifier's trigger comes back on, so the next touch is already
    // judged by the laser stage.
    _maskCollideWithGerms->laserGermParentEnable();
    _maskCollideWithGerms->joystickEnable();
}

bool LaserTool::accepts(const std::string& germ) const { return germ == "bacteria" + std::to_string(currentBacteria); }

void LaserTool::beginStep(Collider& germ) {
    // accepts() has just matched this number with the germ's name, so it is 1 to 3: bacteria2
    // takes entry 1, {265, 358}.
    placeAt(kAtBacteria.at(currentBacteria - 1), 0.5s);
    start(&LaserTool::zap, &germ.node());
}

Routine LaserTool::zap(Node* bacterium) {
    co_await wait(0.5s);
    wardSound().LaserSound(true);
    // Set before blink() starts, which would otherwise find it false and count the germ at once.
    laserAnimBool = true;
    start(&LaserTool::blink);
    co_await wait(0.5s);
    fadeOut(*bacterium, 5s);
    co_await wait(2.2s);
    wardSound().LaserSound(false);
    laserAnimBool = false;
    wardSound().killingGermSound();
    co_await wait(0.2s);
    start(&LaserTool::leave);
}

// The flag is checked once per 0.2 s pass, so a pass in progress still ends with the light hidden,
// and the count rises after it.
Routine LaserTool::blink() {
    while (laserAnimBool) {
        co_await wait(0.1s);
        laserLight->show();
        co_await wait(0.1s);
        laserLight->hide();
    }
    ++remainingBacteria;
    log::debug("germs removed: {}", remainingBacteria);
}

void LaserTool::afterLeaving() {
    slideAway();
    // The third bacterium raises the stage; after the first two it stays at 1, so that the laser
    // is used again.
    if (++bacteriaCount > 2) _maskCollideWithGerms->DropperGermEnable();
    _maskCollideWithGerms->joystickEnable();
}

void DropperTool::beginStep(Collider& /*germ*/) {
    DropperHint->show();
    ++remainingBacteria;
    placeAt(kAtDropperGerm, kGlideTime);
    start(&DropperTool::armTap);
}

Routine DropperTool::armTap() {
    co_await wait(kHand.swap);
    dropperDown = true;
    tapArea->acceptsTouches = true;
}

void DropperTool::dropperPointerDown() {
    if (!dropperDown) return;
    DropperHint->hide();
    wardSound().PlayAntiBacterial();
    // Both locks close before the squeeze starts, so a second tap brings no second drop.
    dropperDown = false;
    tapArea->acceptsTouches = false;
    drop->show();
    start(&DropperTool::squeeze);
}

Routine DropperTool::squeeze() {
    co_await wait(0.1s);
    tween::moveTo(*drop, kDropLands, kLinear(0.3s));
    dropperImg->picture = dropperSprite[1];
    co_await wait(0.3s);
    drop->hide();
    dropperImg->picture = dropperSprite[0];
    tween::scaleTo(*droppedImg, 1, kLinear(0.5s));
    co_await wait(0.5s);
    germ->hide();
    fadeOut(*droppedImg, kSplashFade);
    wardSound().PlayDropperSound();
    co_await wait(0.5s);
    start(&DropperTool::leave);
}

void DropperTool::afterLeaving() { start(&DropperTool::closeHunt); }

Routine DropperTool::closeHunt() {
    co_await wait(1s);
    slideAway();
    co_await wait(0.5s);
    BloodParticleTesting->hide();
    _gameManager3->finalPopupEnable();
}

} // namespace game
