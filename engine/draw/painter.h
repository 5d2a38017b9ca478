#pragma once

#include "engine/draw/draw_list.h"

namespace engine {

/// What a node draws with: the frame's list, and where and how that node appears in it.
struct Painter {
    DrawList& list;
    Affine toScreen{};
    Clip clip{};
    int globalZ = 0;

    /// `toNode` maps the picture's space into the node's. What could not be seen is dropped.
    void picture(const PictureDraw& content, const Affine& toNode, Color tint, int opacity) const;
    void text(const TextDraw& content, Color color, int opacity) const;
};

}  // namespace engine
