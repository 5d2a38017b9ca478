#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// A window onto a larger container that a finger drags along one axis, with inertia and a bounce at
/// both ends. Anchored at its bottom-left corner. It opens at the container's top left.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollView(Direction direction, Size view, Size inner);

    /// The parent of whatever scrolls.
    Node& container() const { return *container_; }
    /// Called whenever the container moves, by a finger or by code.
    void setScrollCallback(std::function<void()> callback) { onScroll_ = std::move(callback); }

    /// The container's position along the axis: 0 shows its bottom or left end, less than 0 the rest.
    double offset() const;
    void setOffset(double offset);
    /// Glides there at an even pace, until a finger takes over.
    void scrollTo(double offset, Seconds time);
    /// The offset that shows the top or right end.
    double farOffset() const { return farOffset_; }
    /// 0 at the top or left end, 100 at the other; beyond them in a bounce.
    double percentage() const;

private:
    friend class Button;

    struct Glide {
        double target;
        int framesLeft;
    };

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void update() override;
    void clipChildren(Clip& clip, const Affine& toScreen) const override;

    double along(Vec2 vector) const { return direction_ == Direction::Vertical ? vector.y : vector.x; }
    bool hasBecomeDrag(const Touch& touch) const;
    double overshoot() const;
    void coast();

    Direction direction_;
    Node* container_;
    double farOffset_;
    std::function<void()> onScroll_;
    std::optional<int> finger_;
    std::optional<Glide> glide_;
    /// Units a frame.
    double velocity_ = 0;
    double draggedThisFrame_ = 0;
};

}  // namespace engine
