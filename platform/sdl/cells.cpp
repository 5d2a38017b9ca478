/*
 * Keeps a grid of marked and unmarked cells over a target and turns it into pixel boxes. Pixel
 * rectangles are clipped to the target and turned into columns and rows by spanOf(), which marking
 * and testing share. Marking keeps a count and an enclosing span beside the bits, so that
 * touches() can answer early or look at fewer cells. gather() works on the output of boxes() and
 * marks more cells until few enough boxes come out.
 */
#include "platform/sdl/cells.h"

#include <algorithm>
#include <optional>

#include "platform/sdl/pixel_box.h"

namespace platform {

// Both counts round up, so that a partial cell at the right or bottom edge is kept: a target of
// 100 by 130 pixels has 2 columns and 3 rows.
Cells::Cells(SDL_Point target, bool marked)
    : target_(target),
      across_((target.x + kSize - 1) / kSize),
      down_((target.y + kSize - 1) / kSize),
      marked_(marked ? across_ * down_ : 0),
      cells_(static_cast<std::size_t>(across_) * down_, marked),
      span_{0, 0, marked ? across_ : 0, marked ? down_ : 0} {}

void Cells::mark(int column, int row) {
    const int at = index(column, row);
    // A cell marked twice must count once, since isEmpty() and isFull() go by the count alone.
    if (cells_[at]) return;
    cells_[at] = true;
    ++marked_;
    const SDL_Rect cell{column, row, 1, 1};
    SDL_UnionRect(&span_, &cell, &span_);
}

SDL_Rect Cells::spanOf(const SDL_Rect& pixels) const {
    SDL_Rect seen{};
    const SDL_Rect whole{0, 0, target_.x, target_.y};
    if (SDL_IntersectRect(&pixels, &whole, &seen) == SDL_FALSE) return {};
    const int column = seen.x / kSize;
    const int row = seen.y / kSize;
    // The last pixel is at x + w - 1, so a box that ends on a cell's edge stays out of the next
    // cell. From x 60, 10 wide, the last is 69, in column 1, which gives columns 0 and 1.
    return {column, row, (seen.x + seen.w - 1) / kSize - column + 1, (seen.y + seen.h - 1) / kSize - row + 1};
}

void Cells::mark(const SDL_Rect& pixels) {
    const SDL_Rect span = spanOf(pixels);
    for (int row = span.y; row < span.y + span.h; ++row) {
        for (int column = span.x; column < span.x + span.w; ++column) mark(column, row);
    }
}

bool Cells::touches(const SDL_Rect& pixels) const {
    if (isFull()) return SDL_RectEmpty(&pixels) == SDL_FALSE;
    SDL_Rect span{};
    const SDL_Rect touched = spanOf(pixels);
    if (SDL_IntersectRect(&touched, &span_, &span) == SDL_FALSE) return false;
    for (int row = span.y; row < span.y + span.h; ++row) {
        for (int column = span.x; column < span.x + span.w; ++column) {
            if (isMarked(column, row)) return true;
        }
    }
    return false;
}

// Two boxes are closer the fewer pixels their join adds by its area. Each pass marks at least one cell more,
// so that it ends.
void Cells::gather(std::size_t most) {
    for (std::vector<SDL_Rect> found = boxes(); found.size() > most; found = boxes()) {
        std::optional<SDL_Rect> closest;
        long long leastAdded = 0;
        for (std::size_t a = 0; a < found.size(); ++a) {
            for (std::size_t b = a + 1; b < found.size(); ++b) {
                SDL_Rect join{};
                SDL_UnionRect(&found[a], &found[b], &join);
                const long long added = areaOf(join) - areaOf(found[a]) - areaOf(found[b]);
                // A join can be marked throughout already, as when a wider row lies between two
                // equal ones; marking it would change nothing and the loop would not end.
                if ((!closest || added < leastAdded) && !covers(join)) {
                    closest = join;
                    leastAdded = added;
                }
            }
        }
        if (!closest) return;
        mark(*closest);
    }
}

Cells Cells::complement() const {
    Cells turned = *this;
    turned.cells_.flip();
    turned.marked_ = across_ * down_ - marked_;
    // touches() looks only inside the span, and the old one need not hold the cells that are
    // marked now.
    turned.span_ = {0, 0, across_, down_};  // wider than need be, which is no fault
    return turned;
}

bool Cells::covers(const SDL_Rect& pixels) const {
    const SDL_Rect span = spanOf(pixels);
    for (int row = span.y; row < span.y + span.h; ++row) {
        for (int column = span.x; column < span.x + span.w; ++column) {
            if (!isMarked(column, row)) return false;
        }
    }
    return true;
}

SDL_Rect Cells::boxOf(int column, int row) const {
    const int left = column * kSize;
    const int top = row * kSize;
    // Cells at the far edges are cut to the target: 100 pixels across, column 1 starts at 64 and
    // is 36 wide.
    return {left, top, std::min(kSize, target_.x - left), std::min(kSize, target_.y - top)};
}

std::vector<SDL_Rect> Cells::boxes() const {
    std::vector<SDL_Rect> boxes;
    std::vector<SDL_Rect> runs;
    for (int row = 0; row < down_; ++row) {
        runs.clear();
        for (int column = 0; column < across_; ++column) {
            if (!isMarked(column, row)) continue;
            const SDL_Rect cell = boxOf(column, row);
            if (!runs.empty() && runs.back().x + runs.back().w == cell.x) {
                runs.back().w += cell.w;
            } else {
                runs.push_back(cell);
            }
        }
        // A run as wide as one that ends in the row above lengthens that one.
        for (const SDL_Rect& run : runs) {
            const auto above = std::ranges::find_if(boxes, [&run](const SDL_Rect& box) {
                // A box already lengthened by this row ends below run.y, so it cannot match again.
                return box.y + box.h == run.y && box.x == run.x && box.w == run.w;
            });
            if (above != boxes.end()) {
                above->h += run.h;
            } else {
                boxes.push_back(run);
            }
        }
    }
    return boxes;
}

}  // namespace platform
