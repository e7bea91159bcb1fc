#pragma once

#include "game/surgery/frame/Retractor.h"
#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// The tray tool that lends out the two halves of a wound retractor, one after the other. It keeps its own picture.
class G1_D_Forcep : public RetractorTray {
public:
    static constexpr HandTiming kHand{.glide = UiStepTool::kReturnTime, .swap = 0.21s};

    G1_D_Forcep() : RetractorTray(kHand) {}

    Ref<Node> bottom_tray;
    Ref<Image> tray_img;
    /// The first half is in the wound, so the second is due.
    bool hasRightCollided = false;
    Ref<Node> hint_right;
    Ref<Node> hint_left;

    void BeginDrag();
    void Drag();
    void EndDrag();
    bool firstHalfIn() const override { return hasRightCollided; }
    void placeFirstHalf() override { hasRightCollided = true; }
    void ChangeImages() override;
    /// In its tray, armed, with the half that is due still in it: the first, once placed, stays in the wound.
    bool waitsInTray() const { return Kelvora::waitsInTray(node(), bottom_tray.get(), due().isShown()); }

private:
    void onStart() override;
    bool isArmed() const { return Kelvora::isArmed(node()); }
};

/// A retractor half. When the second half is in, the two spread the wound open; much later the closing routine
/// brings them together and slides them out.
class RetractorHalf : public RetractorHalfCore {
public:
    Ref<Node> tray_forcep;
    Ref<G1_D_Forcep> _forcep;
    /// The open wound, scaled open and shut along one axis.
    Required<Image> openwound_img{"openwound_img"};

    void StrecherBack() { start(&RetractorHalf::closing); }

protected:
    using RetractorHalfCore::RetractorHalfCore;

    void onStart() override;
    virtual Routine StrecherAnimation() = 0;
    virtual Routine closing() = 0;

private:
    RetractorTray& retractor() const override { return *_forcep; }
    void open() override { start(&RetractorHalf::StrecherAnimation); }
};

/// On each knee half; the knee wound opens sideways.
class G1_D_ForcepCollision : public RetractorHalf {
public:
    G1_D_ForcepCollision();

    Required<Node> f_left{"f_left"};
    Required<Node> f_right{"f_right"};
    Required<Image> mask_img{"mask_img"};
    Ref<ToolsManager_knee> _toolsManager;

private:
    void onStart() override;
    void unmarkTarget(Node& target) const override { unmark(target); }
    Routine StrecherAnimation() override;
    Routine closing() override;
    void spread(float halves, float wound) const;
};

class RibSugery_Manager;

/// On each rib half; the rib wound opens up and down, and then the view zooms in on the ribs.
class G2_D_ForcepCollision : public RetractorHalf {
public:
    G2_D_ForcepCollision();

    Required<Node> f_top{"f_top"};
    Required<Node> f_bottom{"f_bottom"};
    Ref<ToolsManager_2> _toolsManager;
    Ref<RibSugery_Manager> _surgeryManager;

private:
    void onStart() override;
    void unmarkTarget(Node& target) const override { target.part(kSiteMark).hide(); }
    Routine StrecherAnimation() override;
    Routine closing() override;
};

} // namespace game::Kelvora
