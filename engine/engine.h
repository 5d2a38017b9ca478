#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/director.h"
#include "engine/scene/touch_dispatcher.h"
#include "engine/services.h"

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is opened.
    virtual ContextAttributes contextAttributes() const = 0;
    /// Opens the view and runs the first scene. False if the game cannot start.
    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

/// Owns everything that runs. A host makes one, launches an application on it, feeds it touches and time,
/// and draws what it paints. There is one at a time; game code reaches it through services.h.
class Engine {
public:
    Engine(const Platform& platform, std::string assetsFolder, std::uint32_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    /// The application must outlive the engine.
    bool launch(Application& application);
    void enterBackground();
    void enterForeground();

    TouchDispatcher& touches() { return touches_; }
    void releaseKey(Key key);

    /// One frame: posted functions, touches, the running scene, then changes of scene.
    /// Does nothing while the animation is stopped.
    void step();
    /// Runs the frames that `realTime` has made due, but only a few after a stall. Returns how many.
    int advance(Seconds realTime);
    /// How long a host may sleep before `advance` has work.
    Seconds untilNextFrame() const { return kFrame - backlog_; }
    /// The length of all frames run so far.
    Ticks time() const { return time_; }

    /// The running scene as it stands.
    const DrawList& paint();

    const Platform& platform() const { return platform_; }
    Assets& assets() { return assets_; }
    Audio& audio() { return audio_; }
    UserDefaults& userDefaults() { return userDefaults_; }
    Director& director() { return director_; }
    /// The game's draws.
    Random& random() { return random_; }
    /// Particles draw apart from the game, so that retuning a burst changes no play.
    Random& effectsRandom() { return effectsRandom_; }

private:
    Platform platform_;
    Assets assets_;
    Audio audio_;
    UserDefaults userDefaults_;
    Random random_;
    Random effectsRandom_;
    Director director_;
    TouchDispatcher touches_;
    DrawList drawList_;
    Application* application_ = nullptr;
    Ticks time_{};
    Seconds backlog_{};
    bool justResumed_ = false;
};

}  // namespace engine
