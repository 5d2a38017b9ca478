/*
 * Cuts an image down to the boxes worth drawing by walking the cells of the target that it
 * touches. Images must come from front to back, as each cell that one fills with solid pixels is
 * marked and then skipped for those behind it. Cells join into runs along a row, runs into pieces
 * across rows, and the pieces are finally mapped back into the image's units.
 */
#include "platform/sdl/occlusion.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Affine;
using engine::Rect;

/// Filtering reaches this many of an image's pixels beyond what is drawn.
constexpr double kFilterReach = 2;

Cover coverOf(const Image& image, const Rect& pixels) {
    // Judges a wider box than is drawn, since filtering blends in neighbours: pixels 10 to 20 are
    // judged over 8 to 22.
    const Rect reach{pixels.left - kFilterReach, pixels.bottom - kFilterReach, pixels.right + kFilterReach,
                     pixels.top + kFilterReach};
    return image.survey.within(pixelsUnder(reach, image.width, image.height));
}

Rect toRect(const SDL_Rect& box) {
    // The smaller y goes into bottom although SDL counts downwards, so that bottom stays below top
    // in number.
    return {static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.x + box.w),
            static_cast<double>(box.y + box.h)};
}

/// Adds the next cell of a row, to the run before it if that is of its kind.
void addCell(std::vector<Piece>& runs, const Piece& cell) {
    // A skipped cell leaves a gap between the two edges, so the next cell starts a new run.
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

std::vector<Piece> Occlusion::cut(const Image& image, const Rect& part, const Affine& toTarget, bool hides) {
    const Rect area = part.overlap(image.layout.extent);
    const auto fromTarget = toTarget.inverse();
    // A map without an inverse squashes the image flat, so there is nothing to draw.
    if (area.isEmpty() || !fromTarget) return {};
    const Affine toPixels = image.layout.toPixels() * *fromTarget;
    const Rect box = toTarget.hull(area);
    const SDL_Point target = hidden_.target();
    const SDL_Rect touched = pixelsUnder(box, target.x, target.y);
    if (SDL_RectEmpty(&touched) == SDL_TRUE) return {};

    std::vector<Piece> pieces;
    std::vector<Piece> runs;
    // Starts at the cell that holds the first touched row and stops at the first that begins past
    // the last one. With cells of 10, rows 25 to 44 would give cells 2, 3 and 4.
    for (int row = touched.y / Cells::kSize; row * Cells::kSize < touched.y + touched.h; ++row) {
        runs.clear();
        for (int column = touched.x / Cells::kSize; column * Cells::kSize < touched.x + touched.w; ++column) {
            if (hidden_.isMarked(column, row)) continue;
            const Rect cell = toRect(hidden_.boxOf(column, row));
            const Rect drawn = cell.overlap(box);
            const Cover cover = coverOf(image, toPixels.hull(drawn));
            if (cover == Cover::Nothing) continue;
            const bool solid = hides && cover == Cover::All;
            addCell(runs, {drawn, solid});
            // At the image's edge a piece may be solid yet fill only part of its cell. The cell
            // then stays open, as images behind it can show in the rest.
            if (solid && drawn == cell) hidden_.mark(column, row);
        }
        // Runs are added once the row is done, because only then is their width final.
        for (const Piece& run : runs) addRun(pieces, run);
    }
    for (Piece& piece : pieces) {
        // Kept before the next line overwrites the part with design units.
        piece.onTarget = piece.part;
        piece.part = fromTarget->hull(piece.part);
    }
    return pieces;
}

}  // namespace platform
