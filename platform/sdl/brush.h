#pragma once

#include <span>

#include "engine/core/color.h"
#include "platform/sdl/image.h"

namespace platform {

/// How an image is put on the render target.
struct Placement {
    /// From the image's design units to the target's pixels, whose y points down.
    engine::Affine toTarget{};
    engine::Color tint = engine::kWhite;
    std::uint8_t opacity = engine::kOpaque;
    /// What is drawn lets nothing through, so it needs no blending.
    bool solid = false;
    /// Darkens every colour, tint and outline alike, by as much as the black veils in front let through.
    std::uint8_t shade = engine::kOpaque;
};

/// `a` times `b`, where 255 stands for one.
constexpr std::uint8_t times(int a, int b) {
    return static_cast<std::uint8_t>(a * b / engine::kOpaque);
}

bool isUpright(const engine::Affine& map);
/// An image shown pixel for pixel is moved onto the pixel grid, where filtering does not blur it.
engine::Affine sharpened(engine::Affine toTarget, const Layout& layout);

/// Draws images by the calls that suit the renderer. A GPU takes triangles. The software renderer leaves
/// triangles unfiltered and is slow at them, so it gets rectangle copies wherever those can do the job.
class Brush {
public:
    explicit Brush(SDL_Renderer& renderer);

    bool isSoftware() const { return software_; }
    /// Whether parts of an upright image, drawn one by one, meet without a seam.
    bool joinsParts(const Image& image, const engine::Affine& toTarget) const;
    /// Whether the image, drawn within a clip, gives there the pixels that it gives drawn whole. The
    /// software renderer resamples a stretched copy from where the clip cuts it.
    bool clipsExactly(const Image& image, const engine::Affine& toTarget) const;

    /// Draws what lies within `part`, which is in the image's design units.
    void draw(const Image& image, const engine::Rect& part, const Placement& placement) const;
    /// The same, but only `sweep` of a turn about `centre`, clockwise from twelve o'clock.
    void drawSweep(const Image& image, const engine::Rect& part, engine::Vec2 centre, double sweep,
                   const Placement& placement) const;

private:
    /// Whether the image is drawn as a rectangle copy rather than as triangles.
    bool copies(const Image& image, const engine::Affine& toTarget) const;
    void fill(const Image& image, std::span<const engine::Vec2> polygon, const Placement& placement) const;
    /// Fills a convex polygon, in the image's design units, of at most ten corners.
    void fillPiece(const Image& image, std::span<const engine::Vec2> polygon, const engine::Affine& toTarget,
                   const Placement& placement) const;
    void copy(const Image& image, const engine::Rect& area, const Placement& placement) const;

    SDL_Renderer& renderer_;
    bool software_;
};

}  // namespace platform
