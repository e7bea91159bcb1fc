// A view of an operation gives its pictures back while it is out of sight, and the swap that changes them is never
// seen.

#include "fixtures/Fixtures.h"
#include "game/surgery/frame/KneeRibViews.h"
#include "game/surgery/frame/SwitchScene.h"

#include <set>

namespace support {
namespace {

using game::Kelvora::KneeSurgery_Manager;
using game::Kelvora::RibSugery_Manager;
using game::Kelvora::SwitchScene;

/// Notes what the game asks to have loaded and what each frame draws.
struct LoadWatch : Renderer {
    std::set<const PictureInfo*> loaded;
    std::set<const PictureInfo*> drawn;
    int prepares = 0;

    void prepare(std::span<const PictureInfo* const> pictures) override {
        loaded = {pictures.begin(), pictures.end()};
        ++prepares;
    }
    void begin(const View& /*view*/) override { drawn.clear(); }
    void setClip(const Rect& /*canvasRect*/) override {}
    void drawTriangles(const PictureInfo* picture, std::span<const Vertex> /*vertices*/, Blend /*blend*/) override {
        if (picture) drawn.insert(picture);
    }
    void drawText(const std::string& /*text*/, const TextStyle& /*style*/, Colour /*colour*/,
                  const Affine& /*toCanvas*/) override {}
};

struct Switch {
    std::string scene;
    std::string name;
    /// Start the swap to the close-up, and back.
    void (*to)();
    void (*back)();
};

void spriteZoom() { the<SwitchScene>().start(&SwitchScene::SwitchToZoomScene, Seconds(0)); }
void switchBack() { the<SwitchScene>().start(&SwitchScene::SwitchToChar_E); }

class ViewSwitch : public RealGame, public testing::WithParamInterface<Switch> {
protected:
    LoadWatch watch;
    /// What the frames drew while each list was the renderer's.
    std::vector<std::set<const PictureInfo*>> drawnUnder{1};

    /// Draws each frame for that long, checking that it draws only what it asked to have loaded, and that the frame
    /// in which the list changes draws nothing that either list leaves out: the screen is covered.
    void drawFor(Seconds time) {
        for (int frame = 0; frame < static_cast<int>(time.count() * 60); ++frame) {
            step();
            const std::set<const PictureInfo*> before = watch.loaded;
            const int prepares = watch.prepares;
            game->draw(watch);
            if (watch.prepares != prepares) drawnUnder.emplace_back();
            for (const PictureInfo* picture : watch.drawn) {
                EXPECT_TRUE(watch.loaded.contains(picture)) << picture->name << " drawn before it was asked for";
                if (prepares > 0 && watch.prepares != prepares) {
                    EXPECT_TRUE(before.contains(picture)) << picture->name << " shows in the frame of the swap";
                }
                drawnUnder.back().insert(picture);
            }
        }
    }
};

TEST_P(ViewSwitch, TheViewOutOfSightIsNotLoadedAndTheSwapHappensUnderCover) {
    const Switch& change = GetParam();
    open(change.scene);
    drawFor(0.5s);
    const std::set<const PictureInfo*> character = watch.loaded;
    change.to();
    drawFor(3s);
    const std::set<const PictureInfo*> zoom = watch.loaded;
    ASSERT_GE(drawnUnder.size(), 3U) << "the list did not change at the swap";
    change.back();
    drawFor(3s);

    // Each view's own pictures are loaded only while it is on show.
    const auto only = [](const std::set<const PictureInfo*>& one, const std::set<const PictureInfo*>& other) {
        return std::ranges::count_if(one, [&other](const PictureInfo* picture) { return !other.contains(picture); });
    };
    EXPECT_GT(only(character, zoom), 0) << "the character view kept all its pictures behind the close-up";
    EXPECT_GT(only(zoom, character), 0);
    // Back in the character view, it holds again what it held at the start, but for what its scripts let go
    // meanwhile: the rib cage's lids, which blink on under the close-up, have taken another picture.
    const std::vector<const PictureInfo*> held = world().host.catalog.pictures.inUse();
    for (const PictureInfo* picture : character)
        if (std::ranges::find(held, picture) != held.end()) {
            EXPECT_TRUE(watch.loaded.contains(picture)) << picture->name << " was not loaded again";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ViewSwitch,
    testing::Values(Switch{"Eye", "eye", spriteZoom, switchBack}, Switch{"Throat", "throat", spriteZoom, switchBack},
                    Switch{"Face", "face", [] { the<SwitchScene>().SwitchtoZoom(); }, switchBack},
                    Switch{"Knee", "knee",
                           [] { the<KneeSurgery_Manager>().ZoomKnee(world().tree.root().descendant("Knee")); },
                           [] { the<KneeSurgery_Manager>().SwitchToCharScene(); }},
                    Switch{"Ribcage", "rib", [] { the<RibSugery_Manager>().ZoomRib(); },
                           [] { the<RibSugery_Manager>().SwitchToCharScene(); }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace support
