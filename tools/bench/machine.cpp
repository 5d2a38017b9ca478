/*
 * Draws the game's frames and the yardstick on one window, and can wait until the pixels are done.
 * The methods that take a frame go through the window's renderer and end with that wait. Those
 * that draw the yardstick go past the renderer, straight to SDL, so they finish with redrawAll to
 * have the next frame drawn in full.
 */
#include "tools/bench/machine.h"

#include <algorithm>
#include <cmath>

namespace sudsworth::bench {

/// An opaque room that fills the screen.
constexpr const char* kYardstick = "QE_living_clining_bg.png";

Machine::Machine() {
    window_.open("Sudsworth", ApplicationFrame().contextAttributes());
}

platform::Image uploadYardstick(SDL_Renderer& renderer) {
    const auto bitmap = platform::Bitmap::load(test::builtAssets() + "/" + kYardstick, 1);
    platform::Image picture = platform::Image::upload(renderer, bitmap.value());
    if (!picture.texture) throw std::runtime_error("cannot upload the yardstick");
    return picture;
}

// Reading a pixel back waits for the driver.
void finishDrawing(SDL_Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGB888, &pixel, sizeof pixel);
}

SDL_Texture& Machine::yardstick() {
    // The first call pays for loading and uploading, so a caller that times its drawing asks for
    // the picture beforehand.
    if (!picture_.texture) picture_ = uploadYardstick(window_.sdlRenderer());
    return *picture_.texture;
}

std::string Machine::rendererName() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&window_.sdlRenderer(), &info);
    return info.name;
}

void Machine::draw(const DrawList& frame) {
    window_.renderer().draw(frame);
    finish();
}

void Machine::redraw(const DrawList& frame) {
    window_.renderer().drawWhole(frame);
    finish();
}

void Machine::showPicture() {
    SDL_RenderCopy(&window_.sdlRenderer(), &yardstick(), nullptr, nullptr);
    SDL_RenderPresent(&window_.sdlRenderer());
    window_.renderer().redrawAll();
}

namespace {

/// A box of `pixels` in the middle of `target`, of its shape.
SDL_Rect middleBox(SDL_Point target, long long pixels) {
    const double scale = std::sqrt(static_cast<double>(pixels) / (static_cast<double>(target.x) * target.y));
    const int width = std::clamp(static_cast<int>(std::lround(target.x * scale)), 1, target.x);
    // Rounding up keeps the box from falling short of `pixels`, unless the target's height cuts it
    // off. For 1000 pixels on 1920 by 1080, the scale is about 0.022, the width 42 and the height
    // 1041 / 42 = 24, which makes 1008 pixels. The width is at least 1, so the division holds.
    const int height = std::clamp(static_cast<int>((pixels + width - 1) / width), 1, target.y);
    return {(target.x - width) / 2, (target.y - height) / 2, width, height};
}

}  // namespace

void Machine::showPart(long long drawn, long long shown) {
    SDL_Point target{};
    SDL_GetRendererOutputSize(&window_.sdlRenderer(), &target.x, &target.y);
    if (drawn > 0) {
        const SDL_Rect box = middleBox(target, drawn);
        SDL_RenderCopy(&window_.sdlRenderer(), &yardstick(), &box, &box);
    }
    if (shown > 0) window_.showBoxes({middleBox(target, shown)});
    window_.renderer().redrawAll();
}

void Machine::finish() {
    finishDrawing(window_.sdlRenderer());
}

}  // namespace sudsworth::bench
