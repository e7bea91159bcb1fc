/*
 * Builds the consent dialog, the ad networks behind one AdsController, the promotion panel and the
 * reminder, and links their scripts. The dialog is made first, because the controller is given its
 * node. Within the ads, one MainThreadQueue is made before the networks and shared by them; the
 * promotion has a queue of its own. The network nodes start hidden, and the controller holds these
 * nodes as well as scripts on them, so it can wake a network by showing its node.
 */
#include "scenes/services/Services.h"

#include "game/services/AdsController.h"
#include "game/services/ConsentScript.h"
#include "game/services/CrossPromotion.h"
#include "game/services/LOcalNotification.h"
#include "game/services/PrimaryNetworkAds.h"
#include "game/services/SecondaryNetwork.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/state/Addresses.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"

namespace scenes {
namespace {

constexpr const char* kGameId = "4207316";
constexpr int kReloadBudget = 3;

/// The units of one format at the first network, best paying first.
std::vector<std::string> unitIds(const std::string& format) {
    // For the format "banner" the ids end in banner/high, banner/medium and banner/any. The order
    // matters, as the best paying unit has to come first.
    return {"sunny-hospital/" + format + "/high", "sunny-hospital/" + format + "/medium",
            "sunny-hospital/" + format + "/any"};
}

PrimaryNetworkAds& addPrimaryNetwork(Node& ads, MainThreadQueue& queue) {
    auto& network = addHidden(ads, "PrimaryNetworkObject").add<PrimaryNetworkAds>();
    network.banner.ids = unitIds("banner");
    network.bigBanner.ids = unitIds("big-banner");
    network.interstitial.ids = unitIds("interstitial");
    network.rewarded.ids = unitIds("rewarded");
    // In the unit ids this format goes by "return", unlike the field's name.
    network.appOpen.ids = unitIds("return");
    network.testDevices = {"EMULATOR", "sunny-test-tablet"};
    network.keyword = "kids health";
    network.mainThread = queue;
    return network;
}

// Serves any script type that has a MaxFail and a mainThread. The caller names the type, since it
// cannot be worked out from the arguments.
template <class Placement>
Placement& addPlacement(Node& node, MainThreadQueue& queue) {
    auto& placement = node.add<Placement>();
    placement.MaxFail = kReloadBudget;
    placement.mainThread = queue;
    return placement;
}

void addSecondaryNetwork(Node& ads, AdsController& facade, MainThreadQueue& queue) {
    Node& node = addHidden(ads, "SecondaryNetworkObject");
    auto& initializer = node.add<SecondaryNetworkInitializer>();
    initializer._androidGameId = kGameId;
    initializer.mainThread = queue;
    facade.secondaryInterstitial = addPlacement<SecondaryInterstitial>(node, queue);
    facade.secondaryRewarded = addPlacement<SecondaryRewarded>(node, queue);
    // The banner gets the queue but no reload budget, and no pointer to it is handed to the
    // controller here.
    node.add<SecondaryBanner>().mainThread = queue;
}

/// A button of these services that clicks. The sound controller is looked up at the tap, as it wakes with the
/// splash itself.
Button& addServiceButton(Node& parent, Script& owner, const ButtonLook& look) {
    // The sound is registered first, and the callers chain their own handler after it. While there
    // is no sound controller the tap is merely silent, and the caller's handler is still
    // registered.
    return addButton(parent, look).onClick(owner, [] {
        if (SoundController::_instance) wardSound().PlayButtonTapSound();
    });
}

/// The question for the grown-ups, before any ad network starts. It sits clear of both banners. The small buttons
/// read the privacy page and put the question off until the next launch.
Node& addConsentDialog(Node& root) {
    Node& canvas = Canvas::create(root, "ConsentCanvas", kServicesLayer);
    // The script sits on the canvas, which is shown, and not on the dialog, which starts hidden.
    // On the dialog it could not wake until something else had opened it.
    auto& consent = canvas.add<ConsentScript>();
    consent.PrivacyPolicy = addresses().privacyPage;
    const Popup dialog =
        addPopup(canvas, {.name = "ConsentDialog", .title = "Hello, grown-ups!", .keepsWhatLiesUnder = true});
    consent.dialog = dialog.root;
    // Placed by hand and not through the popup's picture: at 140 instead of 50, and at 0.6 of its
    // size, it leaves room for the question below.
    addImage(dialog.panel, {.art = "ui/popup/waving_teddy", .at = {0, 140}, .scale = 0.6F});
    addText(dialog.panel, {.text = "May our ads be picked for you? You can say no and play just the same.",
                           .at = {0, -10},
                           .size = 34,
                           .width = 500});
    addServiceButton(dialog.panel, consent,
                     {.name = "ConsentNo", .icon = "close", .base = "big_red", .at = kPopupLeftButton})
        .onClick(consent, &ConsentScript::No);
    addServiceButton(dialog.panel, consent,
                     {.name = "ConsentYes", .icon = "tick", .base = "big_green", .at = kPopupRightButton})
        .onClick(consent, &ConsentScript::Yes);
    addServiceButton(dialog.panel, consent,
                     {.name = "ConsentPrivacy", .icon = "privacy", .base = "small_blue", .at = {-205, 165}})
        .onClick(consent, &ConsentScript::openPrivacyPolicy);
    // This button calls Decline, while the red one calls No. They are separate answers, so keep
    // the two handlers apart.
    addServiceButton(dialog.panel, consent,
                     {.name = "ConsentLater", .icon = "back", .base = "small_yellow", .at = {205, 165}})
        .onClick(consent, &ConsentScript::Decline);
    return dialog.root;
}

void addAds(Node& root, Node& consent) {
    Node& ads = root.addChild("Ads");
    auto& facade = ads.add<AdsController>();
    auto& queue = addHidden(ads, "ThreadDispatcher").add<MainThreadQueue>();
    facade.ThreadDispatcher = queue.node();
    facade.Dispatcher = queue;
    // The controller gets the dialog's root, which is still hidden at this point.
    facade.Consent = consent;
    facade.primaryNetwork = addPrimaryNetwork(ads, queue);
    facade.PrimaryNetworkObject = facade.primaryNetwork->node();
    addSecondaryNetwork(ads, facade, queue);
    // The second network's scripts share one node, so the rewarded placement leads to it as well
    // as another would. This must follow addSecondaryNetwork, which sets that placement.
    facade.SecondaryNetworkObject = facade.secondaryRewarded->node();
}

/// Nothing in the game opens the panel; it is filled all the same.
void addPromotion(Node& root) {
    Node& canvas = Canvas::create(root, "PromotionCanvas", kServicesLayer);
    auto& promotion = canvas.add<CrossPromotion>();
    promotion.mainThread = canvas.add<MainThreadQueue>();
    promotion.url = addresses().feed;
    const Popup panel = addPopup(canvas, {.name = "PromotionPanel", .title = "More fun!", .keepsWhatLiesUnder = true});
    promotion.PromotionObj = panel.root;
    Image& picture = addImage(panel.panel, {.art = "ads/promo/waiting", .at = {0, 40}, .name = "PromotionPicture"});
    // A fixed frame of 440 by 330, so that a picture put in later through imgSprite need not have
    // the size of the waiting one.
    picture.size = Vec2{440, 330};
    promotion.imgSprite = picture;
    addServiceButton(panel.panel, promotion,
                     {.name = "PromotionClose", .icon = "close", .base = "big_red", .at = kPopupLeftButton})
        .onClick(promotion, &CrossPromotion::ClosePanel);
    addServiceButton(panel.panel, promotion,
                     {.name = "PromotionOpen", .icon = "play", .base = "big_green", .at = kPopupRightButton})
        .onClick(promotion, &CrossPromotion::OpenLink);
}

} // namespace

void addServices(Node& root) {
    addAds(root, addConsentDialog(root));
    addPromotion(root);
    root.addChild("Reminder").add<LOcalNotification>();
}

void addPromotionIcon(Node& parent, Vec2 at) {
    Button& button =
        addButton(parent, {.name = "PromotionIcon", .icon = "ads/promo/icon", .base = "small_blue", .at = at});
    // The script lives on the button's own node, so the button has to be made first and its click
    // registered afterwards.
    auto& icon = button.node().add<CrossPromoScript>();
    icon.enlargedScale = 1.25F;
    icon.anim = Ease::OutBack;
    button.onClick(icon, &CrossPromoScript::GoToLink);
}

} // namespace scenes
