#pragma once

#include "game/blooddraw/BloodDrawMenu.h"
#include "game/shell/popups/Exit.h"

#include <array>

namespace game {

/// The one controller of the blood-draw scenes. It moves the instruments out of their trays, turns drags of the
/// plunger and taps on the belt, the hand and the syringe into steps, frees the swab tray and changes scenes.
/// Every rule is keyed by the names of the scene's objects, so a rule whose objects a scene lacks never fires there.
class TouchTools : public BloodDrawMenu {
public:
    /// The trays bump one at a time: one let go while another still swells goes back to its picture without one.
    TouchTools() { guardsBumps = true; }

    Ref<Node> imageToMove;
    /// The blood-test view of the lab.
    Ref<Node> BloodParticleTesting;
    /// Covers the screen, and uncovers it when the scene starts. Its end loads the next scene.
    Required<AlphaTween> FadeObj{"FadeObj"};
    /// The first tray, which pulses from the start.
    Required<Node> Tool1{"Tool1"};
    /// The syringe of the lab and of the injection, which the plunger drags move.
    Ref<Node> movingInjectionGp1;
    Vec2 lastTouchPosition{0, 0};
    Ref<Exit> exit;
    int GamePlayNo = 0;
    /// Set in the first scene of the run, which starts with every step flag clear.
    bool startsRun = false;

    void BeginDrag(const Ref<Node>& image);
    void Drag(const Ref<Node>& image);
    void EndDrag(const Ref<Node>& image);
    void injectionFillingDrag(const Ref<Node>& image);
    void injectionFillingDrag2(const Ref<Node>& image);

    void beltStretchFunction(const Ref<Node>& image);
    void HandPressFunction(const Ref<Node>& image);
    void beltShrinkFunction(const Ref<Node>& image);
    void SyrengeMoveOut(const Ref<Node>& image);

    void CallGamePlay2() { fadeTowards(2); }
    void CallGamePlay3() { fadeTowards(3); }
    void CallGamePlay4();
    void CallGamePlay5() { fadeTowards(5); }
    void LoadScene();
    void GetEnd() { world().scenes.load("FinalScreen_BD"); }
    void BloodParticleScene() { BloodParticleTesting->show(); }
    void BackButtonTestingScene();
    void HomeButton();

private:
    void onStart() override;
    void fadeTowards(int scene);

    Routine DisableImage(Ref<Node> obj);
    Routine NextGamePlay();
    Routine HandPressAnimation(Ref<Node> obj);
    Routine ReverseHandAnimation(Ref<Node> obj);
    /// The first after 0.5 s, the others 0.2 s apart.
    Routine playHandFrames(Ref<Node> obj, std::array<int, 4> frames);
    void showHandFrame(Node& obj, int frame) const;

    /// One step of a plunger drag: how far the finger went up since the last one.
    float fingerRise() const;
    /// Something that stays where it is let go, let go where no finger can take it up again (past the edge of the
    /// screen, under a banner or a button), glides back to where it was taken up.
    void keepWithinReach(Node& thing) const;

    Vec2 takenUpAt_{0, 0};
};

} // namespace game
