#pragma once

#include "engine/draw/mask.h"
#include "engine/scene/node.h"

namespace engine {

/// The strokes of a stencil, in its clipping node's space, over an area as large as the window.
class DrawNode {
public:
    DrawNode();

    void drawDot(Vec2 centre, double radius) { mask_.fillDisc(centre, radius); }
    /// The outline of the rectangle with these opposite corners, in lines 2 units wide.
    void drawRect(Vec2 corner, Vec2 opposite);
    void clear() { mask_.clear(); }

    const Mask& mask() const { return mask_; }

private:
    Mask mask_;
};

/// Shows its children only where its stencil has been drawn on or, inverted, only where it has not.
class ClippingNode : public Node {
public:
    DrawNode& stencil() { return stencil_; }
    const DrawNode& stencil() const { return stencil_; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

private:
    void clipChildren(Clip& clip, const Affine& toScreen) const override;

    DrawNode stencil_;
    bool inverted_ = false;
};

}  // namespace engine
