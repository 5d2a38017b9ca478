#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/sdl/pixel_box.h"

namespace platform {
namespace {

using engine::Affine;
using engine::DrawItem;
using engine::DrawList;
using engine::PictureDraw;
using engine::Rect;

/// Stretched by more than this, plain pictures look soft enough to be worth four times the memory.
constexpr double kMostPlainStretch = 1.25;
/// A pixel of a plain copy of the kept frame costs about this share of one of a picture drawn.
constexpr long long kCopyCheapness = 2;
/// Where OpenGL is drawn by the CPU, a frame clipped to many boxes costs more than its pixels: under the
/// bedroom's veil, frames drawn in part in nine to fourteen boxes of whole cells took twice as long as drawn
/// whole. Damage in more boxes is joined into this many; at rest, with boxes that fit the changes, sixteen
/// drew a third fewer pixels in the pool than eight, and no frame of play took longer.
constexpr std::size_t kMostBoxes = 16;
/// Rounding to the pixel grid and turned copies reach this far past an image's box, in pixels.
constexpr double kDrawingReach = 2;

int densityFor(SDL_Point size, engine::Size screen) {
    return std::max(size.x / screen.width, size.y / screen.height) > kMostPlainStretch ? 2 : 1;
}

bool operator==(SDL_Point a, SDL_Point b) {
    return a.x == b.x && a.y == b.y;
}

SDL_Rect pixelsOn(SDL_Point target, const Rect& box) {
    return pixelsUnder({box.left - kDrawingReach, box.bottom - kDrawingReach, box.right + kDrawingReach,
                        box.top + kDrawingReach},
                       target.x, target.y);
}

SDL_Rect scissorOn(const Rect& scissor, const Affine& screenToTarget) {
    return pixelsUnder(screenToTarget.hull(scissor), SDL_MAX_SINT16, SDL_MAX_SINT16);
}

using platform::areaOf;

long long areaOf(const std::vector<SDL_Rect>& boxes) {
    long long area = 0;
    for (const SDL_Rect& box : boxes) area += areaOf(box);
    return area;
}

/// The pixels that drawing `prints` costs, counting each pixel of each item once: within `boxes`, or all
/// of them if there are none.
long long pixelsToDraw(std::span<const Footprint> prints, const std::vector<SDL_Rect>& boxes) {
    long long pixels = 0;
    for (const Footprint& print : prints) {
        if (boxes.empty()) pixels += areaOf(print.box);
        for (const SDL_Rect& box : boxes) {
            SDL_Rect shared{};
            if (SDL_IntersectRect(&box, &print.box, &shared) == SDL_TRUE) pixels += areaOf(shared);
        }
    }
    return pixels;
}

/// A picture of the whole frame that the renderer can draw into and copy from as it stands.
TexturePtr canvasOf(SDL_Renderer& renderer, SDL_Point size) {
    TexturePtr canvas(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!canvas) throw SdlError("cannot make a canvas");
    SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    return canvas;
}

/// What nothing planned hides of the damage, in boxes.
std::vector<SDL_Rect> openIn(const Occlusion& occlusion, const Damage& damage) {
    if (damage.isFull()) return occlusion.uncovered().boxes();
    std::vector<SDL_Rect> open;
    const std::vector<SDL_Rect>& damaged = damage.boxes();
    for (const SDL_Rect& uncovered : occlusion.uncovered().boxes()) {
        for (const SDL_Rect& box : damaged) {
            SDL_Rect shared{};
            if (SDL_IntersectRect(&uncovered, &box, &shared) == SDL_TRUE) open.push_back(shared);
        }
    }
    return open;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer) : renderer_(renderer), brush_(renderer), images_(renderer) {
    if (SDL_Window* window = SDL_RenderGetWindow(&renderer)) window_ = SDL_GetWindowID(window);
    SDL_AddEventWatch(&SdlRenderer::watch, this);
}

SdlRenderer::~SdlRenderer() {
    SDL_DelEventWatch(&SdlRenderer::watch, this);
}

// SDL may call this on any thread that raises an event.
int SDLCALL SdlRenderer::watch(void* self, SDL_Event* event) {
    auto& renderer = *static_cast<SdlRenderer*>(self);
    const bool exposed = event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
                         event->window.windowID == renderer.window_;
    if (exposed || event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        renderer.redrawAll();
    }
    return 0;
}

bool SdlRenderer::update(const DrawList& frame) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
    pixels_ = {};
    if (size.x <= 0 || size.y <= 0 || Rect::of(frame.screen).isEmpty()) return false;
    const int density = densityFor(size, frame.screen);
    bool whole = density != images_.density() || frame.screen != keptScreen_;
    images_.setDensity(density);
    images_.loadAhead();

