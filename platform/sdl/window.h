#pragma once

#include <optional>

#include "engine/services/platform.h"
#include "platform/sdl/partial_present.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

/// A resizable window, drawn by the GPU if there is one. It must outlive the engine.
class Window final : public engine::View {
public:
    /// `size` is in the desktop's points. Throws if there is no display.
    Window(engine::Size size, bool fullscreen);

    /// Throws if no window can be made.
    void open(std::string_view title, const engine::ContextAttributes& attributes) override;
    bool isOpen() const override { return window_ != nullptr; }
    engine::Size frameSize() const override;

    // These need the window to be open.

    /// In the points that mouse events count; on a dense display there are fewer than pixels.
    engine::Size size() const;
    SdlRenderer& renderer() { return *renderer_; }
    SDL_Renderer& sdlRenderer() { return *sdl_; }
    SDL_Window& sdlWindow() { return *window_; }
    /// Draws a frame and puts it on the display. False if it is the one already there, and nothing was done.
    bool show(const engine::DrawList& frame);
    /// Puts these boxes of what is drawn on the display, as `show` would; the whole window unless its
    /// buffer keeps the frame. Gives the pixels put there.
    long long showBoxes(const std::vector<SDL_Rect>& boxes);
    /// The pixels that the last `show` that drew put on the display.
    long long shownPixels() const { return shownPixels_; }
    /// Whether the window's own buffer keeps the frame, of which only what changes is put on the display.
    bool keepsFrameInBuffer() const { return partial_.has_value(); }

private:
    Subsystem video_;
    engine::Size firstSize_;
    bool fullscreen_;
    WindowPtr window_;
    RendererPtr sdl_;
    std::optional<SdlRenderer> renderer_;
    /// If there is one, the window's buffer keeps the frame, and only what changes is shown.
    std::optional<PartialPresent> partial_;
    SDL_Point shownSize_{};
    long long shownPixels_ = 0;
};

}  // namespace platform
