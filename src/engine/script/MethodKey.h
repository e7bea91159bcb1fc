#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace engine {

/// Identifies a member function whatever its type, so that a routine or call can be stopped by its name.
class MethodKey {
public:
    MethodKey() = default;

    template <class Method, class Owner>
    MethodKey(Method Owner::*method) {
        static_assert(sizeof(method) <= sizeof(bytes_));
        std::memcpy(bytes_.data(), &method, sizeof(method));
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes_{};
};

} // namespace engine
