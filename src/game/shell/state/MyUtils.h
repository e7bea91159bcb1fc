#pragma once

#include "game/Prelude.h"

namespace game {

/// Shorthand for the preferences. A flag is stored as 1 or 0, and only 1 reads as on.
struct MyUtils {
    static void SetInt(std::string_view key, int value) { preferences().setInt(key, value); }
    static int GetInt(std::string_view key) { return preferences().getInt(key); }
    static void SetString(std::string_view key, std::string value) { preferences().setString(key, std::move(value)); }
    static std::string GetString(std::string_view key) { return preferences().getString(key); }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(std::string_view key) { return GetInt(key) == 1; }
};

namespace Kelvora {

using game::MyUtils;

} // namespace Kelvora
} // namespace game