    // In software, stretching the finished frame once is far cheaper than stretching each picture. It also
    // opens no seams between pictures, and keeps turned ones free of the shear that only triangles can draw.
    const SDL_Point natural{static_cast<int>(frame.screen.width) * images_.density(),
                            static_cast<int>(frame.screen.height) * images_.density()};
    const bool stretched = brush_.isSoftware() && size != natural;
    const Keeping keeping = stretched      ? Keeping::InStretchedCanvas
                            : targetKeeps_ ? Keeping::OnTarget
                                           : Keeping::InCanvas;
    const SDL_Point canvas = stretched ? natural : size;
    SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
    whole = wholeNeeded_.exchange(false) || whole;
    whole = prepareCanvas(canvas, keeping) || whole;
    whole = (keeping == Keeping::OnTarget && shownOn_ != target) || whole;
    keptScreen_ = frame.screen;

    const Affine toCanvas{
        {canvas.x / frame.screen.width, 0}, {0, -canvas.y / frame.screen.height}, {0, canvas.y}};
    std::vector<Footprint> footprints = footprintsOf(frame, toCanvas);
    if (whole) {
        keptValid_ = false;
        groundItems_.clear();
        steadySeen_ = 0;
    }
    const std::vector<Footprint>* last = whole ? nullptr : keptShown_ ? &kept_ : &shown_;
    if (last != nullptr) noteSteady(sharedStart(*last, footprints));
    if (keeping == Keeping::OnTarget) return updateOnTarget(frame, std::move(footprints), last, toCanvas);

    const std::size_t over = groundUnder(footprints);
    Damage changes = changesSince(last, footprints, toCanvas);
    pixels_.changed = changes.area();
    changes = damageFor(std::move(changes), footprints, keeping, over);
    if (changes.isEmpty() && shownOn_ == target) return false;
    changed_ = {{0, 0, size.x, size.y}};
    pixels_.shown = areaOf(changed_);

