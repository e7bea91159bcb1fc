/*
 * Walks the scene from its root and looks up the given parts on every node that a tag or name
 * picks out.
 */
#include "game/surgery/frame/TargetParts.h"

namespace game::Kelvora {
namespace {

template <class Recognised>
void checkTargets(Recognised&& recognised, std::initializer_list<Part> parts) {
    world().tree.sceneRoot().visitAll([&](const Node& node) {
        // The result of part() is dropped, because the lookup itself is the check.
        if (recognised(node))
            for (const Part& part : parts) node.part(part);
    });
}

} // namespace

void checkTargetsTagged(std::string_view tag, std::initializer_list<Part> parts) {
    checkTargets([tag](const Node& node) { return node.tag == tag; }, parts);
}

void checkTargetsNamed(std::string_view name, std::initializer_list<Part> parts) {
    checkTargets([name](const Node& node) { return node.name() == name; }, parts);
}

} // namespace game::Kelvora
