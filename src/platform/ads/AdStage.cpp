/*
 * Keeps the banners and cards that the ad networks put up, draws them over the game and takes the
 * touches that land on them. An ad comes in through putBanner or putCard, which also hold its
 * pictures and stamp it with the count of picture changes; draw leaves it out until pictureChanges
 * has reported that count to the game. Cards queue up: the front one alone plays, is drawn and can
 * be closed. One mutex guards banners, cards and held pictures, and what an ad calls back is
 * called after it is released, since the call may come back into the stage.
 */
#include "platform/ads/AdStage.h"

#include "engine/core/Clock.h"
#include "engine/draw/Visual.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>
#include <utility>

namespace platform {
namespace {

using namespace engine;

struct Tip {
    const char* picture;
    /// For the small banner.
    const char* line;
    /// For the big banner and the cards.
    const char* advice;
};

// An ad keeps an index into this list, and tips_ holds the pictures in the same order, so that one
// number finds both the words and the picture.
constexpr std::array kTips{
    Tip{"ads/tips/soap", "Wash your hands!", "Wash your hands with soap and lots of bubbles before you eat."},
    Tip{"ads/tips/toothbrush", "Brush your teeth!", "Brush your teeth in the morning and at bedtime."},
    Tip{"ads/tips/water", "Drink water!", "A glass of water keeps your body happy and busy."},
    Tip{"ads/tips/apple", "Eat your fruit!", "Crunchy fruit and veggies make you big and strong."},
    Tip{"ads/tips/moon", "Sleep well!", "A good night's sleep helps you grow."},
};

// Drawing follows this order, so a strip at the bottom comes out over the big banner there.
constexpr std::array kSlots{BannerSlot::Top, BannerSlot::Bottom, BannerSlot::BottomStrip};
constexpr Colour kInk = rgb(0x43345f);
constexpr float kEdge = 40;
constexpr float kButtonSize = 96;
constexpr float kBadgeWidth = 96;

Affine placeAt(Vec2 at, float scale = 1) { return makeAffine(at, 0, {scale, scale}); }

void fillRect(Renderer& renderer, const Rect& rect, Colour colour) {
    renderer.drawTriangles(nullptr, quadVertices(placeAt({0, 0}), rect, colour), Blend::Normal);
}

void write(Renderer& renderer, const std::string& text, Vec2 at, float size, float width = 0) {
    renderer.drawText(text, {.size = size, .width = width, .outline = 0}, kInk, placeAt(at));
}

} // namespace

// Keeps plain pointers to compare and draw with; the pictures are held through held_, and only
// while an ad needs them.
AdStage::AdStage(const Catalog& catalog, Seconds videoLength)
    : videoLength_(videoLength), catalog_(catalog), bannerFrame_(catalog.pictures.get("ads/frames/banner").get()),
      bigBannerFrame_(catalog.pictures.get("ads/frames/big_banner").get()),
      cardFrame_(catalog.pictures.get("ads/frames/card").get()), badge_(catalog.pictures.get("ads/frames/badge").get()),
      closeBase_(catalog.pictures.get("ui/buttons/small_red").get()),
      closeIcon_(catalog.pictures.get("ui/buttons/close").get()),
      skipIcon_(catalog.pictures.get("ui/buttons/next").get()), barTrack_(catalog.pictures.get("ui/hud/bar").get()),
      barFill_(catalog.pictures.get("ui/hud/bar_fill").get()) {
    // The catalog keeps its entries for as long as it lives, so these point at them without holding them.
    for (const Tip& tip : kTips) tips_.push_back(catalog.pictures.get(tip.picture).get());
}

// Numbers count up from 1 and aren't given out again, so the map's order is the order of arrival.
// bannerIn and bannerAt rely on that to find the latest banner.
int AdStage::putBanner(BannerSlot slot, std::function<void()> tapped) {
    const std::scoped_lock lock(mutex_);
    const int number = nextBanner_++;
    // Banners and cards take their tips in turn from one counter: with five tips, the ads get 0,
    // 1, 2, 3, 4 and then 0 again.
    Banner& banner = banners_[number] = {slot, nextTip_++ % static_cast<int>(kTips.size()), std::move(tapped)};
    // The banner has to be in the map by now, or its own pictures wouldn't be among those held.
    banner.heldAt = holdWhatIsUp();
    return number;
}

// A number that is no longer up erases nothing, and the held pictures then stay as they are. The
// count isn't needed here, as no new ad waits for it.
void AdStage::removeBanner(int banner) {
    const std::scoped_lock lock(mutex_);
    banners_.erase(banner);
    holdWhatIsUp();
}

void AdStage::putCard(CardKind kind, Colour brand, CardCalls calls) {
    const std::scoped_lock lock(mutex_);
    cards_.push_back({kind, brand, nextTip_++ % static_cast<int>(kTips.size()), std::move(calls)});
    cards_.back().heldAt = holdWhatIsUp();
}

// Gathers the pictures of all ads, queued cards included, and takes hold anew only if the set
// differs from what is held. Two small banners with different tips list six pictures, of which
// four remain without the doubles: frame, badge and two tips. Returns the count that a new ad must
// wait for; if its pictures were all held already, the count stays and the ad needs no further
// change.
int AdStage::holdWhatIsUp() {
    std::vector<Picture> wanted;
    for (const auto& [number, banner] : banners_)
        wanted.insert(wanted.end(), {banner.slot == BannerSlot::Bottom ? bigBannerFrame_ : bannerFrame_,
                                     tips_.at(static_cast<std::size_t>(banner.tip)), badge_});
    for (const Card& card : cards_)
        wanted.insert(wanted.end(), {cardFrame_, tips_.at(static_cast<std::size_t>(card.tip)), badge_, closeBase_,
                                     closeIcon_, skipIcon_, barTrack_, barFill_});
    // Sorting by address brings doubles together for the erase below, and gives the same set the
    // same order each time, so that it can be compared with held_ one by one.
    std::ranges::sort(wanted);
    // The classic form: the checker's compiler can't read the ranges one's result here.
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (!std::ranges::equal(wanted, held_, {}, {}, &Entry::get)) {
        held_.clear();
        for (const Picture picture : wanted) held_.push_back(catalog_.pictures.get(picture->name));
        ++pictureChanges_;
    }
    return pictureChanges_;
}

int AdStage::pictureChanges() const {
    // The count is read once, so that a change coming in between from a network's thread isn't
    // marked as seen without having been reported.
    const int changes = pictureChanges_;
    seenChanges_ = changes;
    return changes;
}

bool AdStage::hasBanner(BannerSlot slot) const {
    const std::scoped_lock lock(mutex_);
    return bannerIn(slot) != nullptr;
}

std::optional<CardKind> AdStage::card() const {
    const std::scoped_lock lock(mutex_);
    if (cards_.empty()) return {};
    return cards_.front().kind;
}

// The caller must hold the lock, which isn't taken again here because the mutex isn't recursive.
// The pointer is good only while the lock is held and the banner stays up.
const AdStage::Banner* AdStage::bannerIn(BannerSlot slot) const {
    // The latest banner of a slot lies on top.
    const auto banner = std::find_if(banners_.rbegin(), banners_.rend(),
                                     [slot](const auto& entry) { return entry.second.slot == slot; });
    return banner == banners_.rend() ? nullptr : &banner->second;
}

// Moves on the video at the front, and tells once that it has played to its end. The card stays up
// afterwards until the player closes it.
void AdStage::advance(Seconds time) {
    std::function<void()> watched;
    {
        const std::scoped_lock lock(mutex_);
        // Videos further back in the queue don't play yet, and one that is already watched must
        // not give its reward twice.
        if (cards_.empty() || cards_.front().kind != CardKind::Video || cards_.front().watched) return;
        Card& video = cards_.front();
        video.played += time;
        if (video.played < videoLength_) return;
        video.watched = true;
        watched = video.calls.watched;
    }
    if (watched) watched();
}

// Canvas coordinates are centred across and grow upwards. On a screen whose top is at y = 640, the
// top banner reaches from (-320, 540) to (320, 640).
Rect AdStage::bannerRect(BannerSlot slot, const View& view) const {
    // Like a phone's own banners, they keep to the edges of the screen, whatever its shape.
    const Rect screen = view.visible();
    switch (slot) {
    case BannerSlot::Top:
        return {{-kBannerSize.x / 2, screen.max.y - kBannerSize.y}, {kBannerSize.x / 2, screen.max.y}};
    case BannerSlot::Bottom:
        return {{-kBigBannerSize.x / 2, screen.min.y}, {kBigBannerSize.x / 2, screen.min.y + kBigBannerSize.y}};
    case BannerSlot::BottomStrip:
        return {{-kBannerSize.x / 2, screen.min.y}, {kBannerSize.x / 2, screen.min.y + kBannerSize.y}};
    }
    return {};
}

// Leaves the lock to its caller, takePointer. Banners are visited from oldest to latest, so the
// last match wins.
std::optional<int> AdStage::bannerAt(Vec2 place, const View& view) const {
    std::optional<int> found;
    // The latest lies on top.
    for (const auto& [number, banner] : banners_)
        if (bannerRect(banner.slot, view).contains(place)) found = number;
    return found;
}

// Gives the button even while a video plays, when pressing it skips the rest; wayOut holds it back
// until then.
std::optional<Vec2> AdStage::cardButton(const View& view) const {
    const std::scoped_lock lock(mutex_);
    if (cards_.empty()) return {};
    return buttonRect(view).centre();
}

// The centre lies 40 + 48 = 88 units in from the right and the top. Taking the smaller of screen
// and canvas keeps the button on a screen that is narrower than the canvas, and beside the card on
// one that is wider.
Rect AdStage::buttonRect(const View& view) const {
    const Rect screen = view.visible();
    return Rect::around({std::min(screen.max.x, kCanvasSize.x / 2) - kEdge - kButtonSize / 2,
                         std::min(screen.max.y, kCanvasSize.y / 2) - kEdge - kButtonSize / 2},
                        {kButtonSize, kButtonSize});
}

// Returns true if the event belongs to the ads and the game must not get it. A finger that comes
// down on an ad stays theirs until it lifts, wherever it moves; the tap or the closing is decided
// at the lift.
bool AdStage::takePointer(const PointerEvent& event, const View& view) {
    using enum PointerEvent::Kind;
    const Vec2 place = view.screenToCanvas(event.at);
    // What the lift calls, once the lock is let go: the calls may put up or take down ads.
    std::function<void(bool)> closed;
    std::function<void()> tapped;
    bool watched = false;
    {
        const std::scoped_lock lock(mutex_);
        if (event.kind == Down) {
            const std::optional<int> banner = bannerAt(place, view);
            if (!banner && cards_.empty()) return false;
            fingers_.insert(event.finger);
            // While a card is up, the banners beneath it can't be pressed, so at most one of the
            // two presses is remembered.
            pressedButton_ = !cards_.empty() && buttonRect(view).contains(place);
            pressedBanner_ = cards_.empty() ? banner : std::nullopt;
            return true;
        }
        // This finger came down on the game. Its events go on to the game unless a card has come
        // up meanwhile.
        if (!fingers_.contains(event.finger)) return !cards_.empty();
        if (event.kind == Move) return true;
        fingers_.erase(event.finger);
        // A banner is tapped when the finger lifts over the one that it came down on.
        const std::optional<int> banner = std::exchange(pressedBanner_, std::nullopt);
        // The banner may have been removed or covered since the press. Comparing numbers catches
        // that, and also means that the lookup finds its entry.
        if (banner && banner == bannerAt(place, view) && cards_.empty()) tapped = banners_.at(*banner).tapped;
        if (!cards_.empty() && std::exchange(pressedButton_, false) && buttonRect(view).contains(place)) {
            watched = cards_.front().watched;
            // The call is taken out before the card is popped, as popping destroys it. Whether the
            // video was watched is read before that for the same reason.
            closed = std::move(cards_.front().calls.closed);
            cards_.pop_front();
            // The next card in the queue, if there is one, is now at the front; its pictures have
            // been held since it was put up.
            holdWhatIsUp();
        }
    }
    if (tapped) tapped();
    if (closed) closed(watched);
    return true;
}

bool AdStage::covers(Vec2 canvasPoint, const View& view) const {
    const std::scoped_lock lock(mutex_);
    return !cards_.empty() || std::ranges::any_of(banners_, [&](const auto& banner) {
        return bannerRect(banner.second.slot, view).contains(canvasPoint);
    });
}

std::vector<Rect> AdStage::banners(const View& view) const {
    const std::scoped_lock lock(mutex_);
    std::vector<Rect> places;
    for (const BannerSlot slot : kSlots)
        if (bannerIn(slot)) places.push_back(bannerRect(slot, view));
    return places;
}

bool AdStage::coversApp() const {
    const std::scoped_lock lock(mutex_);
    return !cards_.empty();
}

std::optional<Vec2> AdStage::wayOut(const View& view) const {
    const std::scoped_lock lock(mutex_);
    // Skipping a video would lose its reward, so the way out comes once it has played.
    if (cards_.empty() || (cards_.front().kind == CardKind::Video && !cards_.front().watched)) return {};
    return buttonRect(view).centre();
}

void AdStage::drawPicture(Renderer& renderer, Picture picture, Vec2 at, float scale) const {
    renderer.drawTriangles(picture, quadVertices(placeAt(at, scale), picture->bounds, kWhite), Blend::Normal);
}

// For the first banner the count goes from 0 to 1 and heldAt is 1. While the game has seen 0 the
// banner is left out; once pictureChanges has returned 1, it is drawn.
void AdStage::draw(Renderer& renderer, const View& view) const {
    const std::scoped_lock lock(mutex_);
    // What came up since the game last asked waits a frame for its pictures.
    const int seen = seenChanges_;
    for (const BannerSlot slot : kSlots)
        if (const Banner* banner = bannerIn(slot); banner && banner->heldAt <= seen)
            drawBanner(renderer, *banner, bannerRect(slot, view));
    if (!cards_.empty() && cards_.front().heldAt <= seen) drawCard(renderer, cards_.front(), view);
}

void AdStage::drawBanner(Renderer& renderer, const Banner& banner, const Rect& place) const {
    const Tip& tip = kTips.at(static_cast<std::size_t>(banner.tip));
    const Vec2 centre = place.centre();
    const bool small = place.size().y < kBigBannerSize.y;
    drawPicture(renderer, small ? bannerFrame_ : bigBannerFrame_, centre);
    if (small) {
        drawPicture(renderer, tips_.at(static_cast<std::size_t>(banner.tip)), centre + Vec2(-200, -6), 0.34F);
        write(renderer, tip.line, centre + Vec2(40, 2), 40);
        // From the centre of a 640 x 100 banner this is 320 - 48 - 10 = 262 to the right and 50 -
        // 26 = 24 up, so the badge sits in the upper right corner.
        drawPicture(renderer, badge_, centre + Vec2(place.size().x / 2 - kBadgeWidth / 2 - 10, place.size().y / 2 - 26),
                    0.8F);
        return;
    }
    drawPicture(renderer, tips_.at(static_cast<std::size_t>(banner.tip)), centre + Vec2(0, 70), 1.1F);
    write(renderer, tip.advice, centre + Vec2(0, -150), 36, 500);
    // The big banner has its badge at the upper left: 300 - 48 - 20 = 232 to the left of the
    // centre and 250 - 40 = 210 up.
    drawPicture(renderer, badge_, centre + Vec2(-place.size().x / 2 + kBadgeWidth / 2 + 20, place.size().y / 2 - 40));
}

void AdStage::drawCard(Renderer& renderer, const Card& card, const View& view) const {
    const Tip& tip = kTips.at(static_cast<std::size_t>(card.tip));
    const Rect screen = view.visible();
    fillRect(renderer, screen, card.brand);
    drawPicture(renderer, cardFrame_, {0, 20});
    const char* title = card.kind == CardKind::Welcome ? "Welcome back!" : tip.line;
    write(renderer, title, {0, 400}, 56);
    // A video plays: its picture bounces.
    constexpr float kBounceSpeed = 5;
    // The absolute value makes the picture hop from 0 up to 24 units and never sink below its
    // place. A hop takes pi / 5, about 0.63 seconds of playing time, and once the video is watched
    // the picture rests.
    const float bounce =
        card.kind == CardKind::Video && !card.watched ? std::abs(std::sin(card.played.count() * kBounceSpeed)) * 24 : 0;
    drawPicture(renderer, tips_.at(static_cast<std::size_t>(card.tip)), {0, 110 + bounce}, 1.6F);
    write(renderer, tip.advice, {0, -170}, 42, 520);
    drawPicture(renderer, badge_, {-kCanvasSize.x / 2 + kEdge + kBadgeWidth / 2, kCanvasSize.y / 2 - kEdge - 30});

    const Vec2 button = buttonRect(view).centre();
    // The same button skips or closes, and only its icon tells which; closed gets false after a
    // skip.
    const bool skipping = card.kind == CardKind::Video && !card.watched;
    drawPicture(renderer, closeBase_, button);
    drawPicture(renderer, skipping ? skipIcon_ : closeIcon_, button);
    if (card.kind != CardKind::Video) return;

    // The last step may overshoot the length, so the share is capped at 1 to keep the fill inside
    // its track.
    const float played = std::min(card.played / videoLength_, 1.F);
    constexpr Vec2 kBarAt{0, -310};
    drawPicture(renderer, barTrack_, kBarAt);
    const Rect fill = barFill_->bounds;
    const Rect part{fill.min, {fill.min.x + fill.size().x * played, fill.max.y}};
    // The rectangle and the texture are cut at the same share, so the fill is uncovered rather
    // than squeezed. After 2 of 5 seconds both end at 0.4 of the width.
    renderer.drawTriangles(barFill_, quadVertices(placeAt(kBarAt), part, kWhite, {{0, 0}, {played, 1}}), Blend::Normal);
    // Rounds up, so that 2.5 seconds left show as 3. The tolerance keeps a tiny rounding error
    // above 3 from showing as 4.
    const int left = static_cast<int>(std::ceil((videoLength_ - card.played).count() - kTimeTolerance));
    write(renderer, card.watched ? std::string("Thank you for watching!") : fmt::format("A present in {}...", left),
          kBarAt + Vec2(0, -70), 38);
}

} // namespace platform
