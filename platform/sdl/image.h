#pragma once

#include <cstdint>

#include "platform/sdl/bitmap.h"

namespace platform {

/// A bitmap as a renderer holds it.
struct Image {
    /// Null if nothing shows, or a plain colour does.
    TexturePtr texture{};
    Layout layout{};
    int width = 0;
    int height = 0;
    Survey survey{};
    /// A veil or a flash is far cheaper to fill in than to sample.
    std::optional<SDL_Color> plainColour{};
    /// Tells this image from every other made in the run, also from one that took its place in memory; 0 if
    /// it shows nothing.
    std::uint64_t id = 0;

    bool shows() const { return texture || plainColour; }

    static Image upload(SDL_Renderer& renderer, const Bitmap& bitmap);
    /// With a texture of `format`, whose pixels are yet to be set.
    static Image blank(SDL_Renderer& renderer, const Bitmap& bitmap, Uint32 format);
};

}  // namespace platform
