/*
 * Hands one line of text to the painter, or draws nothing when its font was absent at
 * construction.
 */
#include "engine/nodes/label.h"

#include "engine/draw/painter.h"
#include "engine/services.h"

namespace engine {

Label::Label(std::string text, TextStyle style)
    : text_{std::move(text), std::move(style)}, hasFont_(assets().has(text_.style.font)) {
    setAnchor({0.5, 0.5});
}

void Label::setText(std::string text) {
    if (text == text_.line) return;
    text_.line = std::move(text);
    // The cache belongs to the old line; equal text keeps it.
    text_.cache.reset();
}

void Label::draw(const Painter& painter) const {
    if (hasFont_) painter.text({&text_, anchor()}, color(), opacity());
}

}  // namespace engine
