/*
 * Feeds hand-made SDL events to platform::Input and checks what a layer in a running scene hears
 * of them. The helpers build the events, send() passes them on with an engine step after each, and
 * Listener turns every callback into a short line of text that the tests compare. The window has
 * other proportions than the scene, so a mix-up of the axes or their scales shows in the numbers.
 */
#include "platform/sdl/input.h"

#include <gmock/gmock.h>

#include "tests/support/rig.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Layer {
public:
    Listener() {
        listenToTouches(Touches::Shared);
        listenToKeys();
    }

    std::vector<std::string> heard;

private:
    bool onTouchBegan(const Touch& touch) override {
        note("down", touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("move", touch); }
    void onTouchEnded(const Touch& touch) override { note("up", touch); }
    void onTouchCancelled(const Touch& touch) override { note("cancel", touch); }
    void onKeyReleased(Key /*key*/) override { heard.emplace_back("back"); }

    // Gives lines such as "down 0 at 256 576": what happened, the finger's number, then the point
    // in scene coordinates.
    void note(const char* what, const Touch& touch) {
        std::ostringstream line;
        line << what << ' ' << touch.finger << " at " << touch.point.x << ' ' << touch.point.y;
        heard.push_back(line.str());
    }
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event event{type};
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event motion(int x, int y) {
    SDL_Event event{SDL_MOUSEMOTION};
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, where mouse events use
// pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{type};
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID what) {
    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = what;
    return event;
}

class SdlInput : public testing::Test, public Rig {
protected:
    SdlInput() { show(Scene::holding<Listener>()); }

    /// What the scene hears of these events in a window of 2048 x 384, at one a frame.
    std::vector<std::string> send(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) {
            input.handle(event, {2048, 384});
            step();
        }
        // Empties the list, so a later send() in the same test returns only its own lines. Fingers
        // held down in the input carry over.
        return std::exchange(screen<Listener>()->heard, {});
    }

    platform::Input input{engine};
};

TEST_F(SdlInput, TheLeftButtonIsAFingerThatStaysOnTheScreen) {
    // Neither a move with no button held nor the right button makes a touch.
    EXPECT_THAT(send({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}), IsEmpty());
    // The window is twice as wide and half as high as the scene, and its y runs downwards: 512 / 2
    // = 256 and 768 - 96 * 2 = 576. The point (-50, 900) lies beyond the lower left corner and is
    // held to 0 0. Releasing the right button meanwhile must not lift the finger.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 512, 96), button(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
                      motion(-50, 900), button(SDL_MOUSEBUTTONUP, -50, 900), motion(5, 5)}),
                ElementsAre("down 0 at 256 576", "move 0 at 0 0", "up 0 at 0 0"));
}

TEST_F(SdlInput, FingersAreKeptApart) {
    // The low 32 bits of this id are all zero, so cutting it to 32 bits would confuse it with
    // finger 0.
    constexpr SDL_FingerID kWide = SDL_FingerID{1} << 32;
    // Ids become small numbers, and a number is free again once its finger lifts: id 7 gets the 0
    // that the first finger gave up, while the wide id keeps 1.
    EXPECT_THAT(send({finger(SDL_FINGERDOWN, 0, 0, 0), finger(SDL_FINGERDOWN, kWide, 1, 1),
                      finger(SDL_FINGERUP, 0, 0, 0), finger(SDL_FINGERDOWN, 7, 0.5, 0),
                      finger(SDL_FINGERMOTION, kWide, 0.5, 0.5)}),
                ElementsAre("down 0 at 0 768", "down 1 at 1024 0", "up 0 at 0 768", "down 0 at 512 768",
                            "move 1 at 512 384"));
}

TEST_F(SdlInput, MinimisingIsTheBackgroundAndCancelsTouches) {
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 0, 0), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}),
                ElementsAre("down 0 at 0 768", "cancel 0 at 0 768"));
    EXPECT_TRUE(speaker.suspended);
    // The touch ended with the cancel, so the move after the window's return is not heard, though
    // no button release was ever sent.
    EXPECT_THAT(send({windowEvent(SDL_WINDOWEVENT_MAXIMIZED), motion(5, 5)}), IsEmpty());
    EXPECT_FALSE(speaker.suspended);
}

TEST_F(SdlInput, EscapeIsTheBackKey) {
    SDL_Event escape{SDL_KEYUP};
    escape.key.keysym.sym = SDLK_ESCAPE;
    // The first release names no key and must stay unheard; only Escape arrives as the back key.
    EXPECT_THAT(send({SDL_Event{SDL_KEYUP}, escape}), ElementsAre("back"));
}

}  // namespace
}  // namespace sudsworth::test
