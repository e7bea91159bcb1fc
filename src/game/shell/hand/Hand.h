#pragma once

#include "game/Prelude.h"
#include "game/shell/hand/HandParts.h"

#include <functional>
#include <span>

namespace game {

/// How a family's tools move in the hand: how the held part glides home, and how long after a release, or after the
/// start of the way home from a step, the picture in the hand gives way to the tray's. Each family sets its own.
struct HandTiming {
    Seconds glide;
    Ease ease = Ease::OutExpo;
    /// After a release off target.
    Seconds swap;
    /// After the start of the way home from a step.
    Seconds swapOnReturn = swap;
};

/// The picture that waits in the tray: a picture on the tool's own node, which must not hide the rest of it, or a
/// node of its own. A tool that keeps its own picture while it lends a part has none.
struct TrayPicture {
    Visual* picture = nullptr;
    Node* node = nullptr;

    void setShown(bool shown) const;
};

/// What the hand works on, taken from the tool's own fields at the moment it acts, so that scene data and steps
/// that change them are always heard.
struct Grip {
    /// Follows the finger and glides home.
    Node& held;
    /// Shown while it is held.
    Node& inHand;
    /// When set, only this picture of `inHand` is switched: a part that stays on its target between two uses keeps
    /// its node shown there.
    Visual* inHandPicture = nullptr;
    TrayPicture inTray{};
    /// The return pose, in the tray's units.
    Vec2 home{0, 0};
    std::optional<float> homeAngle{};
    /// The space of that angle: a tool that ends its step turned under a turned target may be set upright on the
    /// screen.
    Space turnSpace = Space::Local;
    /// Shown while it is held.
    std::span<const Ref<Node>> hints{};
    /// On while it is held: the boxes that find the target.
    std::span<const Ref<Collider>> colliders{};
    Collider* trigger = nullptr;
};

/// The hand that every tool family shares: take a tool up out of its tray, let it follow the finger, glide it home
/// and swap its pictures back, switching its hints and boxes on the way. It holds no parts of its own, only the
/// family's timing and the owner's swap, which runs as the owner's own `ChangeImages` so that the owner can ask for,
/// cancel and override it by that name.
class Hand {
public:
    template <class Owner>
    Hand(Owner& owner, void (Owner::*swap)(), HandTiming timing)
        : owner_(owner), swapKey_(swap), swap_([&owner, swap] { (owner.*swap)(); }), timing_(timing) {}
    /// For a tool that swaps its pictures back in routines of its own, as long after as `timing` says.
    Hand(Script& owner, HandTiming timing) : owner_(owner), timing_(timing) {}

    const HandTiming& timing() const { return timing_; }

    /// Out of the tray and into the hand. A swap still pending from the last release would hide it there.
    void take(const Grip& grip);
    /// To the finger, with no grab offset: its pivot sits under it.
    static void follow(Node& held);
    /// Let go off target: home, with its hints and boxes off, and the pictures swapped back on the way.
    void letGo(const Grip& grip);
    /// After a step: back under `tray`, keeping its place in the world, and home.
    void bringHome(const Grip& grip, Node& tray) { bringHome(grip, tray, timing_); }
    /// The same on a way home of the step's own, which gives its glide and when its pictures swap.
    void bringHome(const Grip& grip, Node& tray, const HandTiming& way);
    void glideHome(const Grip& grip) const { glide(grip, timing_); }
    /// The tray picture back, the one in the hand away.
    static void swapBack(const Grip& grip);
    static void showHints(std::span<const Ref<Node>> hints, bool shown);
    static void switchColliders(std::span<const Ref<Collider>> colliders, bool on);

    /// Asks for the owner's swap, after a release or after `delay`.
    void swapLater() { swapLater(timing_.swap); }
    void swapLater(Seconds delay);
    void cancelSwap();
    bool swapPending() const;

private:
    static void glide(const Grip& grip, const HandTiming& way);
    static void showInHand(const Grip& grip, bool shown);
    static void switchBoxes(const Grip& grip, bool on);

    Script& owner_;
    MethodKey swapKey_{};
    std::function<void()> swap_{};
    HandTiming timing_;
};

} // namespace game
