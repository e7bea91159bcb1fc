/*
 * Runs the swab, the laser and the tweezer on the face. A hit on the right target locks the tool
 * and starts a routine that animates the wound, returns the tool to the tray and ends with
 * handBack. The swab alone needs repeated hits before it locks. The waits in the routines are
 * slightly longer than the moves they follow, so changing a duration means changing its wait too.
 */
#include "game/surgery/clinic/face/FaceCleaning.h"

#include "game/shell/hud/ProgressBar.h"
#include "game/shell/sound/SurgerySoundController.h"

namespace game::Kelvora {
namespace {

constexpr float kFull = 1;

// May be null, so each use tests it and the swab works without a bar.
ProgressBar* stepBar() { return ProgressBar::instance.get(); }

} // namespace

// The cotton swab.

void FSurgery_Cotton::onHit(Collider& target) {
    if (!Once) {
        Once = true;
        if (stepBar()) stepBar()->BarArrive();
    }
    medicine = target.node().get<Image>();
    // Read from the target's picture at each contact, so the strength reached so far is kept
    // there.
    medicine_color = medicine->colour;
    progressAmount = kPerContact;
    if (stepBar()) stepBar()->FillingBar(kPerContact);
    surgerySound().PlayCottonBudrubbingSound();
    medicine_color.a += kPerContact;
    medicine->colour = medicine_color;
    // From alpha 0, nine touches give about 0.9 and return here; the tenth reaches 1 and goes on.
    // Until then the collider stays enabled, since every touch must count.
    if (medicine_color.a < kFull) return;

    target.disable();
    lock();
    finish(target.node());
    start(&FSurgery_Cotton::CottonBack, Ref<Node>(target.node()));
    target.node().part(kFaceMark).hide();
    if (stepBar()) stepBar()->BarBack();
    Once = false;
    progressAmount = 0;
}

Routine FSurgery_Cotton::CottonBack(Ref<Node> target) {
    co_await wait(1s);
    // The medicine soaks in.
    tween::fadeTo(*target, 0, {.time = 1.5s});
    // The fade is not waited for: handBack comes about 0.6 s later, with some 0.9 s of fading
    // left.
    moveTo({0, 30}, 0.35s);
    co_await wait(0.36s);
    showTrayPicture();
    co_await wait(0.25s);
    handBack();
    fireman_zoom->show();
}

// The laser.

void FSurgery_laser::onHit(Collider& target) {
    target.disable();
    lock();
    parkUnder(target.node(), {-90, 240}, 0.3s);
    turnTo(215, 0.3s);
    target.node().part(kCutGuide).hide();
    start(&FSurgery_laser::LaserAni, Ref<Node>(target.node()));
}

Routine FSurgery_laser::LaserAni(Ref<Node> target) {
    co_await wait(0.31s);
    surgerySound().PlayLaserSound();
    if (Laser) Laser->show();
    auto& line = target->get<Image>();
    // From an empty line, 28 steps reach 0.98 and the 29th 1.015, so the cut is complete after
    // about 2.9 s.
    for (int fill = 1; fill <= kFills; ++fill) {
        line.setFill(line.fill() + kPerFill);
        co_await wait(0.1s);
    }
    surgerySound().StopLaserSound();
    if (Laser) Laser->hide();
    co_await wait(0.5s);
    finish(*target);
    backToTray({0, 22}, 0.35s);
    turnTo(0, 0.35s);
    co_await wait(0.36s);
    showTrayPicture();
    co_await wait(0.25s);
    handBack();
}

// The tweezer.

void F_Surgery_Tweezer::onStart() {
    FaceStepTool::onStart();
    tweezer_inposition = moving_tool->part(kTweezerGrip);
}

void F_Surgery_Tweezer::onHit(Collider& target) {
    target.disable();
    setOwnCollider(false);
    lock();
    parkUnder(target.node(), {-173, 10}, 0.1s);
    start(&F_Surgery_Tweezer::TweezerAnimation);
    target.node().part(kTweezerMark).hide();
    surgerySound().PlayTweezerHoldingGerms();
}

Routine F_Surgery_Tweezer::TweezerAnimation() {
    co_await wait(0.11s);
    // Asked for before the patch changes parent, because afterwards parent() would give the
    // tweezer.
    finish(*damaged_tissue->parent());
    // Behind the tweezer's pictures, in its grip.
    damaged_tissue->setParent(node());
    damaged_tissue->setSiblingIndex(0);
    moving_tool->get<Image>().disable();
    tweezer_inposition->get<Image>().enable();
    laser_cut->hide();
    damaged_tissue->show();
    tissue_underneath->show();
    node().setParent(*bottom_tray);
    co_await wait(0.5s);
    // Away out of sight with the patch.
    moveTo({10, -500}, 0.4s);
    co_await wait(0.5s);
    // Patch and gripping tweezer are hidden while away, so only the tray picture comes back with
    // the next move.
    damaged_tissue->hide();
    moving_tool->hide();
    trayPicture().enable();
    moveTo({0, 0}, 0.3s);
    co_await wait(0.5s);
    handBack();
}

} // namespace game::Kelvora