    // Most of the frame is drawn anyway: drawing it straight onto the target spares the copy. The kept
    // frame stays as it was, and the next frame that changes less first brings it up to date.
    if (changes.isFull() && keeping == Keeping::InCanvas) {
        pixels_.drawn = changes.area();
        drawItems(frame, footprints, changes, toCanvas);
        shown_ = std::move(footprints);
        keptShown_ = false;
        shownOn_ = target;
        return true;
    }
    const Damage damage = keptShown_
                              ? std::move(changes)
                              : damageFor(changesSince(keptValid_ ? &kept_ : nullptr, footprints, toCanvas),
                                          footprints, keeping, over);
    pixels_.drawn = damage.area();
    if (!damage.isEmpty()) {
        SDL_SetRenderTarget(&renderer_, canvas_.get());
        drawDamage(frame, footprints, damage, toCanvas);
        SDL_SetRenderTarget(&renderer_, target);
    }
    SDL_RenderCopy(&renderer_, canvas_.get(), nullptr, nullptr);
    kept_ = std::move(footprints);
    keptValid_ = true;
    keptShown_ = true;
    shown_.clear();
    shownOn_ = target;
    return true;
}

// What is drawn whole differs from what was there only within the changes, which are all that is shown anew.
bool SdlRenderer::updateOnTarget(const DrawList& frame, std::vector<Footprint> footprints,
                                 const std::vector<Footprint>* last, const Affine& toCanvas) {
    Damage changes = changesSince(last, footprints, toCanvas);
    if (changes.isEmpty()) return false;
    const long long changed = changes.area();
    const Damage damage =
        damageFor(std::move(changes), footprints, Keeping::OnTarget, groundUnder(footprints));
    changed_ = damage.boxes();
    pixels_ = {changed, damage.area(), damage.area()};
    drawDamage(frame, footprints, damage, toCanvas);
    noteOnTarget(std::move(footprints));
    return true;
}

void SdlRenderer::noteOnTarget(std::vector<Footprint> footprints) {
    kept_ = std::move(footprints);
    keptValid_ = true;
    keptShown_ = true;
    shown_.clear();
    shownOn_ = SDL_GetRenderTarget(&renderer_);
}

void SdlRenderer::keepOnTarget(bool keeps) {
    if (keeps != targetKeeps_) redrawAll();
    targetKeeps_ = keeps;
}

Damage SdlRenderer::changesSince(const std::vector<Footprint>* before, const std::vector<Footprint>& after,
                                 const Affine& toCanvas) const {
    Damage changes(canvasSize_, before == nullptr);
    if (before != nullptr) markChanges(*before, after, toCanvas, changes);
    return changes;
}

// The changes are first joined into fewer boxes, where a box costs more than the pixels that keeping it apart
// saves, and into a few in any case; then they are widened to the whole of each item that cannot be drawn in
// part, which may call for joining again. Drawing in part then costs the pixels of the items within the
// damage, each box, and then copying the kept frame onto the target unless it is kept there; drawing whole
// costs all of each item's pixels, and the copy only where the kept frame is stretched, as it is then drawn
// into that. A pixel of a picture counts alike whatever its blending; one of the plain copy counts less, as
// measured at rest on the home screen, which it would otherwise draw whole. Over a ground, the items it
// holds cost a plain copy of the damage.
Damage SdlRenderer::damageFor(Damage changes, const std::vector<Footprint>& after, Keeping keeping,
                              std::size_t over) const {
    if (changes.isEmpty() || changes.isFull()) return changes;
    do {
        changes.join(kMostBoxes);
    } while (markWholes(after, changes));
    const long long copy = areaOf({0, 0, canvasSize_.x, canvasSize_.y}) / kCopyCheapness;
    const std::vector<SDL_Rect>& boxes = changes.boxes();
    long long inPart = (keeping == Keeping::OnTarget ? 0 : copy) +
                       pixelsToDraw(std::span(after).subspan(over), boxes) +
                       static_cast<long long>(boxes.size()) * Damage::kBoxCost;
    if (over > 0) inPart += changes.area() / kCopyCheapness;
    const long long whole = pixelsToDraw(after, {}) + (keeping == Keeping::InStretchedCanvas ? copy : 0);
    if (whole <= inPart) return Damage(canvasSize_, true);
    return changes;
}

std::size_t SdlRenderer::groundUnder(const std::vector<Footprint>& footprints) const {
    const std::size_t held = groundItems_.size();
    const bool drawn = groundRows_ * kGroundRow >= canvasSize_.y;
    return held > 0 && drawn && sharedStart(groundItems_, footprints) == held ? held : 0;
}

void SdlRenderer::noteSteady(std::size_t steady) {
    steady_[steadySeen_++ % kSteadyFrames] = steady;
}

// The ground holds the items under the lowest that changed in any of the last few frames, drawn whole as if
// they were all there is. A frame draws them alike, as they are cut only where they are clear, or where they
// are hidden by what lies in front of them, and are drawn whole where pieces would not join seamlessly. Only
// a veil in front of them draws them otherwise: under one, the ground is kept but not used.
//
// Drawing the ground costs about a whole frame, so each frame draws only a few rows of its cells, and it is
// of use once all are drawn; the items it holds are the same in all those frames, or it is begun again.
void SdlRenderer::drawDamage(const DrawList& frame, const std::vector<Footprint>& footprints,
                             const Damage& damage, const Affine& toCanvas) {
    const std::size_t held = groundItems_.size();
    if (held > 0 && sharedStart(groundItems_, footprints) < held) groundItems_.clear();
    if (groundItems_.empty() && steadySeen_ >= kSteadyFrames) {
        const std::size_t steady = std::min(*std::ranges::min_element(steady_), footprints.size());
        groundItems_.assign(footprints.begin(), footprints.begin() + static_cast<std::ptrdiff_t>(steady));
        groundRows_ = 0;
    }
    // A frame drawn whole costs enough: the ground waits for the next.
    if (!groundItems_.empty() && groundRows_ * kGroundRow < canvasSize_.y && !damage.isFull())
        buildGround(frame, footprints, toCanvas);

    const std::size_t over = groundUnder(footprints);
    if (over > 0) {
        const Plan above =
            planItems(frame, footprints, damage, toCanvas, over, footprints.size(), engine::kOpaque);
        if (above.shade == engine::kOpaque) {
            setClip(std::nullopt, std::nullopt, toCanvas);
            for (const SDL_Rect& box : openIn(above.occlusion, damage)) {
                SDL_RenderCopy(&renderer_, ground_.get(), &box, &box);
            }
            drawPlan(above, damage, toCanvas, true);
            return;
        }
    }
    drawItems(frame, footprints, damage, toCanvas);
}

// The rows are widened to the whole of each item that cannot be drawn in part, so that each cell drawn holds
// all that lies in it.
void SdlRenderer::buildGround(const DrawList& frame, const std::vector<Footprint>& footprints,
                              const Affine& toCanvas) {
    if (!ground_) ground_ = canvasOf(renderer_, canvasSize_);
    Damage rows(canvasSize_);
    rows.mark({0, groundRows_ * kGroundRow, canvasSize_.x, kGroundRowsAFrame * kGroundRow});
    groundRows_ += kGroundRowsAFrame;
    markWholes(groundItems_, rows);
    SDL_Texture* kept = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, ground_.get());
    drawPlan(planItems(frame, footprints, rows, toCanvas, 0, groundItems_.size(), engine::kOpaque), rows,
             toCanvas, false);
    SDL_SetRenderTarget(&renderer_, kept);
}

