/*
 * Draws frames in software into a texture and reads them back as a surface or a PNG file. An SDL
 * renderer is started on a surface of one pixel and then pointed at a texture of the frame's size,
 * which stays its target for drawing and reading alike.
 */
#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

namespace platform {
namespace {

SurfacePtr makeSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) throw SdlError("cannot make a surface");
    return surface;
}

RendererPtr makeRenderer(SDL_Surface& surface) {
    RendererPtr renderer(SDL_CreateSoftwareRenderer(&surface));
    if (!renderer) throw SdlError("cannot make a renderer");
    return renderer;
}

}  // namespace

// The members' order matters: each is built from the one before, and the texture is destroyed
// before the SDL renderer that owns it.
Offscreen::Offscreen(engine::Size frame)
    : seed_(makeSurface(1, 1)), sdl_(makeRenderer(*seed_)), renderer_(*sdl_) {
    resize(frame);
}

void Offscreen::resize(engine::Size frame) {
    target_.reset(SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(frame.width), static_cast<int>(frame.height)));
    if (!target_) throw SdlError("cannot make a frame");
    // Needed after each replacement, as SDL drops a destroyed texture from being the target.
    SDL_SetRenderTarget(sdl_.get(), target_.get());
}

void Offscreen::draw(const engine::DrawList& frame) {
    renderer_.draw(frame);
    // SDL may hold drawing commands back in a batch; this carries them out before returning.
    SDL_RenderFlush(sdl_.get());
}

SurfacePtr Offscreen::pixels() const {
    return readPixels(*sdl_);
}

void Offscreen::savePng(const std::string& path) const {
    const SurfacePtr frame(SDL_ConvertSurfaceFormat(pixels().get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!frame || IMG_SavePNG(frame.get(), path.c_str()) != 0) throw SdlError("cannot write " + path);
}

SurfacePtr readPixels(SDL_Renderer& renderer) {
    SDL_Point size{};
    // While a texture is the target, this gives the texture's size.
    SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
    SurfacePtr frame = makeSurface(size.x, size.y);
    if (SDL_RenderReadPixels(&renderer, nullptr, frame->format->format, frame->pixels, frame->pitch) != 0) {
        throw SdlError("cannot read the frame");
    }
    return frame;
}

}  // namespace platform
