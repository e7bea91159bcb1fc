/*
 * Keeps the player's answer in the integers of MyUtils and stops the game clock while the question
 * is open. On start the stored answer decides whether the dialog shows; Yes, No and Decline all
 * end in close, which stores the choice and lets time run again.
 */
#include "game/services/ConsentScript.h"

#include "game/shell/state/MyUtils.h"

namespace game {

bool ConsentScript::showConsent() { return MyUtils::GetInt(kAnswered) == 0; }
bool ConsentScript::getuserconsent() { return MyUtils::GetInt(kConsented) != 0; }

void ConsentScript::onStart() {
    world().clock.timeScale = showConsent() ? 0 : 1;
    // The flag serves for one start: it is cleared, and the dialog is left as the scene has it.
    if (MyUtils::GetInt(kComingFromOtherScene) == 1) {
        MyUtils::SetInt(kComingFromOtherScene, 0);
        return;
    }
    dialog->setShown(showConsent());
    if (!showConsent()) log::debug("Consent Given as {}", MyUtils::GetInt(kConsented) == 1 ? "True" : "False");
    log::debug("the consent question is {}", showConsent() ? "open" : "answered");
}

void ConsentScript::onAppQuit() {
    if (MyUtils::GetInt(kComingFromOtherScene) == 1) MyUtils::SetInt(kComingFromOtherScene, 0);
}

void ConsentScript::close(std::optional<bool> answer) {
    dialog->hide();
    if (answer) MyUtils::SetInt(kAnswered, 1);
    // Decline brings no value: consent becomes false while kAnswered stays untouched.
    MyUtils::SetBool(kConsented, answer.value_or(false));
    world().clock.timeScale = 1;
    log::debug("consent: {}", MyUtils::GetInt(kConsented));
}

void ConsentScript::Yes() { close(true); }
void ConsentScript::No() { close(false); }
void ConsentScript::Decline() { close({}); }

// Reading the policy is no answer: the question stays open, and comes again at the next launch until it is answered.
void ConsentScript::openPrivacyPolicy() { world().host.links.open(PrivacyPolicy); }

} // namespace game
