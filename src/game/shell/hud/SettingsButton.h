#pragma once

#include "game/Prelude.h"

namespace game {

/// A cog that slides out a home button and a music button. Each half of the game has its own kind.
class SettingsCog : public Script {
public:
    Required<Node> setting{"setting"};
    Required<Node> home{"home"};
    Required<Node> music{"music"};
    /// The music button's icon.
    Required<Image> musicBtnImage{"musicBtnImage"};
    Picture musicOnSprite;
    Picture musicOffSprite;
    float home_offset = 0;
    float music_offset = 0;

    void SettingButtonClick();
    void MusicBtnClick();
    void HomeButtonClick(const std::string& scene);
    void Mainmenu() { world().scenes.load("MainMenu"); }
    void RateButtonClick();

private:
    virtual void playCogSound() = 0;
    virtual void playTapSound() = 0;
    virtual void slideButtons(bool open) = 0;
    virtual void switchMusic(bool on) = 0;
    virtual void beforeGoingHome() {}
    virtual const std::string& ratePage() const = 0;

    void onStart() override;
    void showMusicState();
    void EnableSettingsButton() { setting->get<Button>().setInteractable(true); }

    Vec2 setting_size{1, 1};
    bool settingClick = false;
};

/// The ward half's cog. `home_offset` and `music_offset` are heights.
class SettingsButton : public SettingsCog {
public:
    float home_offset_X = 0;
    float music_offset_X = 0;

private:
    void playCogSound() override { playTapSound(); }
    void playTapSound() override;
    void slideButtons(bool open) override;
    void switchMusic(bool on) override;
    void beforeGoingHome() override;
    const std::string& ratePage() const override;
};

namespace Kelvora {

/// The surgery half's cog. Its buttons slide sideways.
class SettingsButton : public SettingsCog {
    void playCogSound() override;
    void playTapSound() override;
    void slideButtons(bool open) override;
    void switchMusic(bool on) override;
    const std::string& ratePage() const override;
};

} // namespace Kelvora
} // namespace game
