/*
 * Names the UTF-8 string constants that the reminder messages are put together from.
 */
#pragma once

namespace game {

/// Emoji for the reminders, one each, in UTF-8.
struct EmojiList {
    static constexpr const char* GrinningFace = "\U0001F600";
    // U+263A fits the four-digit escape; the other code points lie above U+FFFF and need the
    // eight-digit one.
    static constexpr const char* SmilingFace = "\u263A";
    static constexpr const char* _maskFace = "\U0001F637";
    static constexpr const char* _tempFace = "\U0001F915";
    static constexpr const char* _manDoc = "\U0001F468";
    static constexpr const char* _womenDoc = "\U0001F469";
    static constexpr const char* _pill = "\U0001F48A";
    static constexpr const char* _amblunce = "\U0001F691";
    static constexpr const char* _injection = "\U0001F489";
    static constexpr const char* _blood = "\U0001FA78";
    static constexpr const char* _hospital = "\U0001F3E5";
    static constexpr const char* boy = "\U0001F466";
    static constexpr const char* girl = "\U0001F467";
    static constexpr const char* sunglasses = "\U0001F60E";
    static constexpr const char* dissappointed = "\U0001F61E";
    // The same code point as _manDoc, U+1F468, just as Woman equals _womenDoc, so either name
    // gives the same picture.
    static constexpr const char* Man = "\U0001F468";
    static constexpr const char* Woman = "\U0001F469";
};

} // namespace game
