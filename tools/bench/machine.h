#pragma once

#include <cstdlib>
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
    /// The same, but draws the whole frame straight onto the window, as if everything in it had changed. What
    /// the renderer keeps stays as it was, so that the next frame of play costs what it would without this.
    void redraw(const DrawList& frame);
    /// Draws the yardstick, one opaque full-screen picture, straight onto the window, and shows it.
    void showPicture();
    /// What a bare program costs that changes only part of the screen: it draws the yardstick in a box of
    /// `drawn` pixels and shows a box of `shown`, by the path by which the renderer's frames reach the
    /// display. Neither does anything if it is 0.
    void showPart(long long drawn, long long shown);
    /// Waits for whatever the driver has queued.
    void finish();
    /// The picture of `showPicture`. It is made when first asked for, so that `Memory` measures the game
    /// without it; what times it asks for it first.
    SDL_Texture& yardstick();
    /// The number of rasteriser threads that the user gave, if any, before the window chose its own.
    const std::string& givenRasteriserThreads() const { return givenThreads_; }

private:
    // Read before the window is made.
    std::string givenThreads_ = std::getenv("LP_NUM_THREADS") != nullptr ? std::getenv("LP_NUM_THREADS") : "";
    platform::Window window_{kDesignSize, false};
    platform::SdlAudio audio_{test::builtAssets()};
    platform::Image picture_;
};

/// The yardstick's picture, made for `renderer`. Throws if it cannot be.
platform::Image uploadYardstick(SDL_Renderer& renderer);
/// Returns when the last pixel that `renderer` was given is drawn.
void finishDrawing(SDL_Renderer& renderer);

}  // namespace sudsworth::bench
