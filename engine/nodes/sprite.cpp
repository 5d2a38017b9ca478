/*
 * Shows a whole picture, and places its optional mark, shape and named parts for others to use.
 * All of these go through mirror(), so that they flip together with what is drawn.
 */
#include "engine/nodes/sprite.h"

#include "engine/draw/painter.h"
#include "engine/services.h"

namespace engine {

Sprite::Sprite(const std::string& picture) {
    setAnchor({0.5, 0.5});
    setPicture(picture);
}

void Sprite::setPicture(const std::string& name) {
    setPicture(assets().picture(name));
}

void Sprite::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    // The node always takes the picture's size, so changing the picture replaces any size set
    // before.
    setSize(picture_->size);
}

Affine Sprite::mirror() const {
    const Vec2 centre = size().centre();
    // Flipping about the centre keeps the sprite in its box: in a picture 100 wide, x = 20 moves
    // to 80.
    return Affine::placing(centre, {flippedX_ ? -1 : 1, 1}, 0, centre);
}

std::optional<PlacedMark> Sprite::placedMark(const Affine& toSpace) const {
    if (!picture_->mark) return std::nullopt;
    return PlacedMark{*picture_->mark, toSpace * mirror()};
}

std::optional<PlacedShape> Sprite::placedShape(const Affine& toSpace) const {
    if (!picture_->shape) return std::nullopt;
    return PlacedShape{picture_->shape.get(), picture_->size, toSpace * mirror()};
}

std::optional<PlacedShape> Sprite::partOnScreen(std::string_view name) const {
    const auto part = picture_->parts.find(name);
    if (part == picture_->parts.end()) return std::nullopt;
    return PlacedShape{part->second.get(), picture_->size, toScreen() * mirror()};
}

void Sprite::draw(const Painter& painter) const {
    painter.picture({picture_.get(), Rect::of(size())}, mirror(), color(), opacity());
}

}  // namespace engine