void SdlRenderer::drawWhole(const DrawList& frame) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
    const bool onTarget = keeping_ == Keeping::OnTarget;
    if ((!canvas_ && !onTarget) || size != canvasSize_ || frame.screen != keptScreen_) {
        redrawAll();
        update(frame);
        return;
    }
    const Affine toCanvas{{size.x / frame.screen.width, 0},
                          {0, -size.y / frame.screen.height},
                          {0, static_cast<double>(size.y)}};
    // Kept on the target, the frame drawn whole is all that drawing everything again would leave there.
    if (onTarget) {
        wholeNeeded_ = false;
        changed_ = {{0, 0, size.x, size.y}};
    }
    std::vector<Footprint> footprints = footprintsOf(frame, toCanvas);
    drawItems(frame, footprints, Damage(size, true), toCanvas);
    if (onTarget) noteOnTarget(std::move(footprints));
}

void SdlRenderer::onDeviceReset() {
    images_.invalidate();
    canvas_.reset();
    ground_.reset();
    groundItems_.clear();
    redrawAll();
}

bool SdlRenderer::prepareCanvas(SDL_Point size, Keeping keeping) {
    const bool made = keeping == Keeping::OnTarget || canvas_;
    if (made && canvasSize_ == size && keeping == keeping_) return false;
    canvas_.reset();
    ground_.reset();
    if (keeping != Keeping::OnTarget) {
        canvas_ = canvasOf(renderer_, size);
        SDL_SetTextureScaleMode(canvas_.get(), keeping == Keeping::InStretchedCanvas ? SDL_ScaleModeLinear
                                                                                     : SDL_ScaleModeNearest);
    }
    // Making the ground costs as much as a few frames' changes: this frame is drawn whole anyway.
    ground_ = canvasOf(renderer_, size);
    canvasSize_ = size;
    keeping_ = keeping;
    groundItems_.clear();
    return true;
}

std::vector<Footprint> SdlRenderer::footprintsOf(const DrawList& frame, const Affine& screenToTarget) {
    std::vector<Footprint> footprints;
    footprints.reserve(frame.items.size());
    for (const DrawItem& item : frame.items) {
        Footprint& print = footprints.emplace_back(Footprint{item});
        const Affine toTarget = screenToTarget * item.toScreen;
        Rect area;
        if (const auto* text = std::get_if<engine::TextDraw>(&item.content)) {
            const Lettering& lettering = images_.letteringOf(*text->text);
            print.image = lettering.id();
            print.clipsExactly = lettering.clipsExactly(brush_, toTarget);
            area = lettering.reach(*text);
        } else {
            const auto& content = std::get<PictureDraw>(item.content);
            const Image& image = imageOf(item);
            print.image = image.shows() ? image.id : 0;
            print.clipsExactly = content.sweep < 1 || brush_.clipsExactly(image, toTarget);
            area = content.part.overlap(image.layout.extent);
            if (item.clip.stencil) print.revision = item.clip.stencil->mask->revision();
        }
        if (print.image == 0 || area.isEmpty()) continue;
        print.box = pixelsOn(canvasSize_, toTarget.hull(area));
        if (item.clip.scissor) {
            const SDL_Rect scissor = scissorOn(*item.clip.scissor, screenToTarget);
            if (SDL_IntersectRect(&print.box, &scissor, &print.box) == SDL_FALSE) print.box = {};
        }
    }
    return footprints;
}

