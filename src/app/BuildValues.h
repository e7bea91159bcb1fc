#pragma once

/// The values of this build: what a publisher would change.
namespace app::build {

inline constexpr const char* kTitle = "Sunny Hospital";
inline constexpr const char* kAppId = "org.kelvora.sunnyhospital";

inline constexpr const char* kStorePage = "https://store.example.com/apps/org.kelvora.sunnyhospital";
inline constexpr const char* kRatePage = "https://store.example.com/apps/org.kelvora.sunnyhospital/rate";
inline constexpr const char* kMoreAppsPage = "https://store.example.com/makers/kelvora";
inline constexpr const char* kPrivacyPage = "https://kelvora.example.com/privacy";
/// The promotion feed that the game fetches once a run. This build has none, so it asks for nothing; `--feed` gives
/// one, such as https://kelvora.example.com/promo/feed.xml.
inline constexpr const char* kFeedAddress = "";

} // namespace app::build
