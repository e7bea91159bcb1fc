/*
 * Fetches the promotion feed, picks an app and one of its pictures at random, and puts the picture
 * into the panel. The path runs from StartPromotion through LoadXML, readFeed and LoadRandomPromo
 * to DownloadImage, and the web's answers are posted to the main thread before they touch the
 * game. Closing the panel calls StartPromotion again, which then skips the feed and picks anew
 * from the kept list. The pulsing icon works apart from all this.
 */
#include "game/services/CrossPromotion.h"

#include "game/shell/state/Addresses.h"

namespace game {
namespace {

// The shifts give bytes: 256 << 10 is 262,144, and 4 << 20 for a picture is 4,194,304.
constexpr std::size_t kMostFeedBytes = 256 << 10;
constexpr std::size_t kMostPictureBytes = 4 << 20;
constexpr Seconds kFeedTimeLimit = 10s;
constexpr Seconds kPictureTimeLimit = 20s;
constexpr Seconds kPanelDelay = 2s;
constexpr Seconds kPulseStep = 0.15s;
constexpr int kSeeds = 1 << 30;

WebRequests& web() { return world().host.services.web; }

} // namespace

void CrossPromotion::onCreate() {
    if (_instance) return remove();
    _instance = this;
    node().keepAcrossScenes();
    // Exactly one number is drawn from the game's chance, however many picks follow.
    picker_ = std::make_unique<Chance>(static_cast<std::uint32_t>(world().chance.below(0, kSeeds)));
}

void CrossPromotion::StartPromotion() {
    // Only the first call fetches. If the feed fails or is not enabled, ISCROSSPROMO stays false
    // and later calls do nothing.
    if (ISFIRSTTIME) return LoadXML();
    if (ISCROSSPROMO) LoadRandomPromo();
}

void CrossPromotion::LoadXML() {
    ISFIRSTTIME = false;
    ISCROSSPROMO = false;
    if (url.empty()) return;
    // The feed is read on the web's own thread too, so that a big one costs the game no frame.
    web().fetch({.url = url, .post = true, .mostBytes = kMostFeedBytes, .timeLimit = kFeedTimeLimit},
                [post = mainThread->poster(), self = Ref<CrossPromotion>(this),
                 appId = addresses().appId](const WebAnswer& answer) {
                    if (!answer.ok()) return log::debug("no promotion feed: {}", answer.error);
                    post([self, feed = readPromoFeed(answer.body, appId)] {
                        if (self) self->readFeed(feed);
                    });
                });
}

void CrossPromotion::readFeed(const PromoFeed& feed) {
    if (!feed.enabled) return;
    ISCROSSPROMO = true;
    links = feed.apps;
    LoadRandomPromo();
}

void CrossPromotion::LoadRandomPromo() {
    ISIMAGELOADED = false;
    // A picture requested at pick 1 that arrives after pick 2 has begun fails the comparison in
    // DownloadImage and is dropped.
    ++pick_;
    if (links.empty()) return;
    const PromotedApp& app = links.at(static_cast<std::size_t>(picker_->below(0, static_cast<int>(links.size()))));
    if (app.pictures.empty()) return log::debug("{} has no picture to promote it with", app.id);
    const std::string& picture =
        app.pictures.at(static_cast<std::size_t>(picker_->below(0, static_cast<int>(app.pictures.size()))));
    // The link changes before its picture arrives; ISIMAGELOADED, cleared above, keeps ShowPanel
    // from opening in between.
    promoLink = storePage(addresses().storePagePrefix, app.id);
    DownloadImage(picture);
}

void CrossPromotion::DownloadImage(const std::string& address) {
    web().fetchPicture({.url = address, .mostBytes = kMostPictureBytes, .timeLimit = kPictureTimeLimit}, kMostPixels,
                       [post = mainThread->poster(), self = Ref<CrossPromotion>(this), pick = pick_](WebPicture got) {
                           post([self, pick, got = std::move(got)] {
                               if (!self || pick != self->pick_) return;
                               // ISIMAGELOADED stays false after a failed download, so ShowPanel
                               // refuses until a later pick succeeds.
                               if (!got.picture) return log::debug("no promotion picture: {}", got.error);
                               self->imgSprite->picture = Picture(got.picture);
                               self->ISIMAGELOADED = true;
                           });
                       });
}

bool CrossPromotion::ShowPanel() {
    if (!ISCROSSPROMO || !ISIMAGELOADED) return false;
    log::debug("yes");
    start(&CrossPromotion::ShowPromotionalAds);
    return true;
}

Routine CrossPromotion::ShowPromotionalAds() {
    co_await wait(kPanelDelay);
    PromotionObj->show();
}

void CrossPromotion::OpenLink() {
    // The link is opened before closing, because ClosePanel picks the next promotion and may
    // replace promoLink.
    world().host.links.open(promoLink);
    ClosePanel();
}

void CrossPromotion::ClosePanel() {
    PromotionObj->hide();
    StartPromotion();
}

void CrossPromoScript::AnimateIcon() {
    // Two swells, four steps of 0.15 s, take 0.6 s, which fits well within the default repeat of 6
    // s.
    Sequence(node())
        .inRealTime()
        .to(property::uniformScale(node()), enlargedScale, kPulseStep, anim)
        .to(property::uniformScale(node()), defaultScale, kPulseStep, anim)
        .to(property::uniformScale(node()), enlargedScale, kPulseStep, anim)
        .to(property::uniformScale(node()), defaultScale, kPulseStep, anim);
}

void CrossPromoScript::GoToLink() {
    world().host.analytics.record("LevelDesignEvents", "ButtonClick", "CrossPromo");
    world().host.links.open(addresses().promotedAppPage);
}

} // namespace game
