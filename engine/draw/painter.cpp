/*
 * Turns a node's pictures and texts into items appended to the frame's shared list, each with the
 * node's clip and depth.
 */
#include "engine/draw/painter.h"

namespace engine {

void Painter::picture(const PictureDraw& content, const Affine& toNode, Color tint, int opacity) const {
    if (opacity <= 0 || content.part.isEmpty() || content.sweep <= 0) return;
    const Affine placed = toScreen * toNode;
    // An empty scissor leaves nothing to see, so every picture under it is dropped here.
    const Rect seen = clip.scissor.value_or(Rect::of(list.screen));
    if (placed.isFlat() || placed.hull(content.part).overlap(seen).isEmpty()) return;
    list.items.push_back({content, placed, tint, static_cast<std::uint8_t>(opacity), clip, globalZ});
}

void Painter::text(const TextDraw& content, Color color, int opacity) const {
    if (opacity <= 0 || content.text->line.empty()) return;
    list.items.push_back({content, toScreen, color, static_cast<std::uint8_t>(opacity), clip, globalZ});
}

}  // namespace engine
