#pragma once

#include <string>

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

protected:
    void draw(const Painter& painter) const override;
    const Picture& picture() const { return *picture_; }

private:
    PictureRef picture_;
    bool flippedX_ = false;
};

}  // namespace engine