// Planned from front to back, so that what is hidden is known, and then drawn from back to front. The plan
// is that of the whole frame, even where only some of it is drawn, so that each picture is cut into the
// same pieces, sampled alike.
//
// A translucent black veil over the whole frame, as popups put behind themselves, only darkens what lies
// under it. Blending is linear, so darkening each thing under it by as much makes the same frame without a
// pass over every pixel.
void SdlRenderer::drawItems(const DrawList& frame, const std::vector<Footprint>& footprints,
                            const Damage& damage, const Affine& screenToTarget) {
    drawPlan(planItems(frame, footprints, damage, screenToTarget, 0, frame.items.size(), engine::kOpaque),
             damage, screenToTarget, false);
}

SdlRenderer::Plan SdlRenderer::planItems(const DrawList& frame, const std::vector<Footprint>& footprints,
                                         const Damage& damage, const Affine& screenToTarget, std::size_t from,
                                         std::size_t to, std::uint8_t shade) {
    Plan plan{{}, {}, Occlusion(canvasSize_), shade};
    for (std::size_t index = to; index-- > from && !plan.occlusion.hidesEverything();) {
        Job job = this->plan(frame.items[index], screenToTarget, plan.occlusion);
        if (const auto through = throughVeil(job)) {
            plan.shade = times(plan.shade, *through);
            continue;
        }
        if (!damage.touches(footprints[index].box)) continue;
        job.placement.shade = plan.shade;
        plan.jobs.push_back(std::move(job));
        plan.prints.push_back(&footprints[index]);
    }
    return plan;
}

void SdlRenderer::drawPlan(const Plan& plan, const Damage& damage, const Affine& screenToTarget,
                           bool overGround) {
    const std::vector<Job>& jobs = plan.jobs;
    const Occlusion& occlusion = plan.occlusion;
    // What lies wholly in the damage is drawn at once. The rest is drawn box by damaged box, clipped to its
    // edges, so that nothing spills onto what is kept; what cannot be drawn in part never needs that.
    const std::vector<SDL_Rect> damaged = damage.isFull() ? std::vector<SDL_Rect>{} : damage.boxes();
    setClip(std::nullopt, std::nullopt, screenToTarget);
    if (overGround || occlusion.hidesEverything()) {
        // Nothing needs black under it.
    } else if (damage.isFull()) {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer_);
    } else {
        const std::vector<SDL_Rect> open = openIn(occlusion, damage);
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRects(&renderer_, open.data(), static_cast<int>(open.size()));
    }
    const auto drawnAtOnce = [&](std::size_t index) {
        const Footprint& print = *plan.prints[index];
        return damage.isFull() || !print.clipsExactly || damage.covers(print.box);
    };
    // The jobs between two drawn at once are drawn box by box, all of them in one box before the next, so
    // that the clip changes once a box rather than once a job. The boxes do not overlap, and each keeps
    // the order.
    for (std::size_t end = jobs.size(); end > 0;) {
        if (drawnAtOnce(end - 1)) {
            const Job& job = jobs[--end];
            if (setClip(std::nullopt, job.item->clip.scissor, screenToTarget)) carryOut(job, std::nullopt);
            continue;
        }
        std::size_t begin = end - 1;
        while (begin > 0 && !drawnAtOnce(begin - 1)) --begin;
        for (const SDL_Rect& box : damaged) {
            for (std::size_t index = end; index-- > begin;) {
                const Job& job = jobs[index];
                if (SDL_HasIntersection(&box, &plan.prints[index]->box) == SDL_TRUE &&
                    setClip(box, job.item->clip.scissor, screenToTarget)) {
                    carryOut(job, box);
                }
            }
        }
        end = begin;
    }
    setClip(std::nullopt, std::nullopt, screenToTarget);
}

