/*
 * Runs the game in fixed frames and gives free functions access to the one live engine. A host's
 * real time collects in a backlog, which advance spends one frame at a time through step; paint
 * then lists the running scene as it stands. Functions posted from other threads wait in a mailbox
 * that outlives any engine, until a step collects them.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <utility>

namespace engine {
namespace {

/// After a stall the game slows down rather than racing to make up for more than this.
constexpr Ticks kLongestCatchUp = 5 * kFrame;

Engine* running = nullptr;

/// Functions on their way to the engine thread.
class Mailbox {
public:
    void post(std::function<void()> function) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(function));
    }
    std::vector<std::function<void()>> collect() {
        const std::lock_guard lock(mutex_);
        // Takes the whole batch and frees the lock before any of it runs, so a posted function may
        // itself post without deadlock; that one waits for the next step.
        return std::exchange(waiting_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

Mailbox& mailbox() {
    static Mailbox box;
    return box;
}

}  // namespace

Engine::Engine(const Platform& platform, std::string assetsFolder, std::uint32_t seed)
    : platform_(platform),
      assets_(std::move(assetsFolder)),
      audio_(platform.audio, assets_),
      userDefaults_(platform.storage),
      random_(seed),
      effectsRandom_(~seed),
      director_(platform.view) {
    assert(running == nullptr && "there is one engine at a time");
    // Set only after the members are built, so their constructors cannot use current().
    running = this;
}

Engine::~Engine() {
    director_.releaseScenes();  // while their destructors can still reach the services
    // Discards what is still waiting, which would otherwise run in the next engine's first step.
    mailbox().collect();
    running = nullptr;
}

Engine& Engine::current() {
    assert(running != nullptr);
    return *running;
}

bool Engine::launch(Application& application) {
    application_ = &application;
    director_.setContextAttributes(application.contextAttributes());
    const bool launched = application.onLaunched();
    // Puts the first scene in place now, so that paint can show it before any step.
    director_.applyChanges();
    return launched;
}

void Engine::enterBackground() {
    platform_.audio.setSuspended(true);
    if (application_ != nullptr) application_->onEnterBackground();
}

void Engine::enterForeground() {
    if (application_ != nullptr) application_->onEnterForeground();
    platform_.audio.setSuspended(false);
    justResumed_ = true;
}

void Engine::releaseKey(Key key) {
    if (Scene* scene = director_.runningScene()) scene->releaseKey(key);
}

void Engine::step() {
    if (!director_.isAnimating()) return;
    // Time moves first: whatever runs in this frame already sees its end as gameTime().
    time_ += kFrame;
    audio_.beginFrame();
    for (const auto& function : mailbox().collect()) function();
    if (Scene* scene = director_.runningScene()) {
        touches_.dispatch(*scene);
        scene->step();
    }
    director_.applyChanges();
}

int Engine::advance(Seconds realTime) {
    // The exchange comes first so that the flag is cleared even while the animation is stopped.
    // The first call after a resume drops its realTime, which may span the whole stay in the
    // background.
    if (std::exchange(justResumed_, false) || !director_.isAnimating()) {
        backlog_ = {};
        return 0;
    }
    // A stall of 2 s is cut to 5 frames, about 83 ms.
    backlog_ = std::min<Seconds>(backlog_ + realTime, kLongestCatchUp);
    int frames = 0;
    // Rounding to ticks lets a backlog a hair short of a frame count: 0.01666 s is 999.6 ticks,
    // rounds to 1000 and runs. The tiny debt stays in the backlog as a negative remainder.
    for (; toTicks(backlog_) >= kFrame; ++frames) {
        backlog_ -= kFrame;
        step();
    }
    return frames;
}

const DrawList& Engine::paint() {
    // Set before the scene paints, as Painter culls against it when there is no scissor.
    drawList_.screen = director_.windowSize();
    drawList_.items.clear();
    if (const Scene* scene = director_.runningScene()) scene->paint(drawList_);
    return drawList_;
}

Director& director() {
    return Engine::current().director();
}

Assets& assets() {
    return Engine::current().assets();
}

Audio& audio() {
    return Engine::current().audio();
}

UserDefaults& userDefaults() {
    return Engine::current().userDefaults();
}

Host& host() {
    return Engine::current().platform().host;
}

Analytics& analytics() {
    return Engine::current().platform().analytics;
}

Ticks gameTime() {
    return Engine::current().time();
}

int randomInt(int low, int high) {
    return Engine::current().random().integer(low, high);
}

double randomReal(double low, double high) {
    return Engine::current().random().real(low, high);
}

void postToEngineThread(std::function<void()> function) {
    mailbox().post(std::move(function));
}

}  // namespace engine
