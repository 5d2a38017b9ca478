/*
 * Follows the fingers pressing a button and reports each stage of a touch to its callback, while
 * sharing the touch with the nearest scroll view above it. A finger stays in pressing_ from its
 * start until it lifts, is cancelled or becomes a drag, and only one still there can end as a
 * press.
 */
#include "engine/nodes/button.h"

#include "engine/nodes/scroll_view.h"

namespace engine {

Button::Button(const std::string& picture, Callback callback)
    : Sprite(picture), callback_(std::move(callback)) {
    listenToTouches(Touches::Swallowed);
}

ScrollView* Button::scrollView() const {
    for (Node* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

bool Button::isUnder(Vec2 point) const {
    const ScrollView* view = scrollView();
    return isHitBy(point) && (view == nullptr || view->isHitBy(point));
}

void Button::report(Event event) {
    if (callback_) callback_(*this, event);
}

// A button swallows its touches, so it passes them on to its scroll view itself.
bool Button::onTouchBegan(const Touch& touch) {
    if (!isUnder(touch.point)) return false;
    if (ScrollView* view = scrollView()) view->onTouchBegan(touch);
    pressing_.push_back(touch.finger);
    report(Event::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (ScrollView* view = scrollView()) {
        // The view must take in the move before it is asked whether the touch is now a drag.
        view->onTouchMoved(touch);
        if (view->hasBecomeDrag(touch)) std::erase(pressing_, touch.finger);
    }
    report(Event::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    if (ScrollView* view = scrollView()) view->onTouchEnded(touch);
    const bool wasPressing = std::erase(pressing_, touch.finger) > 0;
    report(wasPressing && isUnder(touch.point) ? Event::Ended : Event::Cancelled);
}

void Button::onTouchCancelled(const Touch& touch) {
    // With the finger already forgotten, onTouchEnded reports Cancelled even if the touch is still
    // over the button.
    std::erase(pressing_, touch.finger);
    onTouchEnded(touch);
}

}  // namespace engine
