#pragma once

#include <SDL.h>

namespace platform {

/// The pixels of a box of a render target.
inline long long areaOf(const SDL_Rect& box) {
    return static_cast<long long>(box.w) * box.h;
}

}  // namespace platform
