#pragma once

#include <string>

namespace engine {

/// Opens a page in the browser or the store.
class Links {
public:
    virtual ~Links() = default;
    virtual void open(const std::string& url) = 0;
};

} // namespace engine
