#pragma once

#include <functional>

#include "engine/nodes/sprite.h"

namespace engine {

class ScrollView;

/// A sprite that swallows the touches on it, at any opacity and with or without a callback.
/// It cannot be hit while hidden, at scale 0, or outside the scroll view that holds it.
class Button : public Sprite {
public:
    /// A touch ends as `Cancelled` if it is lifted off the button or has dragged the button's scroll view.
    enum class Event { Began, Moved, Ended, Cancelled };
    using Callback = std::function<void(Button& sender, Event event)>;

    explicit Button(const std::string& picture, Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    bool isUnder(Vec2 point) const;
    ScrollView* scrollView() const;
    void report(Event event);

    Callback callback_;
    /// The fingers that are pressing the button and have not turned into a drag.
    std::vector<int> pressing_;
};

}  // namespace engine
