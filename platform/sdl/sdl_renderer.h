#pragma once

#include "engine/draw/draw_list.h"
#include "platform/sdl/brush.h"
#include "platform/sdl/image_store.h"

namespace platform {

/// Draws the running engine's frames over the whole of an SDL renderer's target; showing them is up to the
/// owner of that renderer, which must outlive the engine.
class SdlRenderer final : public engine::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer& renderer) : renderer_(renderer), brush_(renderer), images_(renderer) {}

    void draw(const engine::DrawList& frame) override;
    /// Call when the device has lost its textures.
    void onDeviceReset();

private:
    void drawThroughCanvas(const engine::DrawList& frame, SDL_Point size);
    void drawItems(const engine::DrawList& frame, SDL_Point size);
    void drawItem(const engine::DrawItem& item, const engine::Affine& screenToTarget);
    bool hidesScreen(const engine::DrawItem& item, engine::Size screen);
    void setScissor(const std::optional<engine::Rect>& scissor, const engine::Affine& screenToTarget);

    SDL_Renderer& renderer_;
    Brush brush_;
    ImageStore images_;
    TexturePtr canvas_;
    SDL_Point canvasSize_{};
};

}  // namespace platform
