#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Collects a host's touch events and hands them to the running scene once a frame.
/// Points are screen points in design units. Events of a finger that is not down are ignored.
class TouchDispatcher {
public:
    /// If the finger is down already, its old touch is cancelled first.
    void down(int finger, Vec2 point) { pending_.push_back({Phase::Down, finger, point}); }
    /// Only the last move of a frame counts, so that a fast mouse cleans at the pace of a finger.
    void move(int finger, Vec2 point);
    void up(int finger) { pending_.push_back({Phase::Up, finger, {}}); }
    void cancel(int finger) { pending_.push_back({Phase::Cancel, finger, {}}); }

    void dispatch(Scene& scene);

private:
    enum class Phase { Down, Move, Up, Cancel };

    struct Event {
        Phase phase;
        int finger;
        Vec2 point;
    };
    struct Contact {
        Touch touch;
        std::vector<std::weak_ptr<Node*>> claimants;
    };

    void begin(Scene& scene, int finger, Vec2 point);
    void drag(const Scene& scene, int finger, Vec2 point);
    void finish(const Scene& scene, int finger, Phase how);

    std::vector<Event> pending_;
    std::map<int, Contact> contacts_;
};

}  // namespace engine
