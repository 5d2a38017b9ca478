#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/engine.h"

namespace platform {

/// Hands SDL's events to the engine: the left mouse button and each finger as a touch, Escape as the back
/// key, and a minimised window as the background.
class Input {
public:
    explicit Input(engine::Engine& engine) : engine_(engine) {}

    /// `window` is the window's size in the points that mouse events count.
    void handle(const SDL_Event& event, engine::Size window);
    bool isInBackground() const { return inBackground_; }

private:
    /// A touch device and a finger on it.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    static constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};

    void onFinger(const SDL_TouchFingerEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    void setBackground(bool inBackground);

    // `share` runs from (0, 0) at the window's top left to (1, 1) at its bottom right.
    void press(Pointer pointer, engine::Vec2 share);
    void drag(Pointer pointer, engine::Vec2 share);
    void lift(Pointer pointer);
    void cancelAll();
    engine::Vec2 toScreen(engine::Vec2 share) const;

    engine::Engine& engine_;
    /// The engine's number for each pointer that is down.
    std::map<Pointer, int> fingers_;
    bool inBackground_ = false;
};

}  // namespace platform
