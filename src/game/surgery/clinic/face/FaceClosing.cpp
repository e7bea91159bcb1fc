/*
 * Closes the wound with glue, skin patch, needle and bandage. Each hit disables the target and
 * locks the tool, then a routine plays the step out. Glue and skin patch end with handBack after
 * one hit; the needle arms itself again until its last stitch, then uncovers the healed skin and
 * switches the view. The bandage ends the whole operation through _Manager instead of handing
 * back.
 */
#include "game/surgery/clinic/face/FaceClosing.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/frame/SwitchScene.h"

namespace game::Kelvora {

// The glue.

void F_Surgery_Glue::onHit(Collider& target) {
    this_collider = target.node();
    target.disable();
    setOwnCollider(false);
    lock();
    parkUnder(target.node(), {0, 140}, 0.1s);
    // Starts after the 0.1 s parking and is done at 0.5 s, before GlueBack's first wait of 0.6 s
    // ends.
    tween::scaleTo(*glue, 1, {.time = 0.3s, .ease = Ease::Linear, .delay = 0.2s});
    target.node().part(kFaceMarkAfterPicture).hide();
    surgerySound().PlayMedicineSound();
    start(&F_Surgery_Glue::GlueBack);
}

Routine F_Surgery_Glue::GlueBack() {
    co_await wait(0.6s);
    pop(node());
    co_await wait(0.31s);
    backToTray({0, 0}, 0.35s);
    co_await wait(0.36s);
    showTrayPicture();
    finish(*this_collider);
    co_await wait(0.25s);
    handBack();
}

// The skin patch.

void F_Surgery_Skin::onHit(Collider& target) {
    target.disable();
    setOwnCollider(false);
    lock();
    moving_tool->hide();
    // The patch on the wound is a child of the target, shown as the one in the hand is hidden.
    target.node().part(kPatchOnWound).show();
    target.node().part(kFaceMark).hide();
    finish(target.node());
    start(&F_Surgery_Skin::NextTool);
}

Routine F_Surgery_Skin::NextTool() {
    co_await wait(0.25s);
    // Its picture now lies on the wound, so its place in the tray stays empty.
    moveTo({0, 0}, 0.1s);
    handBack();
}

// The stitching needle.

void F_Surgery_Stitch::onStart() {
    FaceStepTool::onStart();
    _switchScene = findComponent<SwitchScene>();
}

void F_Surgery_Stitch::onHit(Collider& target) {
    target.disable();
    // Keeps the needle from touching another point while this stitch plays; SewBack switches it on
    // again.
    setOwnCollider(false);
    lock();
    Node& point = target.node();
    parkUnder(point, {125, -15}, 0.1s);
    point.part(kFaceMark).get<Image>().disable();
    point.part(kSewn).get<Image>().enable();
    // Counted before SewBack starts, so the count it compares already includes this stitch.
    ++sewed;
    start(&F_Surgery_Stitch::SewBack);
    surgerySound().PlayStitchesSound();
}

Routine F_Surgery_Stitch::SewBack() {
    turnTo(-15, 0.2s);
    co_await wait(0.21s);
    turnTo(0, 0.2s);
    co_await wait(0.21s);
    node().setParent(*bottom_tray);
    // At 9 the needle is armed again, about 0.9 s after its hit; at 10 it stays locked and goes
    // home.
    if (sewed != kStitches) {
        co_await wait(0.5s);
        // Ready for the next point where it stands: a finger still down carries on sewing.
        arm();
        setOwnCollider(true);
        co_return;
    }
    moveTo({0, 45}, 0.35s);
    co_await wait(0.36s);
    showTrayPicture();
    finish(*sew_collider);
    co_await wait(0.2s);
    // The bandage's target appears only once the wound is sewn, before handBack lets the tray move
    // on.
    bandageCollider->show();
    head_injury->hide();
    new_skin->show();
    handBack();
    _switchScene->start(&SwitchScene::SwitchToChar_E);
}

// The bandage.

void F_Surgery_Bandage::onHit(Collider& target) {
    lock();
    parkUnder(target.node(), {-40, 40}, 0.5s, Ease::OutExpo);
    target.disable();
    target.node().part(kFaceMarkAfterPicture).hide();
    start(&F_Surgery_Bandage::BandageAni);
}

Routine F_Surgery_Bandage::BandageAni() {
    co_await wait(1s);
    surgerySound().PlayBandageSound();
    // It unrolls the bandage across the wound.
    tween::moveToX(node(), 155, {.time = 1.2s, .ease = Ease::Linear});
    // Ten fills of 0.1 take an empty bandage to full in about 1 s, while the roll slides across.
    for (int fill = 1; fill <= kFills; ++fill) {
        bandage->setFill(bandage->fill() + kPerFill);
        co_await wait(0.1s);
    }
    pop(bandage->node());
    backToTray({0, 45}, 0.35s);
    co_await wait(0.36s);
    trayPicture().enable();
    moving_tool->get<Image>().disable();
    finish(bandage->node());
    co_await wait(0.5s);
    // Takes the place of handBack, as no further tool is to be served.
    _Manager->GameplayEnd();
}

} // namespace game::Kelvora
