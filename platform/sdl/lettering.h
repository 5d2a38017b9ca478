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

private:
    /// The text's box, without outline and shadow.
    engine::Size size_;
    Image letters_;
    /// Larger by `outlineWidth_` on every side.
    Image outline_;
    double outlineWidth_ = 0;
};

}  // namespace platform
