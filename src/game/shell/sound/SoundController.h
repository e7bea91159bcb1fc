#pragma once

#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"

namespace game {

/// Plays every sound of the ward half, one source to a sound. One switch silences its music and its effects.
class SoundController : public Script {
public:
    using Source = Ref<AudioSource>;

    static inline Ref<SoundController> _instance;

    Source _bgMusic, _BtnButtonTap, _beltPlace, _bloodBottle, _bloodPressure, _checkTemperature, _congratulation,
        _cottonRub, _heartBeat, _injectionBottle, _manPain, _oxygenMask, _killingGerm, _dropper, _laserSound,
        _alarmSound, _doneEffectSound, _BPMeterDown, _BPMeterPop, _LoadingBarFilling, _TempIncrease, _TempAlert,
        _ThermometerSlide, _MedEating, _InjFill, _InjDrop, _ScopeMove, _BacteriaAlert, _GlassPlate, _DropperSound,
        _BeltFix, _handTap, _TesttubeAttached, _TesttubeBag, _PopUp, _Book, _NextBTN, bubble;

    void AlarmSound() { play(_alarmSound); }
    void checkTemperatureSound() { play(_checkTemperature); }
    void PlayButtonTapSound() { play(_BtnButtonTap); }
    void PlayBacteriaAlert() { play(_BacteriaAlert); }
    void NextButton() { play(_NextBTN); }
    void PlayHandTap() { play(_handTap); }
    void PlayPopUp() { play(_PopUp); }
    void PlayBook() { play(_Book); }
    void PlayInjDrop() { play(_InjDrop); }
    void PlayGlassPlate() { play(_GlassPlate); }
    void PlayBgMusic() { play(_bgMusic); }
    void PlayTestTubeAttached() { play(_TesttubeAttached); }
    void beltPlaceSound() { play(_beltPlace); }
    void bloodBottleSound() { play(_bloodBottle); }
    void PlayBeltFix() { play(_BeltFix); }
    void bloodPressureSound() { play(_bloodPressure); }
    void PlayTakingTablet() { play(_MedEating); }
    void PlayDropperSound() { play(_DropperSound); }
    void congratulationSound() { play(_congratulation); }
    void cottunRubSound() { play(_cottonRub); }
    void PlayThermometerSlide() { play(_ThermometerSlide); }
    void manPainSound() { play(_manPain); }
    void oxygenSound() { play(_oxygenMask); }
    void killingGermSound() { play(_killingGerm); }
    void PlayTestTubeinBag() { play(_TesttubeBag); }
    void PlayAntiBacterial() { play(_dropper); }
    void DoneEffectSound() { play(_doneEffectSound); }
    /// Called on every step of the plunger: a playing fill goes on rather than restarting into a buzz.
    void PlayInjFill() { keepPlaying(_InjFill); }
    void PlayBPMeterPop() { play(_BPMeterPop); }
    void PlayTempAlert() { play(_TempAlert); }

    void PlayBubbleSound(bool on) { playOrStop(bubble, on); }
    void heartBeatSound(bool on) { playOrStop(_heartBeat, on); }
    void LaserSound(bool on) { playOrStop(_laserSound, on); }
    void BPMeterDown(bool on) { playOrStop(_BPMeterDown, on); }
    void LoadingBarFilling(bool on) { playOrStop(_LoadingBarFilling, on); }
    void TemperatureIncrease(bool on) { playOrStop(_TempIncrease, on); }
    /// Called in every frame, so it pauses and goes on instead of starting over.
    void ScopeMovement(bool on) { on ? keepPlaying(_ScopeMove) : _ScopeMove->pause(); }
    void injectionBottleSound() { keepPlaying(_injectionBottle); }

    /// Brings the ward's tune back after a level that played its own.
    void ResumeBgMusic() { keepPlaying(_bgMusic); }
    void StopBgMusic() { _bgMusic->stop(); }
    void DisableBgMusic();
    void EnableBgMusic();
    void DisableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false); }
    void EnableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true); }

private:
    void onCreate() override;
    void onFrame() override;

    static void play(const Source& source);
    static void keepPlaying(const Source& source);
    /// Stopping ignores the switch: a loop that began before the sound was switched off must still end.
    static void playOrStop(const Source& source, bool on) { on ? play(source) : source->stop(); }
};

inline SoundController& wardSound() { return *SoundController::_instance; }

/// Put in a scene where the ward's tune belongs, whatever played before it.
class WardMusic : public Script {
    void onStart() override;
};

} // namespace game
