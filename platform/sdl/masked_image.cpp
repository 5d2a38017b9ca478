/*
 * Multiplies a mask's coverage into a picture's alpha and keeps the result in a texture. A refresh
 * reworks the whole image if the picture has moved against the mask or the inversion has changed,
 * and otherwise only the tiles changed since the revision it remembers. Pixels are always computed
 * from the untouched picture, so repeated refreshes do not fade it further.
 */
#include "platform/sdl/masked_image.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

using engine::Affine;
using engine::Mask;
using engine::Rect;
using engine::Vec2;

/// 0..1, blended between the four nearest cells.
double coverageAt(const Mask& mask, Vec2 point) {
    // Cell centres lie at halves, so 0.5 comes off first: 3.2 gives cell 2 and a share of 0.7,
    // which blends 0.3 of cell 2 with 0.7 of cell 3. Rounding down with floor keeps this right
    // below zero, where a cast would round up.
    const double left = std::floor(point.x - 0.5);
    const double bottom = std::floor(point.y - 0.5);
    const auto alongRow = [&, x = static_cast<int>(left), share = point.x - 0.5 - left](int y) {
        return mask.coverage(x, y) * (1 - share) + mask.coverage(x + 1, y) * share;
    };
    const int y = static_cast<int>(bottom);
    const double share = point.y - 0.5 - bottom;
    return (alongRow(y) * (1 - share) + alongRow(y + 1) * share) / 255;
}

std::uint32_t faded(std::uint32_t pixel, double share) {
    // The shift alone isolates the alpha because it fills the top bits. An alpha of 200 at a share
    // of 0.25 becomes 50, and the colour bits stay.
    const auto alpha = static_cast<std::uint32_t>(std::lrint((pixel >> Bitmap::kAlphaShift) * share));
    return (pixel & ~Bitmap::kAlphaBits) | alpha << Bitmap::kAlphaShift;
}

}  // namespace

MaskedImage::MaskedImage(SDL_Renderer& renderer, Bitmap picture)
    : picture_(std::move(picture)), image_(Image::blank(renderer, picture_, SDL_PIXELFORMAT_ARGB8888)) {}

const Image& MaskedImage::refresh(const Mask& mask, const Affine& toMask, bool inverted) {
    if (!image_.texture) return image_;
    if (!liesAsBefore(toMask, inverted)) {
        // Must be set before the rework, which reads the map and the inversion from it.
        state_ = {toMask, inverted, mask.revision()};
        rework({0, 0, image_.width, image_.height}, mask);
    } else if (const auto fromMask = state_->toMask.inverse()) {
        const Affine toPixels = picture_.layout.toPixels() * *fromMask;
        for (const Rect& tile : mask.changedSince(std::exchange(state_->revision, mask.revision()))) {
            // A pixel blends cells around it, so a changed cell also shows in pixels just outside
            // its tile: one from 8 to 16 is widened to 7 to 17.
            const Rect reach{tile.left - 1, tile.bottom - 1, tile.right + 1, tile.top + 1};
            rework(pixelsUnder(toPixels.hull(reach), image_.width, image_.height), mask);
        }
    }
    return image_;
}

// While picture and mask move together, the map between them changes by rounding errors only.
bool MaskedImage::liesAsBefore(const Affine& toMask, bool inverted) const {
    const auto staysPut = [&](Vec2 corner) {
        return (toMask(corner) - state_->toMask(corner)).length() < 0.1;
    };
    const Rect& box = picture_.layout.extent;
    // The state is tested first because the corner checks read it. Three corners are enough, as
    // they fix an affine map.
    return state_ && state_->inverted == inverted && staysPut({box.left, box.bottom}) &&
           staysPut({box.right, box.bottom}) && staysPut({box.left, box.top});
}

void MaskedImage::rework(const SDL_Rect& box, const Mask& mask) {
    if (SDL_RectEmpty(&box) == SDL_TRUE) return;
    const Affine toMask = state_->toMask * picture_.layout.fromPixels();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(box.w) * box.h);
    for (int y = box.y; y < box.y + box.h; ++y) {
        const auto row = rowOf(*picture_.surface, y);
        for (int x = box.x; x < box.x + box.w; ++x) {
            // Clear pixels and a blank mask need no sampling. Coverage is then 0, which an
            // inverted mask turns into 1, so the picture keeps its own alpha.
            const bool matters = (row[x] & Bitmap::kAlphaBits) != 0 && !mask.isBlank();
            const double covered = matters ? coverageAt(mask, toMask({x + 0.5, y + 0.5})) : 0;
            pixels.push_back(faded(row[x], state_->inverted ? 1 - covered : covered));
        }
    }
    // The pitch is that of the box's own rows, four bytes a pixel, since the buffer holds nothing
    // but the box.
    SDL_UpdateTexture(image_.texture.get(), &box, pixels.data(), box.w * 4);
}

}  // namespace platform
