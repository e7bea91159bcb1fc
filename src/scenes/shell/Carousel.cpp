/*
 * Fills the patient carousel: one card per patient on the shared selection screen, with an arrow
 * on either side. The cards go into the SelectionScene's list in patient order, GetLocks runs once
 * that list is full, and the arrows come last. A tap on a card sends its patient number to the
 * Selection handlers, unless the card's lock lies over it and takes the touch.
 */
#include "game/shell/selection/SelectionScene.h"
#include "game/shell/state/Progress.h"
#include "scenes/pieces/Buttons.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Motion.h"
#include "scenes/shell/SelectionScreen.h"
#include "scenes/shell/ShellScenes.h"

namespace scenes {
namespace {

// Shared by the cards and the arrows, so that the arrows stand level with the middle of the card.
constexpr float kCardY = 20;
constexpr float kFigureScale = 0.6F;
constexpr float kFeetY = -214;

Node& addCard(Node& canvas, SelectionScene& carousel, int number) {
    const Person& person = patient(number);
    Image& card = addImage(canvas, {.art = "ui/levels/card",
                                    .at = {SelectionScene::kOffScreen, kCardY},
                                    .name = fmt::format("Card{}", number),
                                    .colour = person.colour});
    Node& node = card.node();

    Node& picture = addImage(node, {.art = "ui/levels/card_light"}).node();
    Node& stand = picture.addChild("Stand", {0, kFeetY});
    stand.setScale(kFigureScale);
    // The first patient stands 44 lower than the feet depth alone would put the figure.
    addFigure(stand, person, {0, feetDepth(person) - (number == 1 ? 44 : 0)}).smile.node().show();
    Node& tag = addImage(picture, {.art = "ui/levels/name_tag", .at = {0, 340}}).node();
    addText(tag, {.text = person.name, .at = {20, 2}, .size = 50});

    // The whole card is the button, as well as the green one on it.
    Button& choose = addButton(node, {.name = "ChooseButton", .icon = "play", .base = "big_green", .at = {0, -330}});
    // Measured from the button, which sits 330 below the card's middle: -80 to 680 here is -410 to
    // 350 on the card.
    choose.node().get<Image>().touchArea = Rect{{-220, -80}, {220, 680}};
    // Both handlers get the same number, and the one that sets the choice is registered before the
    // one that acts on it.
    choose.onClick(carousel, &Selection::SetCharacterSelectedInt, number)
        .onClick(carousel, &Selection::CharacterSelected, number);
    pulse(choose.face->part(kButtonBase));

    // Added after the button and accepting touches, so it keeps taps from reaching it. Its area
    // must stay at least as large as the button's: 226 against 220 to each side, and -420 to 360
    // against -410 to 350 in height.
    Image& lock = addImage(node, {.art = "ui/levels/card", .name = "Lock", .colour = {kInk.r, kInk.g, kInk.b, 0.45F}});
    lock.acceptsTouches = true;
    lock.touchArea = Rect{{-226, -420}, {226, 360}};
    addImage(lock.node(), {.art = "ui/buttons/big_blue", .at = {0, -330}, .scale = 1.14F});
    addImage(lock.node(), {.art = "ui/buttons/lock", .at = {0, -332}, .scale = 1.5F});
    return node;
}

Button& addArrow(Node& canvas, SelectionScene& carousel, const ButtonLook& look,
                 void (SelectionScene::*handler)(const Ref<Node>&)) {
    Button& arrow = addButton(canvas, look);
    // The handler is given the arrow's own node, so it can tell which button was pressed.
    return arrow.onClick(carousel, handler, Ref<Node>(arrow.node()));
}

} // namespace

void buildCarousel(Node& root) {
    auto& carousel = root.addChild("Carousel").add<SelectionScene>();
    Node& canvas = addSelectionScreen(root, carousel, "Who is next?");
    // Patient numbers start at 1 and list positions at 0, so patient 3 is entry 2.
    for (int number = 1; number < kFirstSurgeryValue; ++number)
        carousel.cutomer.emplace_back(addCard(canvas, carousel, number));
    carousel.GetLocks();
    carousel.leftBtn =
        addArrow(canvas, carousel,
                 {.name = "LeftButton", .icon = "back", .base = "big_yellow", .at = {-284, kCardY}, .scale = 0.78F},
                 &SelectionScene::LeftArrow);
    carousel.RightBtn =
        addArrow(canvas, carousel,
                 {.name = "RightButton", .icon = "next", .base = "big_yellow", .at = {284, kCardY}, .scale = 0.78F},
                 &SelectionScene::RightArrow);
}

} // namespace scenes