SdlRenderer::Job SdlRenderer::plan(const DrawItem& item, const Affine& screenToTarget, Occlusion& occlusion) {
    Job job{&item, {screenToTarget * item.toScreen, item.tint, item.opacity}};
    const auto* content = std::get_if<PictureDraw>(&item.content);
    if (content == nullptr) return job;
    Affine& toTarget = job.placement.toTarget;
    if (content->sweep < 1 || !isUpright(toTarget)) {
        job.pieces = {{content->part}};
        return job;
    }

    const Image& image = imageOf(item);
    const bool hides = item.opacity == engine::kOpaque && !item.clip.scissor && !item.clip.stencil;
    toTarget = sharpened(toTarget, image.layout);
    job.pieces = occlusion.cut(image, content->part, toTarget, hides);
    if (!job.pieces.empty() && !brush_.joinsParts(image, toTarget)) {
        job.pieces = {{content->part, hides && image.survey.overall() == Cover::All}};
    }
    // Pieces that are blended alike go to a GPU in one batch.
    std::partition(job.pieces.begin(), job.pieces.end(), [](const Piece& piece) { return piece.solid; });
    return job;
}

std::optional<std::uint8_t> SdlRenderer::throughVeil(const Job& job) {
    const auto* content = std::get_if<PictureDraw>(&job.item->content);
    const engine::Clip& clip = job.item->clip;
    if (content == nullptr || content->sweep < 1 || clip.scissor || clip.stencil ||
        !isUpright(job.placement.toTarget)) {
        return std::nullopt;
    }
    const Image& image = imageOf(*job.item);
    const std::optional<SDL_Color> colour = image.plainColour;
    if (!colour || colour->r != 0 || colour->g != 0 || colour->b != 0) return std::nullopt;
    const std::uint8_t veil = times(colour->a, job.item->opacity);
    const Rect box = job.placement.toTarget.hull(content->part.overlap(image.layout.extent));
    const bool coversAll =
        box.left <= 0 && box.bottom <= 0 && box.right >= canvasSize_.x && box.top >= canvasSize_.y;
    // An opaque one hides all behind it, and must itself be drawn.
    if (!coversAll || veil == engine::kOpaque) return std::nullopt;
    return static_cast<std::uint8_t>(engine::kOpaque - veil);
}

void SdlRenderer::carryOut(const Job& job, const std::optional<SDL_Rect>& within) {
    if (const auto* text = std::get_if<engine::TextDraw>(&job.item->content)) {
        images_.letteringOf(*text->text).draw(brush_, *text, job.placement);
        return;
    }
    const auto& content = std::get<PictureDraw>(job.item->content);
    const Image& image = imageOf(*job.item);
    Placement placement = job.placement;
    const auto isOutside = [&within](const Rect& box) {
        return within && !box.isEmpty() &&
               !box.intersects({static_cast<double>(within->x), static_cast<double>(within->y),
                                static_cast<double>(within->x + within->w),
                                static_cast<double>(within->y + within->h)});
    };
    for (const Piece& piece : job.pieces) {
        if (isOutside(piece.onTarget)) continue;
        placement.solid = piece.solid;
        if (content.sweep < 1) {
            brush_.drawSweep(image, piece.part, content.picture->size.centre(), content.sweep, placement);
        } else {
            brush_.draw(image, piece.part, placement);
        }
    }
}

const Image& SdlRenderer::imageOf(const DrawItem& item) {
    const engine::Picture& picture = *std::get<PictureDraw>(item.content).picture;
    return item.clip.stencil ? images_.imageOf(picture, item.toScreen, *item.clip.stencil)
                             : images_.imageOf(picture);
}

bool SdlRenderer::setClip(const std::optional<SDL_Rect>& box, const std::optional<Rect>& scissor,
                          const Affine& screenToTarget) {
    std::optional<SDL_Rect> clip = box;
    if (scissor) {
        const SDL_Rect cut = scissorOn(*scissor, screenToTarget);
        if (clip && SDL_IntersectRect(&*clip, &cut, &*clip) == SDL_FALSE) return false;
        if (!clip) clip = cut;
    }
    if (clip) {
        SDL_RenderSetClipRect(&renderer_, &*clip);
    } else if (SDL_RenderIsClipEnabled(&renderer_) == SDL_TRUE) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
    }
    return true;
}

}  // namespace platform
