#pragma once

#include "engine/host/Catalog.h"
#include "engine/host/Overlay.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace platform {

/// The small banner at the top, the big one at the bottom, and a small one at the bottom, where the second network
/// puts its own.
enum class BannerSlot { Top, Bottom, BottomStrip };
enum class CardKind { Interstitial, Video, Welcome };

/// Where the local ad networks show their ads, over the game: banners at the top and the bottom, and full-screen
/// cards, each with a friendly health tip and marked as an ad. The networks put ads up from their own threads; the
/// game's thread draws them and hands them the finger.
class AdStage final : public engine::Overlay {
public:
    /// The small banner's size, and the big one's, in canvas units.
    static constexpr engine::Vec2 kBannerSize{640, 100};
    static constexpr engine::Vec2 kBigBannerSize{600, 500};

    struct CardCalls {
        /// A video has played to its end.
        std::function<void()> watched;
        /// The player has closed the card, after the video or skipping it.
        std::function<void(bool watchedToTheEnd)> closed;
    };

    explicit AdStage(const engine::Catalog& catalog, engine::Seconds videoLength = engine::Seconds(5));

    /// Returns the banner's number. Any thread may call these. A tap on the banner calls `tapped` on the game's
    /// thread.
    int putBanner(BannerSlot slot, std::function<void()> tapped = {});
    void removeBanner(int banner);
    /// The calls come on the game's thread. The brand colours the screen around the card.
    void putCard(CardKind kind, engine::Colour brand, CardCalls calls);
    bool hasBanner(BannerSlot slot) const;
    std::optional<CardKind> card() const;
    /// The close button of the card on top, which skips a video that is still playing.
    std::optional<engine::Vec2> cardButton(const engine::View& view) const;

    void advance(engine::Seconds time) override;
    bool takePointer(const engine::PointerEvent& event, const engine::View& view) override;
    bool covers(engine::Vec2 canvasPoint, const engine::View& view) const override;
    std::vector<engine::Rect> banners(const engine::View& view) const override;
    bool coversApp() const override;
    std::optional<engine::Vec2> wayOut(const engine::View& view) const override;
    int pictureChanges() const override;
    void draw(engine::Renderer& renderer, const engine::View& view) const override;

private:
    using Picture = const engine::PictureInfo*;
    struct Banner {
        BannerSlot slot;
        int tip;
        std::function<void()> tapped;
        /// The count of picture changes that it came with: it is drawn once the game has seen that many.
        int heldAt = 0;
    };
    struct Card {
        CardKind kind;
        engine::Colour brand;
        int tip;
        CardCalls calls;
        engine::Seconds played{0};
        bool watched = false;
        int heldAt = 0;
    };
    using Entry = engine::AssetList<engine::PictureInfo>::Entry;

    /// Holds the pictures of the ads that are up, and only those, so that none is loaded while no ad shows; counts
    /// a change. Under the lock.
    int holdWhatIsUp();

    engine::Rect bannerRect(BannerSlot slot, const engine::View& view) const;
    engine::Rect buttonRect(const engine::View& view) const;
    const Banner* bannerIn(BannerSlot slot) const;
    /// The number of the banner on top at that place, if there is one.
    std::optional<int> bannerAt(engine::Vec2 place, const engine::View& view) const;
    void drawPicture(engine::Renderer& renderer, Picture picture, engine::Vec2 at, float scale = 1) const;
    void drawBanner(engine::Renderer& renderer, const Banner& banner, const engine::Rect& place) const;
    void drawCard(engine::Renderer& renderer, const Card& card, const engine::View& view) const;

    mutable std::mutex mutex_;
    std::map<int, Banner> banners_;
    std::deque<Card> cards_;
    int nextBanner_ = 1;
    int nextTip_ = 0;
    engine::Seconds videoLength_;
    /// The fingers that came down on an ad, which the game must not hear of.
    std::set<std::int64_t> fingers_;
    bool pressedButton_ = false;
    std::optional<int> pressedBanner_;

    const engine::Catalog& catalog_;
    std::vector<Picture> tips_;
    Picture bannerFrame_, bigBannerFrame_, cardFrame_, badge_, closeBase_, closeIcon_, skipIcon_, barTrack_, barFill_;
    /// What the ads that are up hold, sorted.
    std::vector<Entry> held_;
    std::atomic<int> pictureChanges_ = 0;
    /// As many as the game has seen, and handed the renderer.
    mutable std::atomic<int> seenChanges_ = 0;
};

} // namespace platform
