/*
 * Compares the boxes that overlap now with those of the last call, and tells the scripts of both
 * sides what began, goes on or ended. Contacts are kept from call to call, each with the
 * activation counts of its boxes, so a box switched off and on in between ends its old contact and
 * enters a new one.
 */
#include "engine/input/Triggers.h"

#include "engine/script/Script.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct WorldBox {
    Collider* collider;
    const Node* body;
    Vec2 centre;
    /// From the centre to the middle of two neighbouring sides.
    Vec2 u;
    Vec2 v;
};

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Two boxes overlap unless a gap runs along one of their sides.
bool overlap(const WorldBox& a, const WorldBox& b) {
    // For two upright 2 by 2 boxes with centres 3 apart along x, the side (0, 1) gives a reach of
    // 1 + 1 = 2, less than 3, so there is a gap. At 2 apart they touch, which counts as overlap.
    for (const Vec2 side : {a.u, a.v, b.u, b.v}) {
        float reach = 0;
        for (const Vec2 half : {a.u, a.v, b.u, b.v}) reach += std::abs(cross(side, half));
        if (std::abs(cross(side, b.centre - a.centre)) > reach) return false;
    }
    return true;
}

// The node itself may be the body; null if neither it nor an ancestor is one.
Node* bodyOf(Node& node) {
    Node* body = &node;
    while (body && !body->isBody) body = body->parent();
    return body;
}

std::vector<Script*> listenersOf(Node& node) {
    std::vector<Script*> scripts;
    const auto addFrom = [&scripts](const Node& owner) {
        for (const auto& component : owner.components())
            if (auto* script = dynamic_cast<Script*>(component.get())) scripts.push_back(script);
    };
    addFrom(node);
    // A node that is its own body is skipped here, or its scripts would hear of each contact
    // twice.
    if (const Node* body = bodyOf(node); body && body != &node) addFrom(*body);
    return scripts;
}

} // namespace

std::vector<Triggers::Contact> Triggers::findContacts(const std::vector<Collider*>& colliders) {
    std::vector<WorldBox> boxes;
    for (Collider* collider : colliders) {
        Node& node = collider->node();
        const Affine toWorld = node.toWorld();
        if (isCollapsed(toWorld)) continue;
        const Node* body = bodyOf(node);
        // Without a body the node stands in for one, so that two boxes on the same node still
        // don't meet.
        boxes.push_back({collider, body ? body : &node, transformPoint(toWorld, collider->offset),
                         Vec2(toWorld[0]) * collider->size.x / 2.F, Vec2(toWorld[1]) * collider->size.y / 2.F});
    }
    std::vector<Contact> contacts;
    for (auto a = boxes.begin(); a != boxes.end(); ++a)
        for (auto b = a + 1; b != boxes.end(); ++b)
            if (a->body != b->body && overlap(*a, *b))
                contacts.push_back(
                    {{a->collider, a->collider->activation()}, {b->collider, b->collider->activation()}});
    return contacts;
}

void Triggers::report(const Contact& contact, Hook hook, bool onlyWhileOn) {
    // A contact that has lost one of its boxes altogether is dropped without a call, even to the
    // side that remains.
    if (!contact.first.box || !contact.second.box) return;
    const auto tell = [&](Collider& own, Collider& other) {
        for (Script* script : listenersOf(own.node()))
            script->deliver([&] {
                // Asked anew for each script, since the one before may have switched a box off.
                if (!onlyWhileOn || (contact.first.holds() && contact.second.holds())) (script->*hook)(other);
            });
    };
    tell(*contact.first.box, *contact.second.box);
    tell(*contact.second.box, *contact.first.box);
}

void Triggers::detect(const std::vector<Collider*>& colliders) {
    // The new list is in place before any script runs.
    const std::vector<Contact> before = std::exchange(contacts_, findContacts(colliders));
    const auto among = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::find(list, contact) != list.end();
    };
    // Endings come first and are told even for a box that is now off, which is often why the
    // contact ended.
    for (const Contact& contact : before)
        if (!among(contacts_, contact)) report(contact, &Script::onTriggerExit, false);
    for (const Contact& contact : contacts_)
        report(contact, among(before, contact) ? &Script::onTriggerStay : &Script::onTriggerEnter, true);
}

} // namespace engine
