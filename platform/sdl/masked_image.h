#pragma once

#include <optional>

#include "engine/draw/mask.h"
#include "platform/sdl/image.h"

namespace platform {

/// A picture with a mask multiplied into its alpha. Only what a new stroke touches is worked out again,
/// so drawing it costs what drawing the plain picture does.
class MaskedImage {
public:
    MaskedImage(SDL_Renderer& renderer, Bitmap picture);

    /// Brings the image up to date. `toMask` maps the picture's space into the mask's.
    const Image& refresh(const engine::Mask& mask, const engine::Affine& toMask, bool inverted);

private:
    /// What the image was last worked out for.
    struct State {
        engine::Affine toMask;
        bool inverted;
        std::uint64_t revision;
    };

    bool liesAsBefore(const engine::Affine& toMask, bool inverted) const;
    void rework(const SDL_Rect& box, const engine::Mask& mask);

    Bitmap picture_;
    Image image_;
    std::optional<State> state_;
};

}  // namespace platform
