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
    /// No scene binds it; it stays for scene data that may.
    void PlayHeartBeat() { play(_heartbeat); }
    /// No scene binds it; it stays for scene data that may.
    void PlayCharacterSelectionSound() { play(_characterSelection); }
    void PlayCottonBudrubbingSound() { play(_cottonBudRubbingSound); }
    void PlayMedicineSound() { play(_medicine); }
    /// Called for every spot of a line of glue, which a quick stroke meets one a frame: a playing pour goes on.
    void PourMedicine() { keepPlaying(_medicine); }
    void PlayOxygenMaskSound() { play(_oxygenMask); }
    void PlayPopupWooshSound() { play(_popupWoosh); }
    /// No scene binds it; it stays for scene data that may.
    void PlaySettingButtonClickedSound() { play(_settingsButtonClicked); }
    void PlayGoodJobSound() { play(_goodJob); }
    /// No scene binds it; it stays for scene data that may.
    void PlayFinalDoneButtonSound() { play(_finalDoneButton); }
    /// No scene binds it; it stays for scene data that may.
    void PlayScissorCuttingSound() { play(_scissorCutting); }
    void PlayInjectionInsertSound() { play(_injectionInsertSound); }
    void PlayPyodineSound() { play(_pyodine); }
    void PlayStitchesSound() { play(_stitchesSound); }
    /// No scene binds it; it stays for scene data that may.
    void PlayWeldoneButtonTapSound() { play(_weldoneButtonTap); }
    /// No scene binds it; it stays for scene data that may.
    void PlayToolBeginSound() { play(_toolbeginSound); }
    void PlayScrewTightSound() { play(_screwTight); }
    void PlayCollisionSound() { play(_collisionSound); }
    /// No scene binds it; it stays for scene data that may.
    void PlayJhilriSound() { play(_jhilriwhoosh); }
    /// No scene binds it; it stays for scene data that may.
    void PlayPlierCutSound() { play(_plierCut); }
    void PlayMetalSound() { play(_metalCollision); }
    void PlayLaserSound() { play(_laser); }
    /// No scene binds it; it stays for scene data that may.
    void PlaySkinRemoveSound() { play(_skinremove); }
    /// No scene binds it; it stays for scene data that may.
    void PlayToolFound() { play(_toolFound); }
    /// No scene binds it; it stays for scene data that may.
    void PlayPopupDown() { play(_popupDown); }
    /// No scene binds it; it stays for scene data that may.
    void PlayAlarm() { play(_alarmSound); }
    /// No scene binds it; it stays for scene data that may.
    void PlayAmbulane() { play(_ambulancemoving); }
    /// No scene binds it; it stays for scene data that may.
    void PlayAccident() { play(_accident); }
    void PlayButtonTap() { play(_playTap); }
    void PlayAmbSiren() { play(_ambSiren); }
    void PlayBoneCollision() { play(_boneCollision); }
    void PlayDropperSound() { play(_dropperSound); }
    void PlayCurrentSound() { play(_current); }
    void PlayDrillSound() { play(_drill); }
    void PlaySuckSound() { play(_suck); }
    void PlaySpraySound() { play(_spray); }
    /// No scene binds it; it stays for scene data that may.
    void PlayMobileButton() { play(_mobilebutton); }
    void PlaySwitchOn() { play(_SwithcOn); }
    /// No scene binds it; it stays for scene data that may.
    void PlayAmbulanceSound() { play(ambulance); }
    void PlayClosingSound() { play(closingTab); }
    /// No scene binds it; it stays for scene data that may.
    void PlayHelicopterSound() { play(helicopter); }
    /// No scene binds it; it stays for scene data that may.
    void PlayLoadingHeartbeatSound() { play(loadingHeartbeat); }
    /// No scene binds it; it stays for scene data that may.
    void PlayMainPlayBtnSound() { play(mainPlayBtnPopUp); }
    /// No scene binds it; it stays for scene data that may.
    void PlayMainPlayBtnPush() { play(mainPlayBtnPush); }
    /// No scene binds it; it stays for scene data that may.
    void PlayMoreGamesPopUp() { play(moreGamesPopUp); }
    /// No scene binds it; it stays for scene data that may.
    void PlayPlayBtnPopUp() { play(playBtnPopUp); }
    /// No scene binds it; it stays for scene data that may.
    void PlayRateUsPopUp() { play(rateUsPopUp); }
    /// No scene binds it; it stays for scene data that may.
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
    /// No scene binds it; it stays for scene data that may.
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
    /// No scene binds it; it stays for scene data that may.
    void StopHelicopterSound() { helicopter->stop(); }
    /// No scene binds it; it stays for scene data that may.
    void StopLoadingHeartbeatSound() { loadingHeartbeat->stop(); }
    /// No scene binds it; it stays for scene data that may.
    void StopAmbulanceSelectionScreen() { ambulanceSelectionScreen->stop(); }
    void StopBodyCuttingSound() { CuttingBody->stop(); }
    void StopDryerSound() { dryer->stop(); }
    void StopSawCutting() { sawCutting->stop(); }
    /// No scene binds it; it stays for scene data that may.
    void StopHeartBeat() { _heartbeat->stop(); }
    void StopOxygenMaskSound() { _oxygenMask->stop(); }
    /// No scene binds it; it stays for scene data that may.
    void StopScissorCuttingSound() { _scissorCutting->stop(); }
    void StopLaserSound() { _laser->stop(); }
    /// No scene binds it; it stays for scene data that may.
    void StopAmbulance() { _ambulancemoving->stop(); }
    void stopDrillSound() { _drill->stop(); }
    void stopSuckSound() { _suck->stop(); }
    /// No scene binds it; it stays for scene data that may.
    void ClockBeapingStop() { _ClockBeap->stop(); }
    void StopBgMusic() { _bgMusic->stop(); }
    void StopMainMenuMusic() { _MainMenuBG->stop(); }

    /// No scene binds it; it stays for scene data that may.
    void PlayAmbulanceSelectionScreenOneShot() { playOneShot(ambulanceSelectionScreen); }
    void PlayOneShotBloodCounter() { playOneShot(bloodCounter); }

    /// No scene binds it; it stays for scene data that may.
    void PlayMainMenuMusic() { changeTune(_bgMusic, _MainMenuBG); }
    void PlayBgMusic() { changeTune(_MainMenuBG, _bgMusic); }
    void DisableBgMusic();
    /// No scene binds it; it stays for scene data that may.
    void ClockBeapingOn();
    /// No scene binds it; it stays for scene data that may.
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
