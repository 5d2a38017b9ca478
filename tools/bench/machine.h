#pragma once

#include <string>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"
#include "tests/support/game.h"

namespace sudsworth::bench {

/// The window, renderer and sound device that `sudsworth` would get here.
class Machine {
public:
    /// Throws if there is no display.
    Machine();

    /// For a game that sounds through this machine.
    test::RigOptions rig() { return {.audio = &audio_}; }
    platform::Window& window() { return window_; }
    std::string rendererName();

    /// Returns when the last pixel is drawn. Does not show the frame, which costs the same for every frame.
    void draw(const DrawList& frame);

private:
    platform::Window window_{kDesignSize, false};
    platform::SdlAudio audio_{test::builtAssets()};
};

}  // namespace sudsworth::bench
