#pragma once

#include "game/ward/WardTool.h"
#include "game/ward/checkup/GamePlay1Manager.h"

#include <array>

namespace game {

/// What the five tools of the examination share: the eyes follow them, a ghost shows where they belong, and they
/// snap to a spot that depends on the patient.
class CheckUpTool : public WardTool {
public:
    /// Where the tool comes to rest on one patient.
    struct Snap {
        Vec2 position;
        float scale = 1;
        /// Where the finish particles go, if not where the scene put them.
        std::optional<Vec2> particles{};
        float angle = 0;
        Seconds scaleTime = 0.2s;
    };
    using SnapTable = std::array<Snap, 5>;

    Required<Node> hintBaby{"hintBaby"};
    /// The ghost.
    Required<Node> hintObject{"hintObject"};
    Required<Node> finishParticles{"finishParticles"};
    Required<GamePlay1Manager> _gameMangaer1{"_gameMangaer1"};

    std::string_view targetName() const { return traits_.target; }

    void canMoveEnable() override;
    void ObjectBeginDrag() override;
    void ObjectEndDrag() override;

protected:
    struct Traits {
        std::string_view target;
        Signal& dragStarted;
        Signal& dragEnded;
        const SnapTable& snaps;
    };

    explicit CheckUpTool(const Traits& traits) : traits_(traits) {}

    /// The tool has snapped to the patient.
    virtual void beginStep() = 0;
    /// After the hand-over.
    virtual void clearFace() { _gameMangaer1->DisableSmileAnim(); }

    void onStart() override;
    void pickUp() override;
    void putBack() override;

    static void resize(Node& what, float scale, Seconds time = 0.2s);
    void sparkle();
    /// Praise, sparkles, and the tool back to its own size.
    void celebrate();
    Routine MoveBack();

    int characterNum = 1;

private:
    Ref<Node> waitingHint() const override { return characterNum == 1 ? hintBaby : hint; }
    void onTriggerEnter(Collider& other) override;
    void positionSet() { snap(node()); }
    void HintObjectPositionSet() { snap(*hintObject); }
    void snap(Node& what);

    Traits traits_;
};

} // namespace game
