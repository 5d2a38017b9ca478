#pragma once

#include <optional>
#include <string>

#include "engine/draw/draw_list.h"
#include "platform/sdl/brush.h"

namespace platform {

/// A line of text, set in white so that any colour can be multiplied in.
class Lettering {
public:
    /// Nothing if the font is damaged.
    static std::optional<Lettering> set(SDL_Renderer& renderer, const engine::Text& text,
                                        const std::string& fontPath, int density);

    /// Draws shadow, outline and letters. The placement's tint is the letters' colour.
    void draw(const Brush& brush, const engine::TextDraw& text, const Placement& placement) const;
    /// Where shadow, outline and letters can show, in the text's own space; empty if nothing does.
    engine::Rect reach(const engine::TextDraw& text) const;
    /// As `Brush::clipsExactly` says of an image.
    bool clipsExactly(const Brush& brush, const engine::Affine& toTarget) const {
        return brush.clipsExactly(letters_, toTarget) && brush.clipsExactly(outline_, toTarget);
    }
    /// Tells this lettering from every other, as `Image::id` does.
    std::uint64_t id() const { return letters_.id; }

private:
    /// Calls `stamp` with each image, where it goes and in which colour, from back to front.
    void stamp(const engine::TextDraw& text, engine::Color colour, const auto& stamp) const;

    /// The text's box, without outline and shadow.
    engine::Size size_;
    Image letters_;
    /// Larger by `outlineWidth_` on every side.
    Image outline_;
    double outlineWidth_ = 0;
};

}  // namespace platform
