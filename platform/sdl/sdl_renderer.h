#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/sdl/brush.h"
#include "platform/sdl/damage.h"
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
///
/// Where the same items have lately changed while all under them stayed, it also keeps those under them,
/// drawn alone: their ground. It then draws the damage by copying the ground there and drawing only the
/// items over it.
///
/// Where the target itself keeps what is drawn on it from one frame to the next, the renderer can keep the
/// frame there: it then draws the damage straight onto the target, and copies nothing.
class SdlRenderer final : public engine::Renderer {
public:
    /// What the last update did, in pixels of the target.
    struct FramePixels {
        /// Where the frame differs from the one before.
        long long changed = 0;
        /// Where it was drawn again.
        long long drawn = 0;
        /// What was put on the target anew: the changes if the frame is kept there, or else all of it.
        long long shown = 0;
    };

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
    /// Where the last update that drew, or `drawWhole`, changed the target, in its pixels: all of it unless
    /// the frame is kept there.
    const std::vector<SDL_Rect>& changed() const { return changed_; }
    const FramePixels& pixels() const { return pixels_; }
    /// Whether the target keeps what is drawn on it until it is drawn on again, so that the frame can be
    /// kept there. A target that stops keeping it, as a window's buffer does once it is swapped, or is drawn
    /// on by others, needs `redrawAll`.
    void keepOnTarget(bool keeps);
    /// Has the next frame drawn whole. The renderer sees to it itself when its window has been exposed or
    /// the device has lost what its textures held.
    void redrawAll() { wholeNeeded_ = true; }
    /// Draws the frame whole onto the target, as after an expose, but leaves what is kept as it is where it
    /// can: where the kept frame is stretched onto the target, it draws that whole, and where it is kept on
    /// the target, it is this frame.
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

    /// What of some of a frame's items is worth drawing within a damage, planned from front to back.
    struct Plan {
        std::vector<Job> jobs;
        std::vector<const Footprint*> prints;
        Occlusion occlusion;
        /// What the translucent black veils among the items let through of what lies under them all.
        std::uint8_t shade = engine::kOpaque;
    };

    /// Frames in a row whose lowest changed item must have stayed over the same ones before those are kept
    /// as a ground.
    static constexpr std::size_t kSteadyFrames = 4;
    /// Rows of the ground drawn in a frame, and their height in pixels.
    static constexpr int kGroundRowsAFrame = 2;
    static constexpr int kGroundRow = 64;

    static int SDLCALL watch(void* self, SDL_Event* event);

    /// How a frame reaches the target.
    enum class Keeping : std::uint8_t {
        /// Drawn into the kept frame, which is then copied onto the target, stretched or not.
        InCanvas,
        InStretchedCanvas,
        /// Drawn straight onto the target, which keeps it.
        OnTarget,
    };

    /// True if the kept frame had to be made anew.
    bool prepareCanvas(SDL_Point size, Keeping keeping);
    /// Where a frame differs from `before`, or all of it if there is none.
    Damage changesSince(const std::vector<Footprint>* before, const std::vector<Footprint>& after,
                        const engine::Affine& toCanvas) const;
    /// The changes joined into a few boxes, or all of the frame where drawing it whole costs no more than
    /// drawing only those, kept as `keeping` says. With a ground under the first `over` items of `after`,
    /// the changes cost only the items above those.
    Damage damageFor(Damage changes, const std::vector<Footprint>& after, Keeping keeping,
                     std::size_t over) const;
    /// Draws a frame that the target keeps; false if nothing changed.
    bool updateOnTarget(const engine::DrawList& frame, std::vector<Footprint> footprints,
                        const std::vector<Footprint>* last, const engine::Affine& toCanvas);
    /// Notes that the target holds the frame of `footprints`.
    void noteOnTarget(std::vector<Footprint> footprints);
    /// How many of the first items of a frame the ground holds, drawn as the frame draws them; 0 if none.
    std::size_t groundUnder(const std::vector<Footprint>& footprints) const;
    /// Notes how many items from the first stayed as they were since the last frame.
    void noteSteady(std::size_t steady);
    /// Draws the damage into the kept frame, over the ground where there is one, and draws some of the
    /// ground.
    void drawDamage(const engine::DrawList& frame, const std::vector<Footprint>& footprints,
                    const Damage& damage, const engine::Affine& toCanvas);
    /// Draws the next rows of the ground.
    void buildGround(const engine::DrawList& frame, const std::vector<Footprint>& footprints,
                     const engine::Affine& toCanvas);
    std::vector<Footprint> footprintsOf(const engine::DrawList& frame, const engine::Affine& screenToTarget);
    void drawItems(const engine::DrawList& frame, const std::vector<Footprint>& footprints,
                   const Damage& damage, const engine::Affine& screenToTarget);
    /// Plans the items from `from` up to `to`, each darkened as much as the veils in front of it and
    /// `shade`.
    Plan planItems(const engine::DrawList& frame, const std::vector<Footprint>& footprints,
                   const Damage& damage, const engine::Affine& screenToTarget, std::size_t from,
                   std::size_t to, std::uint8_t shade);
    /// Draws what is planned within the damage, over black where nothing is planned unless `overGround`.
    void drawPlan(const Plan& plan, const Damage& damage, const engine::Affine& screenToTarget,
                  bool overGround);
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
    /// Whether frames may be kept on the target, and how the last one was.
    bool targetKeeps_ = false;
    Keeping keeping_ = Keeping::InCanvas;
    /// The kept frame, unless it is on the target, and what it holds if `keptValid_`.
    TexturePtr canvas_;
    SDL_Point canvasSize_{};
    std::vector<Footprint> kept_;
    bool keptValid_ = false;
    /// Whether the kept frame is what was last put on the target; if not, that was drawn straight onto it,
    /// and is `shown_`.
    bool keptShown_ = false;
    std::vector<Footprint> shown_;
    /// The ground, of the kept frame's size, and the items it holds or is being drawn with; none if that is
    /// empty.
    TexturePtr ground_;
    std::vector<Footprint> groundItems_;
    /// How many rows of its cells, from the top, are drawn.
    int groundRows_ = 0;
    /// How many items stayed from each of the last frames to the next, the latest at `steadySeen_` modulo
    /// their number.
    std::array<std::size_t, kSteadyFrames> steady_{};
    std::size_t steadySeen_ = 0;
    engine::Size keptScreen_{};
    /// Where the kept frame was last put, to tell when a new target needs it.
    std::optional<SDL_Texture*> shownOn_;
    std::vector<SDL_Rect> changed_;
    FramePixels pixels_;
    Uint32 window_ = 0;
    std::atomic<bool> wholeNeeded_ = true;
};

}  // namespace platform
