#pragma once

#include "game/ward/WardTool.h"

#include <array>

namespace game {

class GamePlay3Manager;
class maskCollideWithGerms;

/// What the three tools of the germ hunt share: each waits off screen until the magnifier finds its germ, and when it
/// has removed it goes home and slides away again.
class GermTool : public WardTool {
public:
    /// Where the tools wait, along their tray.
    static constexpr float kAwayX = 750;

    /// The removed-germ count of the hunt.
    static inline int remainingBacteria = 0;

    Required<maskCollideWithGerms> _maskCollideWithGerms{"_maskCollideWithGerms"};

protected:
    /// Its home is the scene's to set, since it waits away from it.
    void onStart() override {}
    /// Whether it takes this germ.
    virtual bool accepts(const std::string& germ) const = 0;
    /// It has been put down on the germ.
    virtual void beginStep(Collider& germ) = 0;
    /// Once it is home.
    virtual void afterLeaving() = 0;

    void placeAt(Vec2 spot, Seconds time) { tween::moveTo(node(), spot, {.time = time, .ease = Ease::Linear}); }
    void slideAway() { tween::moveToX(node(), kAwayX, {.time = kGlideTime, .ease = Ease::Linear}); }
    Routine leave();

private:
    void onTriggerEnter(Collider& other) override;

    static inline const ProcessState state{remainingBacteria};
};

/// Pours antiseptic on the pimple.
class AnticepticTool : public GermTool {
public:
    Required<Image> droppingImg{"droppingImg"};
    Required<Node> droppedImg{"droppedImg"};

private:
    bool accepts(const std::string& germ) const override { return germ == "pimple"; }
    void beginStep(Collider& germ) override;
    void afterLeaving() override;
    Routine pour(Node* pimple);
};

/// Zaps one bacterium at a time: the one that the magnifier found last.
class LaserTool : public GermTool {
public:
    int bacteriaCount = 0;
    Required<Node> laserLight{"laserLight"};
    /// 1 to 3.
    int currentBacteria = 0;
    bool laserAnimBool = false;

private:
    bool accepts(const std::string& germ) const override;
    void beginStep(Collider& germ) override;
    void afterLeaving() override;
    Routine zap(Node* bacterium);
    Routine blink();
};

/// Is put on the last germ and squeezed with a tap.
class DropperTool : public GermTool {
public:
    Required<Node> drop{"drop"};
    Required<Node> droppedImg{"droppedImg"};
    Required<Node> germ{"germ"};
    Required<Image> dropperImg{"dropperImg"};
    /// At rest, and squeezed.
    std::array<Picture, 2> dropperSprite;
    bool dropperDown = false;
    Required<Node> BloodParticleTesting{"BloodParticleTesting"};
    Required<GamePlay3Manager> _gameManager3{"_gameManager3"};
    Required<Node> DropperHint{"DropperHint"};
    /// The bulb of the dropper in the hand, which takes the tap once the dropper sits on its germ.
    Required<Image> tapArea{"tapArea"};

    void dropperPointerDown();

private:
    bool accepts(const std::string& germ) const override { return germ == "dropperGerm"; }
    void beginStep(Collider& germ) override;
    void afterLeaving() override;
    Routine armTap();
    Routine squeeze();
    Routine closeHunt();
};

} // namespace game
