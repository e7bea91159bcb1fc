#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

class SelectionPopupClicked;

/// The ambulance's two wheels and its beacon; the doors' two leaves; a patient card's play button.
inline constexpr Part kFrontWheel{"front wheel", 0, {"Wheel"}};
inline constexpr Part kBackWheel{"back wheel", 1, {"Wheel"}};
inline constexpr Part kBeacon{"beacon", 2, {"Beacon"}};
inline constexpr Part kLeftDoor{"left door", 0, {"LeftDoor"}};
inline constexpr Part kRightDoor{"right door", 1, {"RightDoor"}};
inline constexpr Part kCardPlay{"play button", 1, {"PlayCard"}};
/// The stretcher holds a picture for each patient, in the patients' order.
inline Part patientOnStretcher(int patient) { return {"patient", patient, {"Patient"}}; }

/// The hub's arrival: the doors open, the ambulance drives up and opens, and the stretcher brings the next patient.
/// After a played visit the side bar of patients reached so far comes first, with a minute's countdown.
class SelectionAnimation : public Script {
public:
    static constexpr float kCountdown = 60;

    Ref<Visual> amb_light;
    Required<Node> ambulance{"ambulance"};
    Required<Node> doors{"doors"};
    Required<Visual> ambulance_open{"ambulance_open"};
    Required<Node> strecher{"strecher"};
    bool startTimer = false;
    float toatalTime = kCountdown;
    Required<Text> timerText{"timerText"};
    Required<PositionTween> sideBar{"sideBar"};
    std::vector<Ref<Node>> sideBarItems;
    Required<Visual> light1{"light1"};
    Required<Visual> light2{"light2"};

    static std::string SecToString(int sec);

    void LoadSideBarItems(int target);

private:
    void onStart() override;
    void checkParts() const override;
    void onFrame() override;
    Routine AmbulanceAnimation();
    void StrecherAnimation();
    Routine MoveBarIn();
    Routine MoveBarOut();
    Routine AmbulanceLightAnimation();
    Routine DoorLightAnimation();
};

/// The patients' cards: Play starts that patient's operation, behind the loading screen.
class SelectionManager : public Script {
public:
    static constexpr Seconds kLoadingTime = 6s;

    Ref<SelectionPopupClicked> _selectionPopup;
    std::vector<Ref<Node>> zoomPopups;
    std::vector<std::string> Scenes;
    Ref<SelectionPopupClicked> spc;
    Required<Node> LoadingScreen{"LoadingScreen"};

    void PlayClicked(int i) { start(&SelectionManager::PlayClicked_E, i); }
    void ClosePopup(int i);
    void LoadSpecificGP(int i);
    void ShowRatePopup();

private:
    void onStart() override;
    void checkParts() const override {
        for (const Ref<Node>& card : zoomPopups) card->part(kCardPlay);
    }
    Routine PlayClicked_E(int i);

    bool leaving_ = false;
};

/// The tap on the patient who has just arrived opens their card, whose Play button then pulses. A card opens over any
/// card that is open already.
class SelectionPopupClicked : public Script, public PressHandler {
public:
    bool isClickable = false;
    int gpNo = 0;
    Ref<SelectionManager> sm;
    Ref<Node> play;

    void BarImageClik(int i) { openCard(i); }
    void PlayScalingPingPongStart() { start(&SelectionPopupClicked::PlayScalingPingPong, play); }

private:
    void onStart() override;
    void onTap() override;
    void openCard(int i);
    Routine PlayScalingPingPong(Ref<Node> image);
};

/// The way into the hub, from the main menu's second big button, through a loading break.
class HubDoor : public Script {
public:
    static constexpr const char* kHubScene = "SurgeryHub";

    Required<Node> loading{"loading"};

    void OpenHub() { leave(kHubScene); }

private:
    void leave(std::string scene);
    Routine leaveFor(std::string scene);

    bool leaving_ = false;
};

} // namespace game::Kelvora
