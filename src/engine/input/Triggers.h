#pragma once

#include "engine/input/Collider.h"

namespace engine {

class Script;

/// Finds the trigger boxes that overlap, and tells the scripts on both nodes and on the nearest body above each.
/// Boxes of one body don't meet each other.
class Triggers {
public:
    void detect(const std::vector<Collider*>& colliders);

private:
    struct Side {
        Ref<Collider> box;
        int activation;

        bool holds() const { return box && box->isLive() && box->activation() == activation; }
        bool operator==(const Side& other) const {
            return box.get() == other.box.get() && activation == other.activation;
        }
    };

    struct Contact {
        Side first;
        Side second;

        bool operator==(const Contact& other) const {
            return (first == other.first && second == other.second) || (first == other.second && second == other.first);
        }
    };

    using Hook = void (Script::*)(Collider&);

    static std::vector<Contact> findContacts(const std::vector<Collider*>& colliders);
    static void report(const Contact& contact, Hook hook, bool onlyWhileOn);

    std::vector<Contact> contacts_;
};

} // namespace engine
