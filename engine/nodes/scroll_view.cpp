/*
 * Moves a container along one axis by changing its offset, which rests between farOffset_ and 0.
 * Touches move it at once through setOffset(), while update() runs each frame and does one of
 * three things: it measures the speed of a holding finger, advances a glide, or coasts and springs
 * back. A new touch cancels both glide and speed, so these never compete with the finger.
 */
#include "engine/nodes/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/draw/draw_list.h"

namespace engine {
namespace {

/// How far a press may slide and still be a tap. Small fingers wobble, so it is generous.
constexpr double kTapSlack = 24;

// Shares of a frame's speed or distance.
constexpr double kCoasting = 0.95;
constexpr double kBraking = 0.6;
constexpr double kSpringBack = 0.2;
constexpr double kDragBeyondEnd = 0.35;

constexpr double kTopSpeed = 60;
constexpr double kStandstill = 0.25;

}  // namespace

// along() reads direction_, so that must be initialised before farOffset_. A view 300 high on a
// container 1000 high gives -700; a container smaller than the view gives 0, and no range to
// scroll.
ScrollView::ScrollView(Direction direction, Size view, Size inner)
    : direction_(direction),
      container_(add<Node>()),
      farOffset_(std::min(along({view.width - inner.width, view.height - inner.height}), 0.0)) {
    setSize(view);
    container_->setPosition({0, view.height - inner.height});
    listenToTouches(Touches::Swallowed);
}

double ScrollView::offset() const {
    return along(container_->position());
}

void ScrollView::setOffset(double offset) {
    Vec2 position = container_->position();
    (direction_ == Direction::Vertical ? position.y : position.x) = offset;
    container_->setPosition(position);
    if (onScroll_) onScroll_();
}

void ScrollView::scrollTo(double offset, Seconds time) {
    if (finger_) return;
    velocity_ = 0;
    // At least one frame, since update() divides by the count.
    glide_ = Glide{offset, std::max(static_cast<int>(toTicks(time) / kFrame), 1)};
}

double ScrollView::percentage() const {
    if (farOffset_ == 0) return 0;
    // With a far offset of -700, an offset of -175 is 25 percent from the bottom, and so 75 from
    // the top.
    const double fromBottomOrLeft = offset() / farOffset_ * 100;
    return direction_ == Direction::Vertical ? 100 - fromBottomOrLeft : fromBottomOrLeft;
}

double ScrollView::overshoot() const {
    // Signed: with a far offset of -700, an offset of 30 gives 30, and one of -750 gives -50.
    return offset() - std::clamp(offset(), farOffset_, 0.0);
}

bool ScrollView::hasBecomeDrag(const Touch& touch) const {
    return std::abs(along(touch.point - touch.start)) > kTapSlack;
}

// The newest finger has the list, so that a resting one cannot hold it still.
bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isHitBy(touch.point)) return false;
    finger_ = touch.finger;
    glide_.reset();
    velocity_ = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.finger) return;
    // Both points are converted before subtracting, so the drag is in the view's own units even
    // when it is scaled.
    draggedThisFrame_ = along(fromScreen(touch.point) - fromScreen(touch.previous));
    setOffset(offset() + draggedThisFrame_ * (overshoot() == 0 ? 1 : kDragBeyondEnd));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (finger_ == touch.finger) finger_.reset();
}

void ScrollView::update() {
    // Cleared each frame, so that a finger resting before it lifts halves the speed every frame
    // instead of flinging the list.
    const double dragged = std::exchange(draggedThisFrame_, 0);
    if (finger_) {
        velocity_ = std::clamp((velocity_ + dragged) / 2, -kTopSpeed, kTopSpeed);
    } else if (glide_) {
        // Covering 1/n of what remains gives equal steps: from 0 to 100 in four frames, it stops
        // at 25, 50, 75 and 100.
        setOffset(std::lerp(offset(), glide_->target, 1.0 / glide_->framesLeft));
        if (--glide_->framesLeft == 0) glide_.reset();
    } else {
        coast();
    }
}

void ScrollView::coast() {
    const double beyond = overshoot();
    // At rest the offset is not set, so the scroll callback stays quiet.
    if (velocity_ == 0 && beyond == 0) return;
    velocity_ *= beyond == 0 ? kCoasting : kBraking;
    if (std::abs(velocity_) < kStandstill) velocity_ = 0;
    const double inRange = std::clamp(offset(), farOffset_, 0.0);
    // An overshoot of 50 shrinks to 40, then 32, and snaps to 0 once below kStandstill, since
    // shares alone would never quite finish.
    const double stillBeyond = std::abs(beyond) < kStandstill ? 0 : beyond * (1 - kSpringBack);
    setOffset(inRange + stillBeyond + velocity_);
}

void ScrollView::clipChildren(Clip& clip, const Affine& toScreen) const {
    const Rect window = toScreen.hull(Rect::of(size()));
    // Within another clipped area, only the overlap may show.
    clip.scissor = clip.scissor ? clip.scissor->overlap(window) : window;
}

}  // namespace engine
