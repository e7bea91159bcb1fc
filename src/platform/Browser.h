#pragma once

#include "engine/host/Links.h"

namespace platform {

/// Hands links to the system's browser.
class Browser final : public engine::Links {
public:
    void open(const std::string& url) override;
};

} // namespace platform
