/*
 * Turns SDL's mouse, finger, key and window events into touches, a back key and background changes
 * for the engine. Mouse and fingers share one path: a position becomes a share of the window, a
 * press gives its pointer a small number, and drags and lifts look that number up until the
 * pointer is gone. Going into the background cancels the touches still held before the engine
 * hears of it.
 */
#include "platform/sdl/input.h"

#include <algorithm>

namespace platform {

void Input::handle(const SDL_Event& event, engine::Size window) {
    // Mouse positions come in points, while SDL gives a finger's as shares already. Dividing
    // brings both to one scale: 400 in a window 800 wide is 0.5.
    const auto shareOf = [window](int x, int y) { return engine::Vec2{x / window.width, y / window.height}; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                press(kMouse, shareOf(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: drag(kMouse, shareOf(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) lift(kMouse);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onFinger(event.tfinger); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) engine_.releaseKey(engine::Key::Back);
            break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        default: break;
    }
}

void Input::onFinger(const SDL_TouchFingerEvent& event) {
    const Pointer pointer{event.touchId, event.fingerId};
    if (event.type == SDL_FINGERDOWN) press(pointer, {event.x, event.y});
    if (event.type == SDL_FINGERMOTION) drag(pointer, {event.x, event.y});
    if (event.type == SDL_FINGERUP) lift(pointer);
}

void Input::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setBackground(false); break;
        default: break;
    }
}

void Input::setBackground(bool inBackground) {
    // The exchange stores the new state and gives the old one, so a maximise that follows a
    // restore does not tell the engine twice.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        cancelAll();  // their ends would go to another window
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
    }
}

void Input::press(Pointer pointer, engine::Vec2 share) {
    // Takes the lowest number not in use: with 0 and 2 held, the next pointer gets 1. A pointer
    // pressed again while held keeps its number, as try_emplace leaves an existing entry alone.
    int unused = 0;
    while (std::ranges::any_of(fingers_, [&](const auto& held) { return held.second == unused; })) ++unused;
    const int finger = fingers_.try_emplace(pointer, unused).first->second;
    engine_.touches().down(finger, toScreen(share));
}

void Input::drag(Pointer pointer, engine::Vec2 share) {
    const auto held = fingers_.find(pointer);
    // A mouse moves with no button down too; a pointer that was not pressed, or was cancelled, has
    // no entry and is ignored.
    if (held != fingers_.end()) engine_.touches().move(held->second, toScreen(share));
}

void Input::lift(Pointer pointer) {
    if (const auto held = fingers_.extract(pointer)) engine_.touches().up(held.mapped());
}

void Input::cancelAll() {
    for (const auto& [pointer, finger] : std::exchange(fingers_, {})) engine_.touches().cancel(finger);
}

// A dragging mouse can leave the window, as no finger can leave a screen: it stops at the edge.
engine::Vec2 Input::toScreen(engine::Vec2 share) const {
    // Shares count y downwards and the engine upwards: on a screen 600 high, a share of 0.25
    // becomes 450.
    const engine::Size screen = engine_.director().windowSize();
    return {std::clamp(share.x, 0.0, 1.0) * screen.width,
            (1 - std::clamp(share.y, 0.0, 1.0)) * screen.height};
}

}  // namespace platform
