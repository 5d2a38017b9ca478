/*
 * Runs the engine in real time in an SDL window. Each round of `run` sleeps until a frame is due,
 * passes on the waiting events, advances the engine by the time gone by, and draws if that made at
 * least one frame.
 */
#include "platform/desktop/desktop.h"

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "platform/desktop/window_icon.h"

namespace platform {

using Clock = std::chrono::steady_clock;

// Members are built in the order of their declaration, whatever the order here. `engine_` is
// handed several of them and so must stay declared below them.
Desktop::Desktop(const DesktopOptions& options)
    : window_(options.window, options.fullscreen),
      assets_(options.assets),
      audio_(options.assets),
      storage_(options.data),
      engine_({window_, audio_, storage_, options.host != nullptr ? *options.host : host_, analytics_},
              options.assets, std::random_device()()) {}

void Desktop::run(engine::Application& application) {
    if (!engine_.launch(application) || !window_.isOpen()) throw std::runtime_error("the game did not start");
    showGameIcon(window_.sdlWindow(), assets_);
    for (Clock::time_point last = Clock::now(); !closed_;) {
        std::this_thread::sleep_until(last + engine_.untilNextFrame());
        handleEvents();
        const Clock::time_point now = Clock::now();
        // `exchange` yields the old `last` while storing `now`, so the spans given to the engine
        // join without a gap, even when `frames` is 0.
        const int frames = engine_.advance(now - std::exchange(last, now));
        notice_.advance(frames * engine::kFrame);
        if (frames > 0) draw();
    }
}

void Desktop::handleEvents() {
    // Given a null pointer, SDL leaves the event in the queue, and the loop below still receives
    // it.
    if (input_.isInBackground()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) window_.renderer().onDeviceReset();
        input_.handle(event, window_.size());
    }
}

void Desktop::draw() {
    if (notice_.isShowing()) {
        window_.show(notice_.over(engine_.paint()));
    } else {
        window_.show(engine_.paint());
    }
}

}  // namespace platform
