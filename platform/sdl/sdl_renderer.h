#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/sdl/brush.h"
#include "platform/sdl/image_store.h"
#include "platform/sdl/occlusion.h"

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
    /// An item, and what of it is worth drawing if it is a picture.
    struct Job {
        const engine::DrawItem* item;
        Placement placement;
        std::vector<Piece> pieces{};
    };

    void drawThroughCanvas(const engine::DrawList& frame, SDL_Point size);
    void drawItems(const engine::DrawList& frame, SDL_Point size);
    Job plan(const engine::DrawItem& item, const engine::Affine& screenToTarget, Occlusion& occlusion);
    /// How much a job lets through of what lies under it, if it is a translucent black veil over the
    /// whole target.
    std::optional<std::uint8_t> throughVeil(const Job& job, SDL_Point size);
    void carryOut(const Job& job);
    const Image& imageOf(const engine::DrawItem& item);
    void setScissor(const std::optional<engine::Rect>& scissor, const engine::Affine& screenToTarget);

    SDL_Renderer& renderer_;
    Brush brush_;
    ImageStore images_;
    TexturePtr canvas_;
    SDL_Point canvasSize_{};
};

}  // namespace platform
