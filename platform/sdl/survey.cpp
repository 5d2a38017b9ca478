/*
 * Sums up a bitmap's alpha once, block by block, so that asking about a rectangle later reads a
 * few summaries instead of its pixels. The constructor folds pixels into blocks and blocks into a
 * total; `within` answers from the total where that is uniform.
 */
#include "platform/sdl/survey.h"

#include <algorithm>

#include "platform/sdl/bitmap.h"

namespace platform {

void Survey::Alphas::add(Alphas other) {
    any |= other.any;
    every &= other.every;
}

Cover Survey::Alphas::cover() const {
    // Must come first: a summary of no pixels has all bits of `every` set and would pass for
    // solid.
    if (any == 0) return Cover::Nothing;
    return every == SDL_ALPHA_OPAQUE ? Cover::All : Cover::Some;
}

Survey::Survey(const SDL_Surface& surface)
    : across_((surface.w + kBlock - 1) / kBlock),
      blocks_(static_cast<std::size_t>(across_) * ((surface.h + kBlock - 1) / kBlock)) {
    for (int y = 0; y < surface.h; ++y) {
        const auto row = rowOf(surface, y);
        for (int left = 0; left < surface.w; left += kBlock) {
            Alphas run;
            for (const std::uint32_t pixel : row.subspan(left, std::min(kBlock, surface.w - left))) {
                const auto alpha = static_cast<std::uint8_t>(pixel >> Bitmap::kAlphaShift);
                run.add({alpha, alpha});
            }
            blocks_[y / kBlock * across_ + left / kBlock].add(run);
        }
    }
    for (const Alphas block : blocks_) overall_.add(block);
}

Cover Survey::within(const SDL_Rect& pixels) const {
    if (overall() != Cover::Some) return overall();
    Alphas found;
    // Whole blocks are read: x from 6 to 9 takes in columns 0 to 15.
    for (int y = pixels.y / kBlock; y * kBlock < pixels.y + pixels.h; ++y) {
        for (int x = pixels.x / kBlock; x * kBlock < pixels.x + pixels.w; ++x) {
            found.add(blocks_[y * across_ + x]);
        }
    }
    return found.cover();
}

}  // namespace platform
