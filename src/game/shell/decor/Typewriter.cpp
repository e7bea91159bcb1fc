/*
 * Counts down one for each char of the text to find where to cut it.
 */
#include "game/shell/decor/Typewriter.h"

namespace game {

Typed GetWords(std::string_view text, float wordCount) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With "abc" and 2.5 the count runs 1.5, 0.5, -0.5, so the cut at i = 2 shows "ab".
        wordCount -= 1;
        if (wordCount <= 0) return {std::string(text.substr(0, i))};
        if (i + 1 == text.size()) return {std::string(text), true};
    }
    return {std::string(text)};
}

} // namespace game
