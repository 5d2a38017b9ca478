#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/picture.h"

namespace engine {

/// Strokes baked into a fixed grid of one coverage byte a design unit, so that their number costs nothing.
/// Cell (0, 0) is at the bottom left; strokes beyond the grid are cut off.
class Mask {
public:
    /// Changes are tracked by square tiles of this many cells a side.
    static constexpr int kTile = 32;

    explicit Mask(Size size);

    int width() const { return width_; }
    int height() const { return height_; }

    void fillDisc(Vec2 centre, double radius);
    void fillRect(const Rect& box);
    void clear();

    /// True if nothing has been drawn since the last `clear`.
    bool isBlank() const { return blank_; }
    /// 0 where nothing was drawn and outside the grid, 255 inside a stroke.
    std::uint8_t coverage(int x, int y) const {
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : cells_[y * width_ + x];
    }

    /// Rises with every change.
    std::uint64_t revision() const { return revision_; }
    /// The tiles that have changed since `revision()` was `seen`.
    std::vector<Rect> changedSince(std::uint64_t seen) const;

    mutable std::unique_ptr<RenderCache> cache;

private:
    struct Cells {
        int left, bottom, right, top;  // right and top are one past the end
    };

    Cells beginChange(const Rect& box);
    std::uint8_t* row(int y) { return &cells_[static_cast<std::size_t>(y) * width_]; }

    int width_;
    int height_;
    int tilesAcross_;
    std::vector<std::uint8_t> cells_;
    std::vector<std::uint64_t> tileRevisions_;
    std::uint64_t revision_ = 0;
    bool blank_ = true;
};

}  // namespace engine
