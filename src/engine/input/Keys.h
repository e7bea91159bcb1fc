#pragma once

#include <string>

namespace engine {

/// The letter keys that went down in this frame, in upper case.
class Keys {
public:
    void press(char letter) { pressed_ += letter; }
    bool wentDown(char letter) const { return pressed_.find(letter) != std::string::npos; }
    void endFrame() { pressed_.clear(); }

private:
    std::string pressed_;
};

} // namespace engine
