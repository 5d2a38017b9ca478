#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/sdl/brush.h"
#include "platform/sdl/footprint.h"
#include "platform/sdl/image_store.h"
#include "platform/sdl/occlusion.h"

namespace platform {

/// Draws the running engine's frames over the whole of an SDL renderer's target; showing them is up to the
/// owner of that renderer, which must outlive the engine.
///
/// It keeps the last frame, and draws again only where the draw list has changed since; then it copies the
/// kept frame onto the target. A frame in which nothing changed draws nothing. A frame whose changes cost
/// more to draw, with that copy, than the whole frame does is drawn whole straight onto the target; the kept
/// frame is brought up to date by the next frame that changes less.
class SdlRenderer final : public engine::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer& renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    SdlRenderer(SdlRenderer&&) = delete;
    SdlRenderer& operator=(SdlRenderer&&) = delete;

    void draw(const engine::DrawList& frame) override { update(frame); }
    /// Brings the kept frame up to date and puts it on the target. False if there was nothing new to put
    /// there, and nothing was drawn.
    bool update(const engine::DrawList& frame);
    /// Has the next frame drawn whole. The renderer sees to it itself when its window has been exposed or
    /// the device has lost what its textures held.
    void redrawAll() { wholeNeeded_ = true; }
    /// Draws the frame whole onto the target, as after an expose, but leaves what is kept as it is where it
    /// can: where the kept frame is stretched onto the target, it draws that whole.
    void drawWhole(const engine::DrawList& frame);
    /// Call when the device has lost its textures.
    void onDeviceReset();

private:
    /// An item, and what of it is worth drawing if it is a picture.
    struct Job {
        const engine::DrawItem* item;
        Placement placement;
        std::vector<Piece> pieces{};
    };

    static int SDLCALL watch(void* self, SDL_Event* event);

    /// True if the kept frame had to be made anew.
    bool prepareCanvas(SDL_Point size, bool stretched);
    /// Where a frame differs from `before`, or all of it if there is none; all of it too where drawing the
    /// frame whole costs no more than drawing only that, into a kept frame that is `stretched` or not.
    Cells damageSince(const std::vector<Footprint>* before, const std::vector<Footprint>& after,
                      const engine::Affine& toCanvas, bool stretched) const;
    std::vector<Footprint> footprintsOf(const engine::DrawList& frame, const engine::Affine& screenToTarget);
    void drawItems(const engine::DrawList& frame, const std::vector<Footprint>& footprints,
                   const Cells& damage, const engine::Affine& screenToTarget);
    Job plan(const engine::DrawItem& item, const engine::Affine& screenToTarget, Occlusion& occlusion);
    /// How much a job lets through of what lies under it, if it is a translucent black veil over the
    /// whole target.
    std::optional<std::uint8_t> throughVeil(const Job& job);
    /// Leaves out the pieces that lie wholly outside `within`.
    void carryOut(const Job& job, const std::optional<SDL_Rect>& within);
    const Image& imageOf(const engine::DrawItem& item);
    /// Limits drawing to `box`, or the whole target, and to the item's own scissor. False if nothing is
    /// left.
    bool setClip(const std::optional<SDL_Rect>& box, const std::optional<engine::Rect>& scissor,
                 const engine::Affine& screenToTarget);

    SDL_Renderer& renderer_;
    Brush brush_;
    ImageStore images_;
    /// The kept frame, and what it holds if `keptValid_`.
    TexturePtr canvas_;
    SDL_Point canvasSize_{};
    std::vector<Footprint> kept_;
    bool keptValid_ = false;
    /// Whether the kept frame is what was last put on the target; if not, that was drawn straight onto it,
    /// and is `shown_`.
    bool keptShown_ = false;
    std::vector<Footprint> shown_;
    engine::Size keptScreen_{};
    /// Where the kept frame was last put, to tell when a new target needs it.
    std::optional<SDL_Texture*> shownOn_;
    Uint32 window_ = 0;
    std::atomic<bool> wholeNeeded_ = true;
};

}  // namespace platform
