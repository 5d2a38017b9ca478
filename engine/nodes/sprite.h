#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture, anchored at its centre and as large as that picture.
class Sprite : public Node {
public:
    /// An empty name means no picture.
    explicit Sprite(const std::string& picture = {});

    /// Resizes the sprite and keeps everything else.
    void setPicture(const std::string& name);
    void setPicture(PictureRef picture);
    const std::string& pictureName() const { return picture_->name; }

    /// Mirrors the picture only: not the box, nor the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    /// The part of the picture that it marks, in the parent's space: after position, anchor, scale (negative
    /// too), rotation and flip. Nothing if the picture carries no mark.
    std::optional<PlacedMark> mark() const { return placedMark(toParent()); }
    /// The same on the screen.
    std::optional<PlacedMark> markOnScreen() const { return placedMark(toScreen()); }
    /// Where the picture is drawn, placed as the mark is. Nothing if the picture has no shape.
    std::optional<PlacedShape> shape() const { return placedShape(toParent()); }
    /// The same on the screen.
    std::optional<PlacedShape> shapeOnScreen() const { return placedShape(toScreen()); }
    /// Where the part of the picture that its SVG marks `target-NAME` is drawn, on the screen. Nothing if the
    /// picture marks no such part.
    std::optional<PlacedShape> partOnScreen(std::string_view name) const;

protected:
    void draw(const Painter& painter) const override;
    const Picture& picture() const { return *picture_; }

private:
    /// From the picture's space into the node's: the flip.
    Affine mirror() const;
    std::optional<PlacedMark> placedMark(const Affine& toSpace) const;
    std::optional<PlacedShape> placedShape(const Affine& toSpace) const;

    PictureRef picture_;
    bool flippedX_ = false;
};

}  // namespace engine
