#pragma once

#include "game/blooddraw/BloodDrawScript.h"

namespace game {

/// A drop target of the blood-draw run. When an instrument enters it, the pair of names picks the step: the tray is
/// locked, the instrument snaps into place, the step plays, and then either a tap step follows or the instrument goes
/// home and frees the next tray.
class CollisionCheck : public BloodDrawScript {
public:
    int BpValue = 0;
    bool sthethAnim1 = false;
    bool sthethAnim2 = false;
    /// The patient's smile, in the check-up.
    Ref<Node> smile;

    /// The return of an instrument after its step, and the hand-over to the next one.
    Routine MoveBack(Ref<Node> obj);

private:
    struct Step;
    static const std::vector<Step>& steps();

    void onTriggerEnter(Collider& other) override;

    void placeBelt(Node& belt);
    void rubSwab(Node& swab);
    void insertSyringe(Node& syringe);
    void attachBottle(Node& bottle);
    void bagBottle(Node& bottle);
    void fitMask(Node& mask);
    void fitCuff(Node& cuff);
    void takeTemperature(Node& thermometer);
    void listenToHeart(Node& stethoscope);
    void dipInStandBottle(Node& tip);
    void dripOnSlide(Node& tip);
    void analyseSlide(Node& blood);
    void dipInMedicine(Node& tip);
    void injectInArm(Node& tip);
    /// What the two dips into a bottle share.
    void dip(Node& syringe, Vec2 hintFrom, Vec2 hintTo, Vec2 riseTo);

    void removeCollider() { node().get<Collider>().remove(); }
    void disableCollider() { node().get<Collider>().disable(); }
    void showSmile(bool shown) const { smile->setShown(shown); }
    static void playStars() { getNode("StarParticles").get<Particles>().play(); }
    static void placeStars(Vec2 at) { getNode("StarParticles").position = at; }

    void bpTextAnimation();
    void SthehAnimRepeat();
    void HeartAnim();

    Routine SyrengeAnimFinish();
    Routine BloodBottleAnimation(Ref<Node> obj);
    Routine bottleMoveToBag(Ref<Node> obj);
    Routine scaleTemperatureBar(Ref<Node> obj);
    Routine SthethAnimation(Ref<Node> obj);
    /// The syringe, turned into its bottle, rises until its needle is in, and the plunger may be pulled.
    Routine raiseSyringe(Ref<Node> obj, int siblingIndex, float y);
    Routine InjectionAnimationDestroy(Ref<Node> obj);
    Routine InjectionAnimationDestroy2(Ref<Node> obj);
    Routine CallBloodTestingScene();

    // The returns, one to an instrument.
    Routine swabHome(Ref<Node> obj, std::string_view tray);
    Routine swabBack(Ref<Node> obj);
    Routine secondSwabBack(Ref<Node> obj);
    Routine maskBack(Ref<Node> obj);
    Routine cuffBack(Ref<Node> obj);
    Routine thermometerBack(Ref<Node> obj);
    Routine stethoscopeBack(Ref<Node> obj);
    static void flyHome(Node& obj, Vec2 home);
    /// The instrument's picture gives way to its tray's.
    void swapTo(Node& obj, std::string_view tray);
};

} // namespace game
