#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace platform {

/// Puts only some boxes of an OpenGL window's back buffer on the display, and leaves the buffer as it is, so
/// that the buffer can keep the frame. Where OpenGL is drawn by the CPU, under X11, showing the whole buffer
/// costs about as much as drawing one full-screen picture, and there is no display's pace for a swap to
/// wait for.
class PartialPresent {
public:
    /// Only where the window's OpenGL is drawn by the CPU and can show part of its buffer. `renderer`'s
    /// context must be current.
    static std::optional<PartialPresent> find(SDL_Window& window, SDL_Renderer& renderer);

    /// What one more box costs to show, in pixels shown. Under Xvfb each box took about 0.04 ms of the
    /// program's CPU, waiting for the server, and as much of the server's, which copies a pixel in 0.6 ns;
    /// half of what that makes leaves room for servers that copy more slowly.
    static constexpr long long kBoxCost = 65536;

    /// The boxes to show for `boxes`: those whose hull adds fewer pixels than a box costs are joined,
    /// the cheapest first. Every pixel of `boxes` is in them.
    static std::vector<SDL_Rect> joined(std::vector<SDL_Rect> boxes);

    /// Finishes what `renderer` has queued and shows `boxes` of it, in its pixels, top down, joined. Gives
    /// the pixels shown.
    long long show(SDL_Renderer& renderer, const std::vector<SDL_Rect>& boxes) const;

private:
    /// The extension's function, with the display as an opaque pointer and the window as its id.
    using CopySubBuffer = void (*)(void* display, unsigned long window, int x, int y, int width, int height);

    PartialPresent(void* display, unsigned long window, CopySubBuffer copy)
        : display_(display), window_(window), copy_(copy) {}

    void* display_;
    unsigned long window_;
    CopySubBuffer copy_;
};

}  // namespace platform
