#pragma once

#include "game/shell/hand/Hand.h"
#include "game/surgery/frame/StepTool.h"

#include <array>

namespace game::Kelvora {

/// What every two-half retractor shares, on sprites and on a canvas alike: the tray tool lends out its first half
/// until that half holds on its target, then its second. The half that is due is taken up, follows the finger and
/// glides home if it is let go off target, while the boxes that find the targets are on only in the hand.
class RetractorTray : public Script {
public:
    Vec2 returnPosition{0, 0};
    /// The first and the second half.
    Required<Node> forcep_right{"forcep_right"};
    Required<Node> forcep_left{"forcep_left"};
    std::vector<Ref<Collider>> movingCollider;

    /// The first half holds on its target.
    virtual bool firstHalfIn() const = 0;
    virtual void placeFirstHalf() = 0;
    virtual void ChangeImages();

protected:
    explicit RetractorTray(HandTiming timing) : hand_(*this, &RetractorTray::ChangeImages, timing) {}

    void onStart() override { Hand::switchColliders(movingCollider, false); }

    Node& due() const { return firstHalfIn() ? *forcep_left : *forcep_right; }
    /// The due half as the hand sees it: it is both what is held and the picture in the hand.
    Grip grip(std::span<const Ref<Node>> hints = {}, TrayPicture tray = {}) const;
    /// Takes the due half up, stopping a glide home that is still under way. Says whether there was one.
    bool takeHalf(const Grip& grip);
    void followWithHalf() const { Hand::follow(due()); }

    Hand hand_;
};

/// The script on each half of a retractor. A half takes only its own target; the second half's hold locks the tray
/// tool and starts the operation's own opening.
class RetractorHalfCore : public Script {
protected:
    /// A half's name, its target's, and where it holds there.
    struct Hold {
        std::string half;
        std::string target;
        Vec2 at;
    };
    struct Holds {
        std::array<Hold, 2> halves;
        std::optional<float> turn{};
        /// The half's scale once it holds, where it changes.
        std::optional<float> heldScale{};
    };

    explicit RetractorHalfCore(Holds holds) : holds_(std::move(holds)) {}

    virtual RetractorTray& retractor() const = 0;
    /// Switches off the target's mark, which the operation draws its own way.
    virtual void unmarkTarget(Node& target) const = 0;
    /// Just before the second half is parked.
    virtual void beforeSecondHold() {}
    virtual void open() = 0;

private:
    void onTriggerEnter(Collider& other) override;

    Holds holds_;
};

} // namespace game::Kelvora
