/*
 * Bakes rectangles and discs into a grid of coverage bytes and records where it changed. A fill
 * first passes its box to beginChange, which clamps it to cells, raises the shared revision and
 * stamps the tiles under it. changedSince compares those stamps with a revision seen earlier, so a
 * reader can refresh just the newer tiles.
 */
#include "engine/draw/mask.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint8_t kCovered = 255;

// Rounds up, so that a partly used last tile counts: 32 cells need 1 tile, 33 need 2.
int tilesFor(int cells) {
    return (cells + Mask::kTile - 1) / Mask::kTile;
}

// Clamps before the cast, because converting a double beyond int's range is undefined.
int clampToCell(double coordinate, int low, int high) {
    return static_cast<int>(std::clamp<double>(coordinate, low, high));
}

}  // namespace

Mask::Mask(Size size)
    : width_(static_cast<int>(size.width)),
      height_(static_cast<int>(size.height)),
      tilesAcross_(tilesFor(width_)),
      cells_(static_cast<std::size_t>(width_) * height_),
      tileRevisions_(static_cast<std::size_t>(tilesAcross_) * tilesFor(height_)) {}

Mask::Cells Mask::beginChange(const Rect& box) {
    const Cells cells{
        clampToCell(std::round(box.left), 0, width_), clampToCell(std::round(box.bottom), 0, height_),
        clampToCell(std::round(box.right), 0, width_), clampToCell(std::round(box.top), 0, height_)};
    ++revision_;
    blank_ = false;
    for (int y = cells.bottom / kTile; y < tilesFor(cells.top); ++y) {
        for (int x = cells.left / kTile; x < tilesFor(cells.right); ++x) {
            tileRevisions_[y * tilesAcross_ + x] = revision_;
        }
    }
    return cells;
}

void Mask::fillRect(const Rect& box) {
    const Cells cells = beginChange(box);
    for (int y = cells.bottom; y < cells.top; ++y) {
        std::fill(row(y) + cells.left, row(y) + cells.right, kCovered);
    }
}

void Mask::fillDisc(Vec2 centre, double radius) {
    const Cells cells =
        beginChange({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
    for (int y = cells.bottom; y < cells.top; ++y) {
        // A row is judged at its cells' middles. With centre (10, 10) and radius 2, row 8 has a
        // rise of -1.5 and a reach of about 1.32, so cells 9 and 10 are filled.
        const double rise = y + 0.5 - centre.y;
        const double reach = std::sqrt(std::max(radius * radius - rise * rise, 0.0));
        std::fill(row(y) + clampToCell(centre.x - reach + 0.5, cells.left, cells.right),
                  row(y) + clampToCell(centre.x + reach + 0.5, cells.left, cells.right), kCovered);
    }
}

void Mask::clear() {
    std::fill(cells_.begin(), cells_.end(), 0);
    // Clearing counts as a change everywhere, so every tile takes the new revision.
    std::fill(tileRevisions_.begin(), tileRevisions_.end(), ++revision_);
    blank_ = true;
}

std::vector<Rect> Mask::changedSince(std::uint64_t seen) const {
    std::vector<Rect> changed;
    if (seen == revision_) return changed;
    for (int tile = 0; tile < static_cast<int>(tileRevisions_.size()); ++tile) {
        if (tileRevisions_[tile] <= seen) continue;
        const Vec2 corner{tile % tilesAcross_ * kTile, tile / tilesAcross_ * kTile};
        changed.push_back({corner.x, corner.y, corner.x + kTile, corner.y + kTile});
    }
    return changed;
}

}  // namespace engine
