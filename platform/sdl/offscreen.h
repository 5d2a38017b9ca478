#pragma once

#include <string>

#include "platform/sdl/sdl_renderer.h"

namespace platform {

/// The real renderer, drawing in software into memory: it needs no display. It must outlive the engine.
class Offscreen final : public engine::Renderer {
public:
    /// `frame` is in pixels.
    explicit Offscreen(engine::Size frame);

    void resize(engine::Size frame);
    /// Returns when the frame is finished.
    void draw(const engine::DrawList& frame) override;

    SdlRenderer& renderer() { return renderer_; }
    /// The last frame drawn.
    SurfacePtr pixels() const;
    /// Throws if the file cannot be written.
    void savePng(const std::string& path) const;

private:
    /// SDL wants a surface to start from; frames go to `target_`, which can be replaced.
    SurfacePtr seed_;
    RendererPtr sdl_;
    TexturePtr target_;
    SdlRenderer renderer_;
};

/// What is on a renderer's target, as pixels of 32 bits whose low three bytes are red, green and blue.
SurfacePtr readPixels(SDL_Renderer& renderer);

}  // namespace platform
