#include "platform/sdl/lettering.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace platform {
namespace {

using engine::Vec2;

using FontPtr = Handle<TTF_Font, TTF_CloseFont>;

/// Keeps SDL_ttf running, and the fonts it has opened: opening one reads and parses its whole file, which
/// a label that changes several times a second, as a countdown does, would otherwise pay at each change.
class FontLibrary {
public:
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() {
        fonts_.clear();
        TTF_Quit();
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Null if the file is not a font. `pixels` is the em size.
    TTF_Font* open(const std::string& path, int pixels) {
        FontPtr& font = fonts_[{path, pixels}];
        if (!font) font.reset(TTF_OpenFont(path.c_str(), pixels));
        return font.get();
    }

private:
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
};

Image imageOf(SDL_Renderer& renderer, TTF_Font& font, const std::string& line, int density) {
    SurfacePtr whole(TTF_RenderUTF8_Blended(&font, line.c_str(), {255, 255, 255, 255}));
    if (!whole) return {};
    return Image::upload(renderer, Bitmap::cutFrom(std::move(whole), density).value_or(Bitmap{}));
}

}  // namespace

std::optional<Lettering> Lettering::set(SDL_Renderer& renderer, const engine::Text& text,
                                        const std::string& fontPath, int density) {
    static FontLibrary library;
    const engine::TextStyle& style = text.style;
    TTF_Font* const font = library.open(fontPath, style.size * density);
    if (font == nullptr) return std::nullopt;
    // The font is shared: each text sets all of its style.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontStyle(font, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontOutline(font, 0);

    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.line.c_str(), &width, &height);
    Lettering lettering;
    lettering.size_ = {static_cast<double>(width) / density, static_cast<double>(height) / density};
    lettering.letters_ = imageOf(renderer, *font, text.line, density);
    if (style.outlineWidth > 0) {
        // Bold strokes leave little room between them: a full outline would close up an 8 or a % sign.
        const int pixels = std::max(1, style.outlineWidth * density / (style.bold ? 2 : 1));
        TTF_SetFontOutline(font, pixels);
        lettering.outlineWidth_ = static_cast<double>(pixels) / density;
        lettering.outline_ = imageOf(renderer, *font, text.line, density);
    }
    return lettering;
}

void Lettering::stamp(const engine::TextDraw& text, engine::Color colour, const auto& stamp) const {
    const engine::TextStyle& style = text.text->style;
    const Vec2 corner{-text.anchor.x * size_.width, -text.anchor.y * size_.height};
    const Vec2 outlineCorner = corner - Vec2{outlineWidth_, outlineWidth_};
    if (style.shadow) {
        stamp(outline_, outlineCorner + *style.shadow, engine::kBlack);
        stamp(letters_, corner + *style.shadow, engine::kBlack);
    }
    stamp(outline_, outlineCorner, style.outlineColor);
    stamp(letters_, corner, colour);
}

void Lettering::draw(const Brush& brush, const engine::TextDraw& text, const Placement& placement) const {
    stamp(text, placement.tint, [&](const Image& image, Vec2 at, engine::Color colour) {
        brush.draw(image, image.layout.extent,
                   {.toTarget = placement.toTarget * engine::Affine::placing(at),
                    .tint = colour,
                    .opacity = placement.opacity,
                    .shade = placement.shade});
    });
}

engine::Rect Lettering::reach(const engine::TextDraw& text) const {
    std::optional<engine::Rect> reach;
    stamp(text, engine::kWhite, [&reach](const Image& image, Vec2 at, engine::Color /*colour*/) {
        if (!image.shows()) return;
        const engine::Rect& box = image.layout.extent;
        const engine::Rect placed{box.left + at.x, box.bottom + at.y, box.right + at.x, box.top + at.y};
        reach = !reach
                    ? placed
                    : engine::Rect{std::min(reach->left, placed.left), std::min(reach->bottom, placed.bottom),
                                   std::max(reach->right, placed.right), std::max(reach->top, placed.top)};
    });
    return reach.value_or(engine::Rect{});
}

}  // namespace platform
