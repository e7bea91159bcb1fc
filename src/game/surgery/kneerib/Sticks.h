#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

class G1_D_ForcepCollision;

/// The knee's retractor stick. Placed in the wound, one drag of it pushes the tissue aside; after the syringe a
/// second drag puts the tissue back, and the stick leaves to let the retractor close.
class G1_D_Stick : public UiStepTool {
public:
    static constexpr Vec2 kPlaced{-30, 130};
    /// Where the first pass pushes it, with the tissue.
    static constexpr Vec2 kPushedOut{-165, kPlaced.y};

    G1_D_Stick();

    /// The stick as it stands in the wound, which takes the drags of both passes.
    Ref<Node> stick_inpos;
    Required<Node> tissue{"tissue"};
    bool isTissueRemoved = false;
    Ref<G1_D_ForcepCollision> _forceps;
    /// The drag hint on the placed stick, for both passes: the syringe turns it round and shows it again.
    Ref<Node> pressHint;

    void JhilriDrag();

private:
    void onStart() override;
    void checkParts() const override { node().part(kInHand).part(kStickPlaced); }
    void onHit(Collider& target) override;
    void push(Vec2 stickTo, Vec2 tissueTo) const;
};

/// The rib's retractor stick. It is placed on one tissue at a time; a drag of the placed stick moves that tissue, and
/// the stick goes back to the tray. The tray serves it twice: to take both tissues out, and to put them back.
class G2_D_Stick : public UiStepTool {
public:
    G2_D_Stick();

    /// The placed stick, which carries the drag.
    Required<Node> stick_inpos{"stick_inpos"};
    Ref<Node> hint_1;
    Ref<Node> hint_top;
    Ref<Node> hint_bottom;
    bool tissueRemoved = false;
    Ref<Node> dragHint;

    void StickBack();
    void ChangeImages() override;

private:
    void onStart() override;
    std::vector<Ref<Node>> pressHints() const override;
    void onPress() override;
    void onHit(Collider& target) override;
};

class G2_D_ForcepCollision;
class RibSugery_Manager;

/// The placed rib stick: it moves the tissue under it, and hands over once both tissues of a pass have moved.
class G2_D_StickAnimation : public Script {
public:
    Required<Node> tissue_upper{"tissue_upper"};
    Required<Node> tissue_lower{"tissue_lower"};
    /// The stick's tray object.
    Required<Node> stick_parent{"stick_parent"};
    bool isTopRemoved = false;
    bool isBottomRemoved = false;
    bool isBottomBack = false;
    bool isTopBack = false;
    Ref<G2_D_Stick> _stickScript;
    Ref<ToolsManager_2> _toolsManager;
    Ref<G2_D_ForcepCollision> _forcep;
    Ref<RibSugery_Manager> _surgeryManager;
    /// The second pass's targets, shown once both tissues are out.
    Required<Node> tissueBackColls{"tissueBackColls"};
    Ref<Image> hint;
    Ref<Node> coll;

    void StickDrag();
    void CheckTissueRemove();
    void CheckTissueBack();

private:
    void onStart() override;
    /// The stick, back in the tray, can be taken to the other tissue.
    void rearmStick() const;
};

} // namespace game::Kelvora
