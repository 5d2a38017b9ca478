#include "platform/sdl/cells.h"

#include <algorithm>

namespace platform {

Cells::Cells(SDL_Point target, bool marked)
    : target_(target),
      across_((target.x + kSize - 1) / kSize),
      down_((target.y + kSize - 1) / kSize),
      marked_(marked ? across_ * down_ : 0),
      cells_(static_cast<std::size_t>(across_) * down_, marked) {}

void Cells::mark(int column, int row) {
    const int at = index(column, row);
    if (cells_[at]) return;
    cells_[at] = true;
    ++marked_;
}

Cells Cells::complement() const {
    Cells turned = *this;
    turned.cells_.flip();
    turned.marked_ = across_ * down_ - marked_;
    return turned;
}

SDL_Rect Cells::boxOf(int column, int row) const {
    const int left = column * kSize;
    const int top = row * kSize;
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
