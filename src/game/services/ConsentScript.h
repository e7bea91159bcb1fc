#pragma once

#include "game/Prelude.h"

namespace game {

/// Asks once, before any ad network starts, whether ads may be picked for the player. The game stands still while
/// the question is open.
class ConsentScript : public Script {
public:
    static constexpr const char* kAnswered = "showConsent";
    static constexpr const char* kConsented = "setConsent";
    static constexpr const char* kComingFromOtherScene = "Coming_From_OtherScene";

    std::string PrivacyPolicy;
    Required<Node> dialog{"dialog"};

    void Yes();
    void No();
    /// Closes the question without an answer, so that it comes again at the next launch.
    void Decline();
    void openPrivacyPolicy();
    void ShowConsentDialog() { dialog->show(); }

    /// The question has not been answered yet.
    static bool showConsent();
    static bool getuserconsent();

private:
    void onStart() override;
    void onAppQuit() override;
    void close(std::optional<bool> answer);
};

} // namespace game
