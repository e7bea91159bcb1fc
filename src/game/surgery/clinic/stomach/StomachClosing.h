#pragma once

#include "game/surgery/clinic/stomach/StomachParts.h"
#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

class Stomach_HandTray;

/// The tweezer picks two things out, one at a time, and carries each to the hand tray that slides in for it.
class Stomach_Tweezer : public StepTool {
public:
    Required<Visual> tweezer_open{"tweezer_open"};
    bool isCollided = false;
    Ref<Stomach_HandTray> _tray;
    Ref<Node> forParticles;

    Routine TweezerBack();

private:
    void onStart() override;
    void onFrame() override;
    void checkParts() const override { checkTargetsTagged("TweezerCollideTag", {kTargetHint}); }
    void onTriggerEnter(Collider& other) override;
};

class Stomach_HandTray : public Script {
public:
    Required<Stomach_Tweezer> _tweezer{"_tweezer"};
    int tweezed = 0;

    void BringTray();

private:
    void onTriggerEnter(Collider& other) override;
    void TrayBack() { tween::moveToX(node(), 5, {.time = 0.5s, .ease = Ease::InBack}); }
    void EnableTweezer() { _tweezer->node().part(kInHand).get<Collider>().enable(); }
};

/// The glue, drawn along the wound's spots; after the last one the belly closes over.
class Stomach_Glue : public StepTool {
public:
    static constexpr int kSpots = 13;

    int total_glued = 0;
    Required<Visual> stomach_full{"stomach_full"};
    Required<Node> glue_colliders{"glue_colliders"};

private:
    void checkParts() const override {
        for (const auto& spot : glue_colliders->children()) spot->part(kGlueHint);
    }
    void onTriggerEnter(Collider& other) override;
    void StomachFadeIn();
};

/// The bandage, unrolled over the stitches.
class Stomach_Bandage : public StepTool {
public:
    Required<Node> bandage{"bandage"};

private:
    void checkParts() const override { checkTargetsNamed("BandageCollider", {kBandageHint}); }
    void onTriggerEnter(Collider& other) override;
    Routine BandageAnimation();
};

} // namespace game::Kelvora
