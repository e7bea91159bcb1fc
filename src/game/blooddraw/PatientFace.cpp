/*
 * Shows and hides the pain and smile pictures; cheering cuts short a wince that is still waiting
 * to end.
 */
#include "game/blooddraw/PatientFace.h"

namespace game {

void PatientFace::react(void (PatientFace::*reaction)()) {
    if (Node* face = findNode(kName)) (face->get<PatientFace>().*reaction)();
}

void PatientFace::cheer() {
    stopRoutines();
    pain->hide();
    smile->show();
}

Routine PatientFace::winceAWhile() {
    pain->show();
    co_await wait(kWinceTime);
    pain->hide();
}

} // namespace game
