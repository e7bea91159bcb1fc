#pragma once

#include "game/ward/checkup/CheckUpTool.h"
#include "game/ward/checkup/SlowDown.h"

namespace game {

/// The blood-pressure cuff.
class BPTool : public CheckUpTool {
public:
    BPTool();

    void BPToolDone();

private:
    void pickUp() override;
    void beginStep() override;
    void clearFace() override { _gameMangaer1->DisablePainAnim(); }
};

/// The cuff's bulb and meter, on its large picture.
class BPToolScript : public Script {
public:
    static constexpr float kNeedleAtRest = 180;
    static constexpr float kMeterOffScreen = -800;

    /// Takes the presses on the bulb.
    Required<Image> toolRaycast{"toolRaycast"};
    /// The bulb squeezed and let go.
    Picture spriteOfMovableTool1, spriteOfMovableTool2;
    Required<BPTool> _bpTool{"_bpTool"};
    Required<GamePlay1Manager> _gameMangaer1{"_gameMangaer1"};
    Required<SP_Slowdown> _slowdown{"_slowdown"};
    Required<Node> slowDown{"slowDown"};
    Required<Node> BPReader{"BPReader"};
    Required<Node> niddle{"niddle"};
    Required<Node> BpPressHint{"BpPressHint"};

    /// The bulb takes presses.
    bool toolProcessed = false;
    int clicks = 0;
    /// The pressure is being let out.
    bool done = false;

    void BPReaderToolAnimateForward();

    /// The paced pair of handlers: six pumps that are not too quick, then one press to let the air out.
    void Press();
    void Unpress() { node().get<Image>().picture = spriteOfMovableTool2; }
    /// The plain pair: sixteen pumps at any pace.
    void ObjectPointerDown();
    void ObjectPointerUp();

private:
    void squeeze();
    void turnNeedleTo(float degrees, Seconds time);
    void BPReaderToolAnimateBack();
    Routine delayActive();
    Routine MoveBpArrow();
    Routine Reset();
    Routine MoveDownArrow();

    bool firstTime = false;
    double previousTime = 0;
    float randomBPValue = 15;
    int pressCount = 0;
    int rotationValue = 0;
};

} // namespace game
