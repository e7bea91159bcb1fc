/*
 * Plays the eye steps that need a single contact: cold pack, torch, magnifying glass and patch.
 * Each ignores colliders other than its own, then settles or swaps its picture, hides its hint and
 * lets timed calls finish the step and send the tool back. The cold pack also sets the tray going,
 * and the magnifying glass changes the view before it calls ToolOut itself.
 */
#include "game/surgery/clinic/eye/EyeTools.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {
namespace {} // namespace

void Eye_Ice::onStart() {
    // Comes before FirstTool, which would otherwise depend on the manager's own start having run
    // already.
    toolsManager().ensureStarted();
    toolsManager().FirstTool();
}

void Eye_Ice::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "IceCollider")) return;
    parkOn(other, {.time = 0.5s, .angle = -20, .turnTime = 0.5s, .turnEase = Ease::InOutBack}, false);
    toolBack(3s);
    hideIfSet(hint);
    surgerySound().PlayEyePuff();
    after(3s, &Eye_Ice::playParticles);
}

void Eye_Ice::playParticles() { finish(getNode("IceCollider")); }

void Eye_Torch::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "TorchCollider")) return;
    // Kept because TorchAnimation finishes on this node a second later, after the contact is over.
    TorchCollider = other.node();
    parkOn(other, {.at = {-0.95F, 1.2F}, .time = 0.5s, .angle = -100, .turnTime = 0.5s, .turnEase = Ease::InOutBack},
           false);
    start(&Eye_Torch::TorchAnimation);
    hideIfSet(hint);
}

Routine Eye_Torch::TorchAnimation() {
    // Outlasts the 0.5 s glide and turn, so the torch lights only once it is in place.
    co_await wait(1s);
    surgerySound().PlaySwitchOn();
    surgerySound().PlayTorch();
    torch_off->disable();
    torch_on->enable();
    if (world().scenes.currentName() == "Throat" && colliders) colliders->show();
    finish(*TorchCollider);
    toolBack(1.5s);
}

void Eye_MagnifyingGlass::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "MagnifyingCollider")) return;
    parkOn(other,
           {.at = {0.45F, 0.15F},
            .time = 0.5s,
            .ease = Ease::OutBack,
            .angle = 57,
            .turnTime = 0.5s,
            .turnEase = Ease::InOutBack},
           false);
    start(&Eye_MagnifyingGlass::SwithMagnifyingParent);
    hideIfSet(hint);
    surgerySound().PlayEyeMagnifer();
}

Routine Eye_MagnifyingGlass::SwithMagnifyingParent() {
    // The glass stays in the picture until the fade covers it, and then leaves with the tray.
    co_await wait(0.7s);
    const Ref<Node> tray = moveTool().bottom_tray;
    node().setParent(*tray);
    findComponent<SwitchScene>()->start(&SwitchScene::SwitchToZoomScene, Seconds(0.2s));
    co_await wait(1.1s);
    // Hidden 1.1 s after the view switch was started; ToolOut follows 1.2 s later, about 3 s after
    // the contact.
    node().part(kInHand).get<Visual>().disable();
    hideIfSet(red_eye);
    co_await wait(1.2s);
    toolsManager().ToolOut();
}

void Eye_Bandage::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "BandageCollider")) return;
    lock(node());
    other.disable();
    node().part(kInHand).get<Visual>().disable();
    // Nothing glides here: the patch in the hand vanishes and the target's own picture appears in
    // its place.
    other.node().get<Visual>().enable();
    hideIfSet(hint);
    surgerySound().PlayEyeBand();
    toolBack(1s);
    finish(other.node());
}

} // namespace game::Kelvora
