/*
 * Builds the two sound controllers, each on a child of the given root, and fills their source
 * fields from tables. A row pairs one field with one clip; addSources makes an AudioSource for it
 * on the controller's own node and stores it in that field. The ward and the surgery controllers
 * are different classes with separate tables, even where their fields share a name, so changing a
 * clip for one leaves the other as it was. The surgery controller also gets a list of spoken
 * praise.
 */
#include "scenes/shell/SoundBanks.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"

namespace scenes {
namespace {

/// Only for sources that a script stops again.
constexpr bool kLoops = true;

// Ties one field of a controller to its clip. The source is held by reference, so assigning
// through the row fills the controller's own field, and the controller must exist before its rows
// are written. Leave the third value out for a sound that plays through once; with kLoops it goes
// on until something stops it.
struct Row {
    Ref<AudioSource>& source;
    const char* clip;
    bool loops = false;
};

// Adds one source per row, even where clips repeat: tools/fill stands in three ward rows and gives
// three sources, so each can be played or stopped without touching the others. The rows are const,
// yet the assignment compiles, because const on a row does not extend to the field its reference
// names. The list is read during the call and not kept, so a braced temporary is enough. If two
// rows named the same field, it would end up with the later source.
void addSources(Node& node, std::initializer_list<Row> rows) {
    for (const Row& row : rows) row.source = node.add<AudioSource>(row.clip, row.loops);
}

} // namespace

// Fills the ward's controller. The same clip can loop in one table and not in the other:
// tools/breathing plays once here but repeats in the surgery table. Code that starts a sound
// therefore has to know which controller it is using before it can rely on the sound ending by
// itself.
void addWardSounds(Node& root) {
    auto& s = root.addChild("WardSounds").add<game::SoundController>();
    // The blood pressure meter and the loading bar both loop tools/deflate, each from its own
    // source, so stopping one does not silence the other. Before marking a further row with
    // kLoops, make sure that whatever plays the field also stops it.
    addSources(s.node(), {
                             {s._bgMusic, "music/ward", kLoops},
                             {s._BtnButtonTap, "ui/tap"},
                             {s._beltPlace, "tools/place"},
                             {s._bloodBottle, "tools/fill"},
                             {s._bloodPressure, "tools/pump"},
                             {s._checkTemperature, "ui/beep"},
                             {s._congratulation, "ui/fanfare"},
                             {s._cottonRub, "tools/rub"},
                             {s._heartBeat, "tools/heartbeat", kLoops},
                             {s._injectionBottle, "tools/fill"},
                             {s._manPain, "voice/ouch"},
                             {s._oxygenMask, "tools/breathing"},
                             {s._killingGerm, "tools/germ_gone"},
                             {s._dropper, "tools/pour"},
                             {s._laserSound, "tools/laser", kLoops},
                             {s._alarmSound, "ui/oops"},
                             {s._doneEffectSound, "ui/chime"},
                             {s._BPMeterDown, "tools/deflate", kLoops},
                             {s._BPMeterPop, "ui/pop"},
                             {s._LoadingBarFilling, "tools/deflate", kLoops},
                             {s._TempIncrease, "tools/rising"},
                             {s._TempAlert, "ui/beeps"},
                             {s._ThermometerSlide, "ui/slide"},
                             {s._MedEating, "tools/gulp"},
                             {s._InjFill, "tools/fill"},
                             {s._InjDrop, "tools/drip"},
                             {s._ScopeMove, "tools/glide", kLoops},
                             {s._BacteriaAlert, "tools/germ"},
                             {s._GlassPlate, "tools/clink"},
                             {s._DropperSound, "tools/drip"},
                             {s._BeltFix, "tools/strap"},
                             {s._handTap, "tools/pat"},
                             {s._TesttubeAttached, "tools/snap"},
                             {s._TesttubeBag, "tools/bag"},
                             {s._PopUp, "ui/pop"},
                             {s._Book, "ui/page"},
                             {s._NextBTN, "ui/next"},
                             {s.bubble, "tools/bubbles", kLoops},
                         });
}

// Fills the surgery controller, whose class has the same name as the ward's but sits in another
// namespace. It has two looping music sources, one for music/hub and one for music/surgery, where
// the ward has a single track. Nothing here starts or stops them; the code that changes the music
// has to end one before it begins the other, or both will sound.
void addSurgerySounds(Node& root) {
    auto& s = root.addChild("SurgerySounds").add<Kelvora::SoundController>();
    // Tools that run for as long as they are used, such as the drill, the saw, the suction and the
    // dryer, are marked to loop. Sounds for a single moment, such as a snip or a snap, are not.
    addSources(s.node(), {
                             {s._MainMenuBG, "music/hub", kLoops},
                             {s._bgMusic, "music/surgery", kLoops},
                             {s._particlesEffect, "ui/sparkle"},
                             {s._ClockBeap, "ui/clock", kLoops},
                             {s._heartbeat, "tools/heartbeat", kLoops},
                             {s._BtnButtonTap, "ui/tap"},
                             {s._bandageSound, "tools/wrap"},
                             {s._characterSelection, "ui/next"},
                             {s._cottonBudRubbingSound, "tools/rub"},
                             {s._medicine, "tools/pour"},
                             {s._oxygenMask, "tools/breathing", kLoops},
                             {s._popupWoosh, "ui/whoosh"},
                             {s._settingsButtonClicked, "ui/cog"},
                             {s._goodJob, "voice/good_job"},
                             {s._finalDoneButton, "ui/fanfare"},
                             {s._scissorCutting, "tools/snip"},
                             {s._injectionInsertSound, "tools/prick"},
                             {s._pyodine, "tools/pour"},
                             {s._stitchesSound, "tools/stitch"},
                             {s._weldoneButtonTap, "ui/next"},
                             {s._toolbeginSound, "ui/pop_high"},
                             {s._screwTight, "tools/ratchet"},
                             {s.bpClick, "tools/pump"},
                             {s._collisionSound, "tools/place"},
                             {s._jhilriwhoosh, "tools/stretch"},
                             {s._plierCut, "tools/snip"},
                             {s._metalCollision, "tools/metal"},
                             {s._laser, "tools/laser", kLoops},
                             {s._skinremove, "tools/pluck"},
                             {s._toolFound, "ui/ready"},
                             {s._popupDown, "ui/close"},
                             {s._alarmSound, "ui/oops"},
                             {s._ambulancemoving, "street/engine"},
                             {s._accident, "street/bump"},
                             {s._playTap, "ui/tap"},
                             {s._ambSiren, "street/siren"},
                             {s._boneCollision, "tools/knock"},
                             {s._dropperSound, "tools/drip"},
                             {s._current, "tools/shock"},
                             {s._drill, "tools/drill", kLoops},
                             {s._suck, "tools/suction", kLoops},
                             {s._spray, "tools/spray"},
                             {s._mobilebutton, "ui/beep"},
                             {s._SwithcOn, "tools/switch"},
                             {s.ambulance, "street/ambulance"},
                             {s.closingTab, "ui/cog"},
                             {s.helicopter, "street/helicopter", kLoops},
                             {s.loadingHeartbeat, "tools/monitor", kLoops},
                             {s.mainPlayBtnPopUp, "ui/pop"},
                             {s.mainPlayBtnPush, "ui/next"},
                             {s.moreGamesPopUp, "ui/pop_low"},
                             {s.playBtnPopUp, "ui/pop"},
                             {s.rateUsPopUp, "ui/pop_high"},
                             {s.ambulanceSelectionScreen, "street/ambulance"},
                             {s.CuttingBody, "tools/slice"},
                             {s.cutOpen, "tools/stretch"},
                             {s.forcepAttach, "tools/snap"},
                             {s.dryer, "tools/dryer", kLoops},
                             {s.bloodCounter, "ui/beep"},
                             {s.attachCounter, "tools/snap"},
                             {s.redNumberBlinkCounter, "ui/beeps"},
                             {s.insectShooted, "tools/zap"},
                             {s.emptyInjection, "tools/squirt"},
                             {s.bloodFlow, "tools/fill"},
                             {s.eyePuff, "tools/puff"},
                             {s.eyeCotton, "tools/rub"},
                             {s.lensRemove, "tools/pluck"},
                             {s.infectionAppears, "tools/germ"},
                             {s.torch, "tools/switch"},
                             {s.magnifierPickUp, "tools/clink"},
                             {s.eyeBand, "tools/wrap"},
                             {s.tweezerHoldingGerms, "tools/germ"},
                             {s.removeVeins, "tools/germ_gone"},
                             {s.sawCutting, "tools/saw", kLoops},
                             {s.screwAttached, "tools/metal"},
                             {s.plateArrival, "ui/slide"},
                             {s.toolIndication, "ui/ready"},
                         });
    // The praise goes into a list instead of separate fields, so a phrase can be added by
    // extending these names. The sources share the controller's node with the rest and are made
    // without the loop argument. The good_job clip is not among them, as it has its own field in
    // the table.
    for (const char* praise : {"voice/well_done", "voice/great", "voice/super", "voice/wonderful", "voice/very_good"})
        s.appriciateSounds.emplace_back(s.node().add<AudioSource>(praise));
}

} // namespace scenes
