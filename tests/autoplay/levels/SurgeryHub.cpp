#include "autoplay/Steps.h"
#include "game/surgery/frame/OperationEnd.h"

namespace autoplay {
namespace {

/// The Play button of the open card that a finger reaches: the arriving patient's, or one reopened from the side bar
/// for a replay. A closed card stays in the scene, shrunk to nothing.
Spot openCardsPlay() {
    return {[]() -> Node* {
        for (int patient = game::Kelvora::kHubPatients - 1; patient >= 0; --patient) {
            Node* card = findNode(fmt::format("Card{}", patient));
            if (!card) continue;
            Node& play = card->descendant("PlayCard");
            if (Spot{[&play] { return &play; }}.isTouchable()) return &play;
        }
        return nullptr;
    }};
}

/// A card may be closed again before its Play is pressed: then the arriving patient is tapped once more.
Spot playOrPatient() {
    return {[] {
        Node* play = openCardsPlay().node();
        return play ? play : findNode("Strecher");
    }};
}

bool hasArrived() { return findNode("Strecher") && findNode("Strecher")->scale.x > 0.9F; }

/// The card that is open, if any.
Spot openCard() {
    return {[]() -> Node* {
        Node* play = openCardsPlay().node();
        return play ? play->parent() : nullptr;
    }};
}

std::vector<Step> hub() {
    // The ambulance's arrival and the card that it brings are the hub's show: no banner may hide them.
    const std::vector<Spot> show{at("Ambulance"), openCard()};
    return {
        {"patient", tap(at("Strecher")), touchable(openCardsPlay()), hasArrived, show},
        {"play", tap(playOrPatient()), sceneEnds(), {}, show},
    };
}

std::vector<Step> loading() { return {{"loading", watch(), sceneEnds()}}; }

const SceneSteps kHub{"SurgeryHub", hub};
const SceneSteps kLoading{"LoadingScene", loading};

} // namespace
} // namespace autoplay
