#pragma once

// Owners for what SDL hands out.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class Resource, auto Release>
using Handle = std::unique_ptr<Resource, Releaser<Release>>;

using SurfacePtr = Handle<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererPtr = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using WindowPtr = Handle<SDL_Window, SDL_DestroyWindow>;

/// A failure that the program cannot go on from, with SDL's reason for it.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool isRunning() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace platform
