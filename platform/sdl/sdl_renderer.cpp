#include "platform/sdl/sdl_renderer.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Affine;
using engine::DrawItem;
using engine::DrawList;
using engine::PictureDraw;
using engine::Rect;

/// Stretched by more than this, plain pictures look soft enough to be worth four times the memory.
constexpr double kMostPlainStretch = 1.25;

int densityFor(SDL_Point size, engine::Size screen) {
    return std::max(size.x / screen.width, size.y / screen.height) > kMostPlainStretch ? 2 : 1;
}

bool operator==(SDL_Point a, SDL_Point b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

void SdlRenderer::draw(const DrawList& frame) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
    if (size.x <= 0 || size.y <= 0 || Rect::of(frame.screen).isEmpty()) return;
    images_.setDensity(densityFor(size, frame.screen));
    images_.loadAhead();

    const SDL_Point natural{static_cast<int>(frame.screen.width) * images_.density(),
                            static_cast<int>(frame.screen.height) * images_.density()};
    if (brush_.isSoftware() && size != natural) {
        drawThroughCanvas(frame, natural);
    } else {
        canvas_.reset();
        drawItems(frame, size);
    }
}

void SdlRenderer::onDeviceReset() {
    images_.invalidate();
    canvas_.reset();
}

// In software, stretching the finished frame once is far cheaper than stretching each picture. It also
// opens no seams between pictures, and keeps turned ones free of the shear that only triangles can draw.
void SdlRenderer::drawThroughCanvas(const DrawList& frame, SDL_Point size) {
    if (!canvas_ || canvasSize_ != size) {
        canvas_.reset(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!canvas_) throw SdlError("cannot make a canvas");
        SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
        canvasSize_ = size;
    }
    SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, canvas_.get());
    drawItems(frame, size);
    SDL_SetRenderTarget(&renderer_, target);
    SDL_RenderCopy(&renderer_, canvas_.get(), nullptr, nullptr);
}

// Planned from front to back, so that what is hidden is known, and then drawn from back to front.
//
// A translucent black veil over the whole frame, as popups put behind themselves, only darkens what lies
// under it. Blending is linear, so darkening each thing under it by as much makes the same frame without a
// pass over every pixel.
void SdlRenderer::drawItems(const DrawList& frame, SDL_Point size) {
    const Affine toTarget{{size.x / frame.screen.width, 0}, {0, -size.y / frame.screen.height}, {0, size.y}};
    Occlusion occlusion(size);
    std::vector<Job> jobs;
    std::uint8_t shade = engine::kOpaque;
    for (auto item = frame.items.rbegin(); item != frame.items.rend() && !occlusion.hidesEverything();
         ++item) {
        Job job = plan(*item, toTarget, occlusion);
        if (const auto through = throughVeil(job, size)) {
            shade = times(shade, *through);
            continue;
        }
        job.placement.shade = shade;
        jobs.push_back(std::move(job));
    }

    if (!occlusion.hidesEverything()) {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer_);
    }
    std::reverse(jobs.begin(), jobs.end());
    for (const Job& job : jobs) {
        setScissor(job.item->clip.scissor, toTarget);
        carryOut(job);
    }
    setScissor(std::nullopt, toTarget);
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

std::optional<std::uint8_t> SdlRenderer::throughVeil(const Job& job, SDL_Point size) {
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
    const bool coversAll = box.left <= 0 && box.bottom <= 0 && box.right >= size.x && box.top >= size.y;
    // An opaque one hides all behind it, and must itself be drawn.
    if (!coversAll || veil == engine::kOpaque) return std::nullopt;
    return static_cast<std::uint8_t>(engine::kOpaque - veil);
}

void SdlRenderer::carryOut(const Job& job) {
    if (const auto* text = std::get_if<engine::TextDraw>(&job.item->content)) {
        images_.letteringOf(*text->text).draw(brush_, *text, job.placement);
        return;
    }
    const auto& content = std::get<PictureDraw>(job.item->content);
    const Image& image = imageOf(*job.item);
    Placement placement = job.placement;
    for (const Piece& piece : job.pieces) {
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

void SdlRenderer::setScissor(const std::optional<Rect>& scissor, const Affine& screenToTarget) {
    if (scissor) {
        const SDL_Rect box = pixelsUnder(screenToTarget.hull(*scissor), SDL_MAX_SINT16, SDL_MAX_SINT16);
        SDL_RenderSetClipRect(&renderer_, &box);
    } else if (SDL_RenderIsClipEnabled(&renderer_) == SDL_TRUE) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
    }
}

}  // namespace platform
