#pragma once

#include "game/shell/hand/Hand.h"

namespace game {

/// An instrument in a ward tray. It is dragged out over the patient; if it meets its target it does its step, goes
/// home and arms the next tool, and if it is let go anywhere else it glides home to be taken again.
/// Its node carries the image that takes the touches and the trigger box.
class WardTool : public Script {
public:
    /// A tool let go off target is home in 0.3 s and can be taken again just after; back from its step, its tray
    /// picture shows as it arrives.
    static constexpr HandTiming kHand{.glide = 0.3s, .ease = Ease::Linear, .swap = 0.31s, .swapOnReturn = 0.3s};
    static constexpr Seconds kGlideTime = kHand.glide;

    Required<Image> toolRaycast{"toolRaycast"};
    /// The layer over the patient, where it lives while it is out of the tray.
    Required<Node> moveableParent{"moveableParent"};
    Required<Node> stationaryParent{"stationaryParent"};
    /// Its picture in the tray, and its picture in the hand.
    Required<Node> stationaryGO{"stationaryGO"};
    Required<Node> moveableGO{"moveableGO"};
    Vec2 stationartyPos{0, 0};
    /// The "take me" pulse, if it has one.
    Ref<ScaleTween> _tweenScaleOfTool;
    Ref<Node> hint;
    Ref<WardTool> nextTool;
    bool canMove = true;

    /// Arms it.
    virtual void canMoveEnable();
    virtual void ObjectBeginDrag();
    void ObjectDrag();
    virtual void ObjectEndDrag();

protected:
    void onStart() override { stationartyPos = node().position; }

    /// The hint that shows while it waits to be taken.
    virtual Ref<Node> waitingHint() const { return hint; }
    virtual void pickUp();
    /// After a miss.
    virtual void putBack();
    /// When it has come home after a miss.
    virtual void readyAgain();

    Collider& trigger() const { return node().get<Collider>(); }
    void showHint(bool shown) const;
    void showInHand(bool inHand) const;
    void setPulsing(bool pulsing) const;
    /// Where it glides when it is let go or brought home: its tray spot, unless a tool that waits somewhere between
    /// two uses says otherwise.
    virtual Vec2 home() const { return stationartyPos; }
    /// Home, without its boxes, in the parent that it has.
    void letGo() { hand_.letGo(grip()); }
    /// The hit: the tool leaves the finger, and neither it nor its target can hit again.
    void lockOnto(Collider& target);
    /// Back under the tray, keeping its place in the world, and home.
    void bringHome() { hand_.bringHome(grip(), *stationaryParent); }
    /// Back into the tray and to its small picture.
    Routine goHome();
    Routine nextTap();

private:
    /// The tool as its hand sees it: the two pictures are nodes of their own, and its trigger box goes with it.
    Grip grip() const;

    /// Its pictures are swapped back by its own routines, which end if the tool is hidden on the way.
    Hand hand_{*this, kHand};
    /// The finger that holds it now took it up. A drag that began while the tool could not move, or that went on
    /// after a hit, must not send it home once the tool is armed again.
    bool held_ = false;
};

} // namespace game
