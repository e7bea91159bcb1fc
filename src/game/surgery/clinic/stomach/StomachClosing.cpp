/*
 * Closes the stomach with tweezer, glue and bandage; the tweezer and its hand tray also serve the
 * blood count. A pick hides the thing, shows its picture in the open tweezer and calls the tray
 * in. The tray recognises that picture by name, takes it and a second later gives the tweezer its
 * tips back; the second drop sends the tweezer home. The glue counts its spots and leaves the
 * scene after the last, while the bandage runs on one timed routine.
 */
#include "game/surgery/clinic/stomach/StomachClosing.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {
namespace {

bool inStomach() { return world().scenes.currentName() == "Stomach"; }

/// What the tweezer shows while it holds the first kind of thing, or any other.
struct Grip {
    const char* first;
    const char* heldFirst;
    const char* heldOther;
};

Grip grip() {
    if (inStomach()) return {"fish", "fish_tweezer", "shell_tweezer"};
    return {"purple1", "tweezer_purple1", "tweezer_purple2"};
}

} // namespace

void Stomach_Tweezer::onStart() { _tray = findComponent<Stomach_HandTray>(); }

void Stomach_Tweezer::onTriggerEnter(Collider& other) {
    const bool bloodCount = world().scenes.currentName() == "BloodCount";
    if (other.tag() != "TweezerCollideTag" || (!inStomach() && !bloodCount)) return;
    // Only its tips pick, and only once the hand tray has given them back.
    auto& tips = node().part(kInHand).get<Collider>();
    if (!tips.isEnabled()) return;
    lock(node());
    // Read before the thing moves under the tweezer below, or the particles would play on the
    // tweezer instead of the place it came from. The blood count leaves this unset and plays them
    // at the drop.
    if (inStomach()) forParticles = other.node().parent();
    tips.disable();
    // It follows the finger from now on, wherever the finger comes down; a press on it is still a press on it.
    if (auto* own = node().find<Collider>()) own->enable();
    other.disable();
    other.node().get<Visual>().disable();
    other.node().setParent(node());
    if (auto* hint = other.node().part(kTargetHint).find<Visual>()) hint->disable();
    tweezer_open->disable();
    tweezer_open->node().part(other.node().name() == grip().first ? kFirstInTweezer : kOtherInTweezer).show();
    isCollided = true;
    _tray->BringTray();
    surgerySound().PlayBoneCollision();
    if (forParticles) finish(*forParticles);
}

void Stomach_Tweezer::onFrame() {
    if (!isCollided) return;
    node().setWorldPosition(world().pointer.worldPosition());
}

Routine Stomach_Tweezer::TweezerBack() {
    co_await wait(1s);
    // Cleared first, or onFrame would pull the tool back to the pointer on every frame while it
    // goes home.
    isCollided = false;
    toolBack(0.1s);
}

void Stomach_HandTray::BringTray() {
    node().get<Collider>().enable();
    for (const auto& child : node().children()) child->hide();
    tween::moveToX(node(), 0, {.time = 0.5s, .ease = Ease::OutBack});
}

void Stomach_HandTray::onTriggerEnter(Collider& other) {
    const Grip names = grip();
    const std::string& held = other.node().name();
    if (held != names.heldFirst && held != names.heldOther) return;
    Node& picture = other.node();
    // The held picture hangs under the open tweezer, so its parent's visual is the one that the
    // pick switched off.
    picture.parent()->get<Visual>().enable();
    picture.get<Visual>().disable();
    picture.hide();
    node().part(held == names.heldFirst ? kFirstOnTray : kOtherOnTray).show();
    // Off at once, so that one thing is counted once; BringTray switches it on for the next.
    node().get<Collider>().disable();
    after(0.5s, &Stomach_HandTray::TrayBack);
    after(1s, &Stomach_HandTray::EnableTweezer);
    if (++tweezed == 2) _tweezer->start(&Stomach_Tweezer::TweezerBack);
    if (inStomach()) {
        surgerySound().particlesEffect();
    } else {
        ToolsManager::instance->PlayFinishParticles(_tweezer->tweezer_open->node(), {0, 0});
    }
    surgerySound().PlayMetalSound();
}

void Stomach_Glue::onTriggerEnter(Collider& other) {
    if (other.tag() != "GlueColliderTag") return;
    other.disable();
    other.node().get<Visual>().enable();
    if (auto* hint = other.node().part(kGlueHint).find<Visual>()) hint->disable();
    surgerySound().PourMedicine();
    // The first twelve of the thirteen spots return here; a spot's box was switched off above, so
    // none counts twice.
    if (++total_glued < kSpots) return;
    finish(other.node());
    StomachFadeIn();
}

void Stomach_Glue::StomachFadeIn() {
    lock(node());
    toolBack(0.2s);
    tween::fadeTo(stomach_full->node(), 1, {.time = 1s});
    for (const auto& spot : glue_colliders->firstChildren(kSpots)) tween::fadeTo(*spot, 0, {.time = 1s});
    // A tenth of a second after the one-second fades end, so the closed belly is seen before the
    // scene changes.
    findComponent<SwitchScene>()->start(&SwitchScene::SwitchToCharScene, Seconds(1.1s));
}

void Stomach_Bandage::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "BandageCollider")) return;
    Node& hint = other.node().part(kBandageHint);
    parkOn(other, {.at = {0.15F, -0.64F}}, false);
    hint.get<Visual>().disable();
    start(&Stomach_Bandage::BandageAnimation);
}

Routine Stomach_Bandage::BandageAnimation() {
    const TweenOptions unroll{.time = 1s, .ease = Ease::Linear};
    co_await wait(0.5s);
    surgerySound().PlayBandageSound();
    tween::moveToY(node(), -2.22F, unroll);
    // Only the height unrolls; the width stays as it was.
    tween::scaleTo(*bandage, Vec2(bandage->scale.x, 1), unroll);
    toolBack(1.2s);
    co_await wait(1.1s);
    finish(*bandage->parent(), {0, -0.8F});
}

} // namespace game::Kelvora
