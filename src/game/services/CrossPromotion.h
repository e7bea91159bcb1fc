#pragma once

#include "engine/script/MainThreadQueue.h"
#include "game/Prelude.h"
#include "game/services/PromoFeed.h"

namespace game {

/// Learns from the promotion feed, once a run, whether to promote the maker's other apps, and keeps a promotion
/// ready: a picture in the panel and the store page that its button opens.
class CrossPromotion : public Script {
public:
    static inline Ref<CrossPromotion> _instance;
    /// Longest side of a picture that is decoded at all.
    static constexpr int kMostPixels = 2048;

    Required<Image> imgSprite{"imgSprite"};
    Required<Node> PromotionObj{"PromotionObj"};
    /// Where the answers of the web are heard.
    Required<MainThreadQueue> mainThread{"mainThread"};
    /// Empty for no request.
    std::string url;

    bool ISFIRSTTIME = true;
    bool ISCROSSPROMO = false;
    bool ISIMAGELOADED = false;
    std::string promoLink;
    /// The apps to pick from.
    std::vector<PromotedApp> links;

    void StartPromotion();
    /// Nothing in the game calls it.
    bool ShowPanel();
    void OpenLink();
    void ClosePanel();

private:
    static inline const ProcessState state{_instance};

    void onCreate() override;
    void onStart() override { StartPromotion(); }
    void LoadXML();
    void readFeed(const PromoFeed& feed);
    void LoadRandomPromo();
    void DownloadImage(const std::string& address);
    Routine ShowPromotionalAds();

    /// Counts the picks, so that a late picture of an earlier one is not taken for the current one.
    int pick_ = 0;
    /// Every pick draws from its own: the feed comes whenever the web answers, and the game's chance must not depend
    /// on that.
    std::unique_ptr<Chance> picker_;
};

/// The icon that pulses now and then, and opens the store page of one of the maker's apps.
class CrossPromoScript : public Script {
public:
    float defaultScale = 1;
    float enlargedScale = 1.2F;
    Ease anim = Ease::OutQuad;
    Seconds startWait = 6s;
    Seconds repeatDelay = 6s;

    void AnimateIcon();
    void GoToLink();

private:
    void onEnable() override { every(startWait, repeatDelay, &CrossPromoScript::AnimateIcon); }
    void onDisable() override { cancel(&CrossPromoScript::AnimateIcon); }
};

} // namespace game
