#pragma once

#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"

namespace game {
namespace Kelvora {

/// Plays every sound of the surgery half, and the spoken praise of both halves. Its two tunes and its effects have
/// separate switches. The first one is kept across scenes, and later ones destroy themselves.
class SoundController : public Script {
public:
    using Source = Ref<AudioSource>;

    static inline Ref<SoundController> _SC;

    Source _MainMenuBG, _bgMusic, _particlesEffect, _ClockBeap, _heartbeat, _BtnButtonTap, _bandageSound,
        _characterSelection, _cottonBudRubbingSound, _medicine, _oxygenMask, _popupWoosh, _settingsButtonClicked,
        _goodJob, _finalDoneButton, _scissorCutting, _injectionInsertSound, _pyodine, _stitchesSound, _weldoneButtonTap,
        _toolbeginSound, _screwTight, bpClick, _collisionSound, _jhilriwhoosh, _plierCut, _metalCollision, _laser,
        _skinremove, _toolFound, _popupDown, _alarmSound, _ambulancemoving, _accident, _playTap, _ambSiren,
        _boneCollision, _dropperSound, _current, _drill, _suck, _spray, _mobilebutton, _SwithcOn, ambulance, closingTab,
        helicopter, loadingHeartbeat, mainPlayBtnPopUp, mainPlayBtnPush, moreGamesPopUp, playBtnPopUp, rateUsPopUp,
        ambulanceSelectionScreen, CuttingBody, cutOpen, forcepAttach, dryer, bloodCounter, attachCounter,
        redNumberBlinkCounter, insectShooted, emptyInjection, bloodFlow, eyePuff, eyeCotton, lensRemove,
        infectionAppears, torch, magnifierPickUp, eyeBand, tweezerHoldingGerms, removeVeins, sawCutting, screwAttached,
        plateArrival, toolIndication;
    std::vector<Source> appriciateSounds;

    void particlesEffect() { play(_particlesEffect); }
    void PlayButtonTapSound() { play(_BtnButtonTap); }
    void PlayBandageSound() { play(_bandageSound); }
    void PlayHeartBeat() { play(_heartbeat); }
    void PlayCharacterSelectionSound() { play(_characterSelection); }
    void PlayCottonBudrubbingSound() { play(_cottonBudRubbingSound); }
    void PlayMedicineSound() { play(_medicine); }
    /// Called for every spot of a line of glue, which a quick stroke meets one a frame: a playing pour goes on.
    void PourMedicine() { keepPlaying(_medicine); }
    void PlayOxygenMaskSound() { play(_oxygenMask); }
    void PlayPopupWooshSound() { play(_popupWoosh); }
    void PlaySettingButtonClickedSound() { play(_settingsButtonClicked); }
    void PlayGoodJobSound() { play(_goodJob); }
    void PlayFinalDoneButtonSound() { play(_finalDoneButton); }
    void PlayScissorCuttingSound() { play(_scissorCutting); }
    void PlayInjectionInsertSound() { play(_injectionInsertSound); }
    void PlayPyodineSound() { play(_pyodine); }
    void PlayStitchesSound() { play(_stitchesSound); }
    void PlayWeldoneButtonTapSound() { play(_weldoneButtonTap); }
    void PlayToolBeginSound() { play(_toolbeginSound); }
    void PlayScrewTightSound() { play(_screwTight); }
    void PlayCollisionSound() { play(_collisionSound); }
    void PlayJhilriSound() { play(_jhilriwhoosh); }
    void PlayPlierCutSound() { play(_plierCut); }
    void PlayMetalSound() { play(_metalCollision); }
    void PlayLaserSound() { play(_laser); }
    void PlaySkinRemoveSound() { play(_skinremove); }
    void PlayToolFound() { play(_toolFound); }
    void PlayPopupDown() { play(_popupDown); }
    void PlayAlarm() { play(_alarmSound); }
    void PlayAmbulane() { play(_ambulancemoving); }
    void PlayAccident() { play(_accident); }
    void PlayButtonTap() { play(_playTap); }
    void PlayAmbSiren() { play(_ambSiren); }
    void PlayBoneCollision() { play(_boneCollision); }
    void PlayDropperSound() { play(_dropperSound); }
    void PlayCurrentSound() { play(_current); }
    void PlayDrillSound() { play(_drill); }
    void PlaySuckSound() { play(_suck); }
    void PlaySpraySound() { play(_spray); }
    void PlayMobileButton() { play(_mobilebutton); }
    void PlaySwitchOn() { play(_SwithcOn); }
    void PlayAmbulanceSound() { play(ambulance); }
    void PlayClosingSound() { play(closingTab); }
    void PlayHelicopterSound() { play(helicopter); }
    void PlayLoadingHeartbeatSound() { play(loadingHeartbeat); }
    void PlayMainPlayBtnSound() { play(mainPlayBtnPopUp); }
    void PlayMainPlayBtnPush() { play(mainPlayBtnPush); }
    void PlayMoreGamesPopUp() { play(moreGamesPopUp); }
    void PlayPlayBtnPopUp() { play(playBtnPopUp); }
    void PlayRateUsPopUp() { play(rateUsPopUp); }
    void PlayAmbulanceSelectionScreen() { play(ambulanceSelectionScreen); }
    /// Called on every step of the blade: a playing cut goes on rather than restarting into a buzz.
    void PlayBodyCuttingSound() { keepPlaying(CuttingBody); }
    void PlayCutOpen() { play(cutOpen); }
    void PlayForcepAttach() { play(forcepAttach); }
    void PlayDryerSound() { play(dryer); }
    void PlayAttachCounter() { play(attachCounter); }
    void PlayRedNumBlinkCounter() { play(redNumberBlinkCounter); }
    void PlayInsectShootingSound() { play(insectShooted); }
    void PlayEmptyInjection() { play(emptyInjection); }
    void PlayBloodFlow() { play(bloodFlow); }
    void PlayEyePuff() { play(eyePuff); }
    void PlayEyeCotton() { play(eyeCotton); }
    void PlayEyeMagnifer() { play(magnifierPickUp); }
    void PlayTorch() { play(torch); }
    void PlayInfectionAppears() { play(infectionAppears); }
    void PlayLensRemove() { play(lensRemove); }
    void PlayEyeBand() { play(eyeBand); }
    void PlayTweezerHoldingGerms() { play(tweezerHoldingGerms); }
    void PlayRemoveVeins() { play(removeVeins); }
    void PlaySawCutting() { play(sawCutting); }
    void PlayScrewAttached() { play(screwAttached); }
    void PlayToolArrivalSound() { play(plateArrival); }
    void PlayToolIndicationSound() { play(toolIndication); }

