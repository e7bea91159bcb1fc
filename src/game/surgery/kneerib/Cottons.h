#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// A cotton swab rubbed over the antiseptic stain: every entry into it counts, and the fifteenth ends the step.
class StainCotton : public UiStepTool {
public:
    static constexpr int kRubs = 15;

    int collision_no = 0;

    StainCotton() : UiStepTool({}) {}

private:
    void onHit(Collider& target) override;
    Routine CottonBack(Ref<Node> medicine);
};

class G1_D_Cotton : public StainCotton {};
class G2_D_Cotton : public StainCotton {};

} // namespace game::Kelvora
