#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto Free>
struct Freer {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an SDL object, which `Free` releases.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running for as long as it lives.
class Subsystem {
public:
    Subsystem(Uint32 flag, const char* failure) : flag_(flag) {
        if (SDL_InitSubSystem(flag) != 0) throwSdlError(failure);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag_); }

private:
    Uint32 flag_;
};

} // namespace platform
