#pragma once

#include <string>
#include <string_view>

namespace game {

/// What a typed text shows at one moment.
struct Typed {
    std::string shown;
    /// The count has just gone past the last letter: the whole text shows, and typing is over.
    bool complete = false;
};

/// The thank-you texts appear letter by letter: with a count of c, the first ⌈c⌉ − 1 letters show (none up to 1),
/// and the whole text once c exceeds its length. Counted in float, as the clock that drives it is.
Typed GetWords(std::string_view text, float wordCount);

} // namespace game
