#pragma once

#include <vector>

#include "platform/sdl/cells.h"
#include "platform/sdl/image.h"

namespace platform {

/// A box of an image, in its design units, that is worth drawing.
struct Piece {
    engine::Rect part;
    /// It hides all behind it, so it needs no blending.
    bool solid = false;
    /// Where it lies on the target, in pixels; empty if that is not known.
    engine::Rect onTarget{};
};

/// Spares a renderer the pixels that nobody would see. It is shown a frame's images from front to back, and
/// keeps track of the cells of the target that they have hidden.
class Occlusion {
public:
    /// `target` is in pixels.
    explicit Occlusion(SDL_Point target) : hidden_(target) {}

    bool hidesEverything() const { return hidden_.isFull(); }
    /// The cells that nothing has hidden yet.
    Cells uncovered() const { return hidden_.complement(); }

    /// Cuts `part` of an upright image down to what is neither clear nor hidden. If `hides`, its solid pixels
    /// then hide the images that follow.
    std::vector<Piece> cut(const Image& image, const engine::Rect& part, const engine::Affine& toTarget,
                           bool hides);

private:
    Cells hidden_;
};

}  // namespace platform