    // Stopping ignores the switches: a loop that began before the sound was switched off must still end.
    void StopHelicopterSound() { helicopter->stop(); }
    void StopLoadingHeartbeatSound() { loadingHeartbeat->stop(); }
    void StopAmbulanceSelectionScreen() { ambulanceSelectionScreen->stop(); }
    void StopBodyCuttingSound() { CuttingBody->stop(); }
    void StopDryerSound() { dryer->stop(); }
    void StopSawCutting() { sawCutting->stop(); }
    void StopHeartBeat() { _heartbeat->stop(); }
    void StopOxygenMaskSound() { _oxygenMask->stop(); }
    void StopScissorCuttingSound() { _scissorCutting->stop(); }
    void StopLaserSound() { _laser->stop(); }
    void StopAmbulance() { _ambulancemoving->stop(); }
    void stopDrillSound() { _drill->stop(); }
    void stopSuckSound() { _suck->stop(); }
    void ClockBeapingStop() { _ClockBeap->stop(); }
    void StopBgMusic() { _bgMusic->stop(); }
    void StopMainMenuMusic() { _MainMenuBG->stop(); }

    void PlayAmbulanceSelectionScreenOneShot() { playOneShot(ambulanceSelectionScreen); }
    void PlayOneShotBloodCounter() { playOneShot(bloodCounter); }

    void PlayMainMenuMusic() { changeTune(_bgMusic, _MainMenuBG); }
    void PlayBgMusic() { changeTune(_MainMenuBG, _bgMusic); }
    void DisableBgMusic();
    void ClockBeapingOn();
    void ClickBP() { bpClick->play(); }
    void DisableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false); }
    void EnableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true); }
    /// One of the voices, at random.
    void PlayAppreciateSound();

private:
    void onCreate() override;

    static void play(const Source& source);
    static void keepPlaying(const Source& source);
    static void playOneShot(const Source& source);
    static void changeTune(const Source& from, const Source& to);
};

} // namespace Kelvora

inline Kelvora::SoundController& surgerySound() { return *Kelvora::SoundController::_SC; }

} // namespace game
