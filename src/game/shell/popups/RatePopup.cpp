/*
 * Slides the rating panel in and out along its vertical position. RateNow stores a flag that makes
 * later ShowRatePopup calls do nothing, opens the rate page and closes the panel through
 * RateLater.
 */
#include "game/shell/popups/RatePopup.h"

#include "game/shell/state/Addresses.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"

namespace game::Kelvora {

void RatePopup::ShowRatePopup() {
    if (!MyUtils::GetBool(MyConstants::RATECLICKED)) tween::moveToY(node(), 0, {.time = 0.7s, .ease = Ease::OutBack});
}

void RatePopup::RateNow() {
    MyUtils::SetBool(MyConstants::RATECLICKED, true);
    world().host.links.open(addresses().ratePage);
    RateLater();
}

void RatePopup::RateLater() { tween::moveToY(node(), kHiddenY, {.time = 0.7s, .ease = Ease::InBack}); }

} // namespace game::Kelvora
