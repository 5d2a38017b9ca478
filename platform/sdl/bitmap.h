#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/geometry.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/survey.h"

namespace platform {

/// Where a block of pixels lies in the space of the picture or text that it shows.
struct Layout {
    /// In design units.
    engine::Rect extent{};
    /// Pixels a design unit.
    int density = 1;

    /// From design units to the block's pixels, whose y points down, and back.
    engine::Affine toPixels() const {
        return {{density, 0}, {0, -density}, {-extent.left * density, extent.top * density}};
    }
    engine::Affine fromPixels() const { return *toPixels().inverse(); }
};

/// Pixels in memory, cut down to what is not transparent. Making one touches no renderer, so any thread may.
struct Bitmap {
    static constexpr int kAlphaShift = 24;
    static constexpr std::uint32_t kAlphaBits = 0xffU << kAlphaShift;

    /// ARGB with straight alpha. Null if nothing shows.
    SurfacePtr surface{};
    Layout layout{};
    Survey survey{};
    /// Set if all pixels are alike.
    std::optional<SDL_Color> plainColour{};

    /// What shows of `whole`, whose bottom-left corner is the origin. Nothing if memory runs out.
    static std::optional<Bitmap> cutFrom(SurfacePtr whole, int density);
    /// Decodes the picture at `path`, from its "@2x" twin at density 2 if that is sound. Nothing if damaged.
    static std::optional<Bitmap> load(const std::string& path, int density);
};

/// One row of a surface of 32 bits a pixel.
inline std::span<std::uint32_t> rowOf(const SDL_Surface& surface, int y) {
    auto* first = static_cast<std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
    return {first, static_cast<std::size_t>(surface.w)};
}

/// The whole pixels that `box` touches, as far as they lie within `width` x `height`.
SDL_Rect pixelsUnder(const engine::Rect& box, int width, int height);

}  // namespace platform
