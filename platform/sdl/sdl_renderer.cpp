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

void SdlRenderer::drawItems(const DrawList& frame, SDL_Point size) {
    const auto backdrop = std::find_if(frame.items.rbegin(), frame.items.rend(),
                                       [&](const DrawItem& item) { return hidesScreen(item, frame.screen); });
    const bool hasBackdrop = backdrop != frame.items.rend();
    if (!hasBackdrop) {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer_);
    }

    const Affine toTarget{{size.x / frame.screen.width, 0}, {0, -size.y / frame.screen.height}, {0, size.y}};
    const auto first = hasBackdrop ? std::prev(backdrop.base()) : frame.items.begin();
    for (const DrawItem& item : std::span(first, frame.items.end())) {
        setScissor(item.clip.scissor, toTarget);
        drawItem(item, toTarget);
    }
    setScissor(std::nullopt, toTarget);
}

void SdlRenderer::drawItem(const DrawItem& item, const Affine& screenToTarget) {
    const Placement placement{screenToTarget * item.toScreen, item.tint, item.opacity};
    if (const auto* text = std::get_if<engine::TextDraw>(&item.content)) {
        images_.letteringOf(*text->text).draw(brush_, *text, placement);
        return;
    }
    const auto& [picture, part, sweep] = std::get<PictureDraw>(item.content);
    const Image& image = item.clip.stencil ? images_.imageOf(*picture, item.toScreen, *item.clip.stencil)
                                           : images_.imageOf(*picture);
    if (sweep < 1) {
        brush_.drawSweep(image, part, picture->size.centre(), sweep, placement);
    } else {
        brush_.draw(image, part, placement);
    }
}

bool SdlRenderer::hidesScreen(const DrawItem& item, engine::Size screen) {
    const auto* content = std::get_if<PictureDraw>(&item.content);
    if (content == nullptr || content->sweep < 1 || item.opacity != engine::kOpaque) return false;
    if (item.clip.scissor || item.clip.stencil) return false;
    if (item.toScreen.xAxis.y != 0 || item.toScreen.yAxis.x != 0) return false;

    const Image& image = images_.imageOf(*content->picture);
    const Rect area = content->part.overlap(image.layout.extent);
    if (!image.opaque || area.isEmpty()) return false;
    const Rect covered = item.toScreen.hull(area);
    return covered.contains({0, 0}) && covered.contains({screen.width, screen.height});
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
