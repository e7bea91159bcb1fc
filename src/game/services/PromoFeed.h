#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Another app of the same maker, with the web links of its pictures.
struct PromotedApp {
    std::string id;
    std::vector<std::string> pictures;
};

/// What the promotion feed says to this app.
struct PromoFeed {
    /// Promotion is on for this app.
    bool enabled = false;
    /// Never this app itself.
    std::vector<PromotedApp> apps;
};

/// Reads the feed, which is outside input: whatever it holds, the worst it can give is no promotion. Processing
/// stops at a broken document or a value that is no boolean, keeping what was found before.
PromoFeed readPromoFeed(std::string_view xml, std::string_view appId);

/// The store page of an app; the id is percent-encoded.
std::string storePage(std::string_view prefix, std::string_view appId);

} // namespace game
