#include "scenes/blooddraw/Arm.h"
#include "scenes/blooddraw/BloodDrawScenes.h"
#include "scenes/blooddraw/Syringe.h"

namespace scenes {
namespace {

using namespace blooddraw;

/// Where the syringe rises to draw up, its needle is in the bottle's cap.
constexpr Vec2 kMedicineAt{108, -464};
/// Where the filled syringe is put into the arm. Once filled it is on the canvas itself, so this is in canvas units.
constexpr Vec2 kInjectionAt{13, 64};

void addMedicine(const Room& room, Node& bar) {
    // The syringe's tray is close beside the bottle: it takes touches on its own side.
    constexpr float kApart = 30;
    Image& bottle =
        addTray(bar, room.tools,
                {.name = "MedicineTray", .art = "blooddraw/syringe/medicine", .at = kMedicineAt, .scale = 1.2F});
    bottle.node().add<Collider>(Vec2(150, 190));
    bottle.node().add<game::CollisionCheck>();
    addTray(bar, room.tools,
            {.name = "InjectionTray",
             .art = "blooddraw/syringe/syringe_tray",
             .at = Vec2(241, 33) + kSyringeHolderAt,
             .scale = 0.95F,
             .touchShift = kApart});

    Node& holder = bar.addChild("Holder", kSyringeHolderAt);
    Node& syringe = addSyringe(holder, room.tools,
                               {.name = "movingInjection2",
                                .at = {241, 33},
                                // Small enough to stand upright beside the arm, its plunger drawn out, on screen.
                                .scale = 0.7F,
                                .fluid = "blooddraw/syringe/medicine_fluid",
                                .plungerDrag = &game::TouchTools::injectionFillingDrag2});
    syringe.hide();
    game::kTrayTags.lock(syringe);
    room.tools.movingInjectionGp1 = syringe;
    room.stage.addChild("InjectionSound").add<AudioSource>("blooddraw/push");
}

} // namespace

void buildBloodDrawInjection(Node& root) {
    // The syringe hangs from the finger by its needle's tip; its plunger is drawn out and pushed in along it.
    const Room room =
        addRoom(root, armRoom("CottonTray2",
                              {
                                  {{180, -374}, {"InjectionTray"}, {"MedicineTray"}},
                                  {{221, -54}, {"plunger", kPlungerGrip}, {"plunger", kPlungerGrip + kPlungerPull}},
                                  {{-65, 117}, {"movingInjection2", kSyringeGrip}, {"InjectionColl"}},
                                  {{-95, -110}, {"plunger", kPlungerGrip}, {"plunger", kPlungerGrip - kPlungerPull}},
                              }));
    // The medicine goes into the upper arm, below the belt: the swab cleans that spot.
    const Vec2 injectionOnStage = onStage(room, kInjectionAt);
    addArm(room, injectionOnStage);
    addDropTarget(room.stage, "InjectionColl", injectionOnStage, {120, 130}).node().get<Collider>().disable();
    Node& hand = addInstrumentLayer(room);
    Node& bar = addArmTrays(room, "CottonTray2", hand);
    addMedicine(room, bar);
    bringHintsToFront(room);
}

} // namespace scenes
