#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/cells.h"

namespace platform {

/// Where a kept frame must be drawn again: boxes of a render target's pixels that never overlap, so that
/// drawing box by box draws each pixel once. The pixels are kept as they are marked, overlapping marks joined
/// where that costs less than cutting them apart, until they are joined into fewer boxes. A busy frame, whose
/// marks would make too many boxes to weigh, is marked in whole cells instead.
class Damage {
public:
    /// What drawing a frame in one box more costs, in pixels drawn: where OpenGL is drawn by the CPU, each
    /// box clips every item in it again, and frames of play in many small boxes cost more than drawn whole.
    static constexpr long long kBoxCost = 4096;
    /// Beyond this many boxes, the marks are made in cells.
    static constexpr std::size_t kMostExact = 48;

    /// `target` is in pixels.
    explicit Damage(SDL_Point target, bool full = false);

    SDL_Point target() const { return target_; }
    bool isEmpty() const { return boxes_.empty(); }
    bool isFull() const { return area() == static_cast<long long>(target_.x) * target_.y; }
    /// The pixels of all the boxes.
    long long area() const;

    /// Adds the pixels, as far as they lie on the target.
    void mark(const SDL_Rect& pixels);
    /// Whether any of the pixels are damaged.
    bool touches(const SDL_Rect& pixels) const;
    /// Whether all of them that lie on the target are.
    bool covers(const SDL_Rect& pixels) const;

    /// Joins boxes wherever one box costs less to draw than those it replaces, and then the closest in any
    /// case, until there are at most `most`. A join takes in every box that it overlaps.
    void join(std::size_t most);

    const std::vector<SDL_Rect>& boxes() const { return boxes_; }

private:
    /// Adds what of `box` lies outside the boxes from `from` on; it lies outside those before. Unless it is
    /// cut from another, a box that it overlaps may be joined with it.
    void add(SDL_Rect box, std::size_t from, bool joins);
    /// What joining two boxes costs beyond keeping them apart, in pixels, and the box it makes.
    std::pair<long long, SDL_Rect> joinOf(std::size_t a, std::size_t b) const;
    void markInCells();

    SDL_Point target_;
    std::vector<SDL_Rect> boxes_;
    /// Once the frame is busy, the cells that hold its marks, which `boxes_` then follows.
    std::optional<Cells> cells_;
};

}  // namespace platform
