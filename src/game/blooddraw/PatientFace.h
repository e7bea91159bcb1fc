#pragma once

#include "game/Prelude.h"

namespace game {

/// The patient's face beside the arm in the blood draw and the injection: worried until the needle goes in, wincing
/// for a moment when it does, and smiling once it is out.
class PatientFace : public Script {
public:
    static constexpr const char* kName = "PatientFace";
    static constexpr Seconds kWinceTime = 2.5s;

    Ref<Node> pain;
    Ref<Node> smile;

    /// On the face of the scene, where it has one.
    static void react(void (PatientFace::*reaction)());

    void wince() { start(&PatientFace::winceAWhile); }
    void cheer();

private:
    Routine winceAWhile();
};

} // namespace game
