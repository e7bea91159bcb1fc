#pragma once

#include "engine/input/TouchEvents.h"

namespace engine {

/// Turns taps on the images at or below its node into clicks, and gives way under the finger.
class Button : public TouchEvents {
public:
    Button();

    /// The part that shrinks when pressed, and dims while the button refuses taps.
    Ref<Node> face;
    /// A second tap this soon after a click is the same press bouncing, and is ignored.
    Seconds debounce = 0.4s;
    /// For a button that starts something which must not start twice.
    bool clicksOnce = false;
    bool dimsWhenOff = true;

    template <class... Call>
    Button& onClick(Call&&... call) {
        clicked_.add(std::forward<Call>(call)...);
        return *this;
    }

    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable);

private:
    void squeeze(float scale);
    void click();
    void onDisable() override;

    Signal clicked_;
    bool interactable_ = true;
    std::optional<double> lastClick_;
};

} // namespace engine
