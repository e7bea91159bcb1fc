#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// The hub's patients, in the order in which the ambulance brings them.
enum class HubPatient { Eye, Asthma, Face, Knee, Rib, Stomach, BloodCount, Throat };
inline constexpr int kHubPatients = 8;

/// How an operation was entered. The hub says so just before it loads one; the operation takes it over as it opens,
/// so that an operation started later from the level list is not mistaken for a hub visit.
struct OperationRoute {
    static inline bool cameFromHub = false;

    /// Reads and clears it.
    static bool takeHubVisit();

private:
    static inline const ProcessState state{cameFromHub};
};

/// The first completion of an operation sets its played flag and counts it among "LevelsPlayed", which stops at 12.
void recordOperationPlayed(const std::string& playedFlag);

/// "gameplay_no" read as the nearest patient that the hub has.
int storedHubPatient();

/// Stores the patient whom the ambulance brings next, unless it has come further already: a replay never sends it
/// back to an earlier patient, nor takes the later ones off the side bar.
void bringHubPatient(int next);

/// After an operation entered from the hub: the hub has been played, and it brings the patient after this one next,
/// or any patient once all eight have come.
void advanceHub(HubPatient finished);

/// The well-done panel of an operation that the hub started. The level list's unlocks are left alone, and the
/// button leads back to the hub through the loading scene, with a full timer for the next patient.
class OperationWellDone : public Script {
public:
    static constexpr const char* kLoadingScene = "LoadingScene";

    HubPatient patient = HubPatient::Eye;
    Required<Node> LoadingGO{"LoadingGO"};

    void DoneClick();

private:
    void loadNext() { world().scenes.load(kLoadingScene); }

    bool clicked_ = false;
};

} // namespace game::Kelvora
