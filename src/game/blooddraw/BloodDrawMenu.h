#pragma once

#include "game/blooddraw/BloodDrawScript.h"

namespace game {

/// The music button and the settings button that unfolds the home and music buttons: the same in every scene of the
/// blood-draw run, its final screen included.
class BloodDrawMenu : public BloodDrawScript {
public:
    /// The run's own music switch, inverted: 0 plays, 1 pauses.
    static constexpr const char* kMusicKey = "Music";
    static constexpr Vec2 kHomeUnfolded{0, -125};
    static constexpr Vec2 kMusicUnfolded{0, -250};

    void musicButton(const Ref<Node>& image);
    void settingBtnClick();
    void settigAnimFinish();

    bool settingClick = true;

protected:
    void onStart() override;

private:
    void slide(std::string_view button, Vec2 to, Seconds delay, bool finishes);
};

} // namespace game
