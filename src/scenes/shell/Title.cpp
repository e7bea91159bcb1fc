/*
 * Draws the game's title as two rows of separate letters, with a turning, swaying sun added first
 * so that it lies behind them. One LettersAnimation collects the letters of both words in reading
 * order, five and then eight, and so can treat them as one run.
 */
#include "scenes/shell/Title.h"

#include "game/shell/decor/SmallAnimations.h"
#include "scenes/pieces/Motion.h"

#include <array>
#include <span>

namespace scenes {
namespace {

// The x is the letter's place in its row, spaced by hand because the glyphs differ in width.
struct Letter {
    const char* glyph;
    float x;
};

constexpr std::array<Letter, 5> kFirstWord{{{"S", -170}, {"u", -86}, {"n", 0}, {"n", 86}, {"y", 170}}};
constexpr std::array<Letter, 8> kSecondWord{
    {{"H", -218}, {"o", -136}, {"s", -68}, {"p", 2}, {"i", 58}, {"t", 102}, {"a", 166}, {"l", 224}}};

void addWord(Node& row, std::span<const Letter> word, float size, std::span<const Colour> colours,
             LettersAnimation& hops) {
    // Colours repeat when the word is longer than their list: with six colours, the seventh letter
    // of the second word takes the first again.
    for (std::size_t i = 0; i < word.size(); ++i) {
        Node& letter = row.addChild("Letter", {word[i].x, 0});
        // The same glyph 7 lower, drawn first, gives the letter a thick lower edge.
        addText(letter, {.text = word[i].glyph, .at = {0, -7}, .size = size, .outline = 9});
        addText(letter, {.text = word[i].glyph, .size = size, .colour = colours[i % colours.size()], .outline = 9});
        hops.letters.emplace_back(letter);
    }
}

} // namespace

void addTitle(Node& canvas, Vec2 at) {
    Node& title = canvas.addChild("Title", at);
    Node& sun = title.addChild("Sun", {-240, -212});
    sun.setScale(0.62F);
    spin(addImage(sun, {.art = "rooms/outside/sun_rays"}).node(), 30s);
    sway(addImage(sun, {.art = "rooms/outside/sun"}).node(), 7, 1.6s);

    auto& hops = title.add<LettersAnimation>();
    addWord(title.addChild("Sunny", {0, 70}), kFirstWord, 138, std::array{rgb(0xffd23f)}, hops);
    addWord(title.addChild("Hospital", {0, -66}), kSecondWord, 116,
            std::array{kCoral, kWhite, kLeaf, kWhite, kGrape, kWhite}, hops);
}

} // namespace scenes
