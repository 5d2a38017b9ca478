#pragma once

#include "platform/sdl/bitmap.h"

namespace platform {

/// A bitmap as a renderer holds it.
struct Image {
    /// Null if nothing shows.
    TexturePtr texture{};
    Layout layout{};
    int width = 0;
    int height = 0;
    bool opaque = false;

    static Image upload(SDL_Renderer& renderer, const Bitmap& bitmap);
};

}  // namespace platform
