#include "platform/sdl/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

bool shows(std::uint32_t pixel) {
    return (pixel & Bitmap::kAlphaBits) != 0;
}

/// The box around all that shows, with a clear margin, so that filtering fades its edges out.
SDL_Rect shownBox(const SDL_Surface& surface) {
    SDL_Rect box{};
    for (int y = 0; y < surface.h; ++y) {
        const auto row = rowOf(surface, y);
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end()) continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
        const SDL_Rect run{static_cast<int>(first - row.begin()) - 1, y - 1,
                           static_cast<int>(end - first) + 2, 3};
        SDL_UnionRect(&box, &run, &box);
    }
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    return SDL_IntersectRect(&box, &whole, &box) == SDL_TRUE ? box : SDL_Rect{};
}

/// `box` of `surface`, in ARGB, whatever format `surface` has but an indexed one.
SurfacePtr copyOf(const SDL_Surface& surface, const SDL_Rect& box) {
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!copy) return nullptr;
    const auto* first = static_cast<const std::uint8_t*>(surface.pixels) +
                        std::ptrdiff_t{box.y} * surface.pitch +
                        std::ptrdiff_t{box.x} * surface.format->BytesPerPixel;
    SDL_ConvertPixels(box.w, box.h, surface.format->format, first, surface.pitch, copy->format->format,
                      copy->pixels, copy->pitch);
    return copy;
}

/// Whether all of `surface` shows, as a picture that has no alpha does.
bool isSolid(SDL_Surface& surface) {
    return surface.format->Amask == 0 && !SDL_ISPIXELFORMAT_INDEXED(surface.format->format) &&
           SDL_HasColorKey(&surface) == SDL_FALSE;
}

std::optional<SDL_Color> plainColourOf(const SDL_Surface& surface) {
    const std::uint32_t first = rowOf(surface, 0)[0];
    for (int y = 0; y < surface.h; ++y) {
        if (std::ranges::count(rowOf(surface, y), first) != surface.w) return std::nullopt;
    }
    SDL_Color colour{};
    SDL_GetRGBA(first, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

void lendColourToNeighbours(const SDL_Surface& surface, int x, int y) {
    const std::uint32_t colour = rowOf(surface, y)[x] & ~Bitmap::kAlphaBits;
    for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, surface.h - 1); ++nearY) {
        const auto row = rowOf(surface, nearY);
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, surface.w - 1); ++nearX) {
            if (!shows(row[nearX])) row[nearX] = colour;
        }
    }
}

// Filtering mixes in the colour of clear pixels too. Left black, they would put a dark fringe on every
// scaled or turned picture; premultiplied alpha would do as well, but the software renderer lacks it.
void bleedEdges(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto above = rowOf(surface, std::max(y - 1, 0));
        const auto row = rowOf(surface, y);
        const auto below = rowOf(surface, std::min(y + 1, surface.h - 1));
        for (int x = 0; x < surface.w; ++x) {
            if (!shows(row[x])) continue;
            const bool inside = shows(above[x]) && shows(below[x]) && shows(row[std::max(x - 1, 0)]) &&
                                shows(row[std::min(x + 1, surface.w - 1)]);
            if (!inside) lendColourToNeighbours(surface, x, y);
        }
    }
}

std::string denseTwinOf(const std::filesystem::path& path) {
    return path.parent_path() / (path.stem().string() + "@2x" + path.extension().string());
}

}  // namespace

std::optional<Bitmap> Bitmap::cutFrom(SurfacePtr whole, int density) {
    // A solid picture, such as a background, is converted only as it is copied, so that a decoder never
    // holds three of it.
    const bool solid = isSolid(*whole);
    if (!solid && whole->format->Amask != kAlphaBits) {
        whole.reset(SDL_ConvertSurfaceFormat(whole.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!whole) return std::nullopt;
    }
    const SDL_Rect box = solid ? SDL_Rect{0, 0, whole->w, whole->h} : shownBox(*whole);
    if (box.w == 0) return Bitmap{};

    const double unit = 1.0 / density;
    const int top = whole->h - box.y;
    const engine::Rect extent{box.x * unit, (top - box.h) * unit, (box.x + box.w) * unit, top * unit};
    Bitmap bitmap{copyOf(*whole, box), {extent, density}};
    whole.reset();
    if (!bitmap.surface) return std::nullopt;
    bitmap.survey = Survey(*bitmap.surface);
    bitmap.plainColour = plainColourOf(*bitmap.surface);
    if (bitmap.survey.overall() == Cover::Some && !bitmap.plainColour) bleedEdges(*bitmap.surface);
    return bitmap;
}

std::optional<Bitmap> Bitmap::load(const std::string& path, int density) {
    if (density == 2) {
        if (SurfacePtr dense{IMG_Load(denseTwinOf(path).c_str())}) return cutFrom(std::move(dense), 2);
    }
    if (SurfacePtr plain{IMG_Load(path.c_str())}) return cutFrom(std::move(plain), 1);
    return std::nullopt;
}

SDL_Rect pixelsUnder(const engine::Rect& box, int width, int height) {
    constexpr double kRoundingError = 1e-6;
    const auto within = [](double edge, int limit) {
        return static_cast<int>(std::clamp<double>(edge, 0, limit));
    };
    const int left = within(std::floor(box.left + kRoundingError), width);
    const int top = within(std::floor(box.bottom + kRoundingError), height);
    return {left, top, within(std::ceil(box.right - kRoundingError), width) - left,
            within(std::ceil(box.top - kRoundingError), height) - top};
}

}  // namespace platform
