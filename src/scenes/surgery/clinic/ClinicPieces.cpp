#include "scenes/surgery/clinic/ClinicPieces.h"

#include "game/surgery/clinic/stomach/StomachClosing.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Motion.h"

namespace scenes {
namespace {

/// Where the hand tray waits, out of sight to the right, until the tweezer holds something.
constexpr float kHandTrayOut = 5;
constexpr Vec2 kHandTrayBox{2.8F, 1.2F};
constexpr std::array<Vec2, 2> kLyingAt{{{-0.4F, 0.2F}, {0.4F, 0.2F}}};

} // namespace

Node& addGlowHint(Node& target, float size, int order) {
    // By default above the close-up's backdrop and beneath the thing that it marks.
    Node& glow = clinicArt.add(target, "glow", {0, 0}, order, "Hint").node();
    glow.setScale(size);
    pulse(glow, 1.15F, 0.6s);
    glow.hide();
    return glow;
}

Node& addDotHint(Node& spot, Vec2 at, int order) {
    Node& dot = clinicArt.add(spot, "dot", at, order, "Dot").node();
    pulse(dot, 1.2F, 0.5s);
    return dot;
}

void addRubHints(Kelvora::TrayDrag& cotton, const std::vector<Collider*>& spots) {
    for (Collider* spot : spots)
        cotton.hints.emplace_back(addRidingHint(spot->node(), {0, 0}, spot->node().name() + "Rub",
                                                [](Node& canvas, std::string name) -> Node& {
                                                    return addRubHint(canvas, {0, 0}, std::move(name));
                                                }));
}

void addHeldMarks(std::vector<Ref<Node>>& hints, const std::vector<Collider*>& targets, HeldMark look) {
    for (Collider* target : targets) {
        if (look == HeldMark::Ring) {
            hints.emplace_back(addTargetRing(*target));
            continue;
        }
        Node& mark = target->node().addChild(target->node().name() + "Held", target->offset);
        mark.hide();
        addDotHint(mark, {0, 0}, kHintOrder);
        hints.emplace_back(addTargetMark(mark, *target));
    }
}

Kelvora::WaitingHint& addGlowTurn(OperationRoom& room, Node& tool, Node& glow, Collider& target) {
    const Ref<Collider> box = target;
    return addTurnHint(room, tool, glow, [box] { return box->isEnabled(); });
}

Node& addHandTray(OperationRoom& room, Node& parent, Node& tweezer, const TweezedPair& pair) {
    // The stomach's sheet draws the nurse's arm whole, to past the edge of the widest screen.
    const Sheet stomachArt{"surgery/stomach/"};
    Node& tray = stomachArt.add(parent, "nurse_dish", {kHandTrayOut, pair.trayAt.y}, kToolOrder, "HandTray").node();
    auto& drop = tray.add<Collider>(kHandTrayBox);
    drop.disable();
    for (std::size_t i = 0; i < pair.lying.size(); ++i)
        addSprite(tray, {.art = pair.lying.at(i), .at = kLyingAt.at(i), .order = kToolOrder + 1}).node().hide();
    tray.add<Kelvora::Stomach_HandTray>()._tweezer = tweezer.get<Kelvora::Stomach_Tweezer>();
    // It breathes while it waits for what the tweezer holds.
    pulse(tray, 1.05F, 0.5s);
    const Ref<Collider> waiting = drop;
    for (Collider* thing : pair.things) {
        const Ref<Collider> box = *thing;
        addTurnHint(
            room, tweezer, thing->node().part(Kelvora::kTargetHint),
            [box, waiting] { return box->isEnabled() && !waiting->isEnabled(); }, true);
    }
    return tray;
}

} // namespace scenes
