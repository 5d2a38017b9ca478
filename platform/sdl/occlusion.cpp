#include "platform/sdl/occlusion.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Affine;
using engine::Rect;

/// Filtering reaches this many of an image's pixels beyond what is drawn.
constexpr double kFilterReach = 2;

Cover coverOf(const Image& image, const Rect& pixels) {
    const Rect reach{pixels.left - kFilterReach, pixels.bottom - kFilterReach, pixels.right + kFilterReach,
                     pixels.top + kFilterReach};
    return image.survey.within(pixelsUnder(reach, image.width, image.height));
}

/// Adds the next cell of a row, to the run before it if that is of its kind.
void addCell(std::vector<Piece>& runs, const Piece& cell) {
    if (!runs.empty() && runs.back().solid == cell.solid && runs.back().part.right == cell.part.left) {
        runs.back().part.right = cell.part.right;
    } else {
        runs.push_back(cell);
    }
}

/// Adds a run, to the piece that ends in the row before if that is of its kind and width.
void addRun(std::vector<Piece>& pieces, const Piece& run) {
    const auto before = std::ranges::find_if(pieces, [&run](const Piece& piece) {
        return piece.solid == run.solid && piece.part.top == run.part.bottom &&
               piece.part.left == run.part.left && piece.part.right == run.part.right;
    });
    if (before != pieces.end()) {
        before->part.top = run.part.top;
    } else {
        pieces.push_back(run);
    }
}

}  // namespace

Occlusion::Occlusion(SDL_Point target)
    : target_(target),
      across_((target.x + kCell - 1) / kCell),
      openCells_(across_ * ((target.y + kCell - 1) / kCell)),
      hidden_(openCells_) {}

Rect Occlusion::boxOf(int column, int row) const {
    const engine::Vec2 from{column * kCell, row * kCell};
    return {from.x, from.y, std::min<double>(from.x + kCell, target_.x),
            std::min<double>(from.y + kCell, target_.y)};
}

std::vector<Piece> Occlusion::cut(const Image& image, const Rect& part, const Affine& toTarget, bool hides) {
    const Rect area = part.overlap(image.layout.extent);
    const auto fromTarget = toTarget.inverse();
    if (area.isEmpty() || !fromTarget) return {};
    const Affine toPixels = image.layout.toPixels() * *fromTarget;
    const Rect box = toTarget.hull(area);
    const SDL_Rect touched = pixelsUnder(box, target_.x, target_.y);
    if (SDL_RectEmpty(&touched) == SDL_TRUE) return {};

    std::vector<Piece> pieces;
    std::vector<Piece> runs;
    for (int row = touched.y / kCell; row * kCell < touched.y + touched.h; ++row) {
        runs.clear();
        for (int column = touched.x / kCell; column * kCell < touched.x + touched.w; ++column) {
            if (hidden_[row * across_ + column]) continue;
            const Rect cell = boxOf(column, row);
            const Rect drawn = cell.overlap(box);
            const Cover cover = coverOf(image, toPixels.hull(drawn));
            if (cover == Cover::Nothing) continue;
            const bool solid = hides && cover == Cover::All;
            addCell(runs, {drawn, solid});
            if (solid && drawn == cell) {
                hidden_[row * across_ + column] = true;
                --openCells_;
            }
        }
        for (const Piece& run : runs) addRun(pieces, run);
    }
    for (Piece& piece : pieces) piece.part = fromTarget->hull(piece.part);
    return pieces;
}

}  // namespace platform
