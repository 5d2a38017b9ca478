#pragma once

// One frame as plain data, back to front: all that a renderer sees of the scene. Coordinates are design
// units with y up. The pointers hold until the engine's next step.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/mask.h"
#include "engine/draw/picture.h"

namespace engine {

/// Part of a picture. Its own space is the picture's: (0, 0) is the picture's bottom-left corner.
struct PictureDraw {
    const Picture* picture = nullptr;
    Rect part{};
    /// Below 1, only this share of a turn about the picture's centre shows, clockwise from twelve o'clock.
    double sweep = 1;
};

struct TextStyle {
    /// A TrueType file of the assets folder.
    std::string font{};
    /// The em size in design units.
    int size = 0;
    bool bold = false;
    bool italic = false;
    int outlineWidth = 0;
    Color outlineColor = kBlack;
    /// Where a black shadow falls, if there is one.
    std::optional<Vec2> shadow{};
};

/// One line of text. Whoever changes the text or the style drops the cache.
struct Text {
    std::string line;
    TextStyle style;
    mutable std::unique_ptr<RenderCache> cache{};
};

/// The point `anchor` (0..1 each way) of the text's box lies at the origin of its own space.
struct TextDraw {
    const Text* text = nullptr;
    Vec2 anchor{};
};

/// Limits a picture to where a mask has been drawn on or, inverted, to where it has not.
struct Stencil {
    const Mask* mask = nullptr;
    Affine maskToScreen{};
    bool inverted = false;
};

/// What a node's ancestors cut it to.
struct Clip {
    /// On the screen.
    std::optional<Rect> scissor{};
    std::optional<Stencil> stencil{};
};

struct DrawItem {
    std::variant<PictureDraw, TextDraw> content;
    Affine toScreen{};
    /// Multiplies a picture's colours; is a text's colour.
    Color tint = kWhite;
    std::uint8_t opacity = kOpaque;
    Clip clip{};
    int globalZ = 0;
};

/// Holds nothing that is hidden, fully transparent, flat or off the screen.
struct DrawList {
    /// The design size, which a renderer stretches to fit its whole frame.
    Size screen;
    std::vector<DrawItem> items;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void draw(const DrawList& frame) = 0;
};

}  // namespace engine
