/*
 * Turns a decoded bitmap into what the renderer draws: a plain colour without a texture, or a
 * linearly scaled texture. upload() leaves making the texture to blank() and then copies the
 * pixels in.
 */
#include "platform/sdl/image.h"

#include <atomic>

#include "engine/services/log.h"

namespace platform {
namespace {

std::uint64_t nextId() {
    static std::atomic<std::uint64_t> made = 0;
    // Counting starts at 1, which leaves 0 to images that show nothing.
    return ++made;
}

}  // namespace

Image Image::upload(SDL_Renderer& renderer, const Bitmap& bitmap) {
    if (!bitmap.surface) return {};
    const SDL_Surface& pixels = *bitmap.surface;
    if (bitmap.plainColour) {
        return {nullptr, bitmap.layout, pixels.w, pixels.h, bitmap.survey, bitmap.plainColour, nextId()};
    }
    // Without an alpha channel, the software renderer copies whole rows at a time.
    const bool opaque = bitmap.survey.overall() == Cover::All;
    // Both formats keep red, green and blue in the same bits of four bytes, so the same rows can
    // be copied into either.
    Image image = blank(renderer, bitmap, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    // The texture is null if blank() could not make it, and the empty image is passed on.
    if (image.texture) SDL_UpdateTexture(image.texture.get(), nullptr, pixels.pixels, pixels.pitch);
    return image;
}

Image Image::blank(SDL_Renderer& renderer, const Bitmap& bitmap, Uint32 format) {
    if (!bitmap.surface) return {};
    const SDL_Surface& pixels = *bitmap.surface;
    TexturePtr texture(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
    if (!texture) {
        engine::logWarning("cannot make a texture: %s", SDL_GetError());
        return {};
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), bitmap.layout, pixels.w, pixels.h, bitmap.survey, std::nullopt, nextId()};
}

}  // namespace platform
