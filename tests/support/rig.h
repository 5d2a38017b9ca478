#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/nodes/sprite.h"
#include "tests/support/fakes.h"

namespace sudsworth {
using namespace engine;
using namespace std::chrono_literals;
}  // namespace sudsworth

namespace sudsworth::test {

/// The assets folder that the build made beside the running program.
std::string builtAssets();

struct RigOptions {
    std::uint32_t seed = 1;
    Size window{1024, 768};
    /// Outlives the rig, so that a second rig can stand for a restart. If null, the rig has its own.
    Storage* storage = nullptr;
    /// Outlives the rig, and plays in place of its recording speaker.
    AudioDevice* audio = nullptr;
    std::string assets = builtAssets();
};

/// A fresh engine on the recording platform, worked by touches and frames as a host would work it.
/// Points are screen points in design units.
class Rig {
public:
    explicit Rig(const RigOptions& options = {});

    Recording recording;
    FixedView view;
    RecordingAudio speaker{recording};
    MemoryStorage memory;
    RecordingHost host{recording};
    RecordingAnalytics analytics{recording};
    Engine engine;

    /// If set, runs in place of each `engine.step()`, which it must call: for measuring and tracing.
    std::function<void()> aroundStep;

    void step();
    void wait(Seconds time);
    /// Runs frames until `done` holds. False if `limit` passes first.
    bool waitUntil(const std::function<bool()>& done, Seconds limit = 30s);
    /// All the time that has been run, also in the background.
    Seconds now() const { return elapsed_; }

    // One event, then one frame.
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(int finger = 0);
    void cancel(int finger = 0);
    void tap(Vec2 point, int finger = 0);
    /// Where each finger that is down is.
    const std::map<int, Vec2>& fingers() const { return fingers_; }

    void background();
    void foreground();
    /// What a host method returns from now on.
    void answer(const std::string& method, const std::string& text);

    /// Writes all that is done from now on as commands for sudsworth-drive; null ends the script.
    void traceTo(std::ostream* script);

    /// Makes `scene` the only scene, at once.
    void show(ScenePtr scene);
    /// The running scene's layer if it is a `Screen`, else null.
    template <class Screen = Node>
    Screen* screen() {
        const Scene* scene = engine.director().runningScene();
        return scene == nullptr ? nullptr : dynamic_cast<Screen*>(scene->screen());
    }
    /// The class name of the running screen; empty before the first scene.
    std::string screenName();
    int stackDepth() { return static_cast<int>(engine.director().stack().size()); }

    /// Every node below the running screen, hidden ones too: parents first, siblings in draw order.
    std::vector<Node*> nodes();
    /// The running screen's sprites and buttons that show `picture` now, in the order of `nodes`.
    std::vector<Sprite*> sprites(const std::string& picture);
    /// The first of those. Throws if there is none.
    Sprite& sprite(const std::string& picture);

protected:
    template <class... Words>
    void trace(const Words&... words) {
        if (script_ != nullptr) (traceLine() << ... << words) << '\n';
    }

private:
    /// The script, after the frames that have passed since its last line.
    std::ostream& traceLine();
    void runFrame();

    std::ostream* script_ = nullptr;
    int untracedFrames_ = 0;
    Ticks elapsed_{};
    std::map<int, Vec2> fingers_;
};

}  // namespace sudsworth::test
