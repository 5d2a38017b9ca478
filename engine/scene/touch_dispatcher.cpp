/*
 * Queues finger events and delivers them to the nodes of the given scene. A press offers the touch
 * to nodes front to back and records those that claim it; later moves and the end go to these
 * claimants only. Each is looked up anew through its lifeline, so one destroyed in between is
 * skipped.
 */
#include "engine/scene/touch_dispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Climbs to the root, which tells a node of this scene from one that is alive in another scene on
// the stack.
bool belongsTo(const Node& node, const Scene& scene) {
    return &node == &scene || (node.parent() != nullptr && belongsTo(*node.parent(), scene));
}

}  // namespace

void TouchDispatcher::move(int finger, Vec2 point) {
    // Merges only with the finger's latest event, and only if that is a move, so a move never
    // slips back past a press or release.
    const auto last = std::find_if(pending_.rbegin(), pending_.rend(),
                                   [finger](const Event& event) { return event.finger == finger; });
    if (last != pending_.rend() && last->phase == Phase::Move) {
        last->point = point;
    } else {
        pending_.push_back({Phase::Move, finger, point});
    }
}

void TouchDispatcher::dispatch(Scene& scene) {
    // Takes the queue out first, so events that callbacks add wait for the next dispatch.
    for (const Event& event : std::exchange(pending_, {})) {
        switch (event.phase) {
            case Phase::Down: begin(scene, event.finger, event.point); break;
            case Phase::Move: drag(scene, event.finger, event.point); break;
            case Phase::Up:
            case Phase::Cancel: finish(scene, event.finger, event.phase); break;
        }
    }
}

void TouchDispatcher::begin(Scene& scene, int finger, Vec2 point) {
    // Ends a contact still open for this finger, so its claimants are told and do not carry over
    // into the new touch.
    finish(scene, finger, Phase::Cancel);
    Contact& contact = contacts_[finger];
    contact.touch = {finger, point, point, point};

    for (Node* each : scene.frontToBack()) {
        Node& node = *each;
        if (!node.touches_ || !node.onTouchBegan(contact.touch)) continue;
        contact.claimants.push_back(node.lifeline_);
        if (node.touches_ == Touches::Swallowed) break;
    }
}

void TouchDispatcher::drag(const Scene& scene, int finger, Vec2 point) {
    const auto found = contacts_.find(finger);
    if (found == contacts_.end() || found->second.touch.point == point) return;
    Touch& touch = found->second.touch;
    // Moving from 10 to 14 leaves `previous` at 10 and `point` at 14.
    touch.previous = std::exchange(touch.point, point);
    for (const auto& claimant : found->second.claimants) {
        const auto node = claimant.lock();
        if (node && belongsTo(**node, scene)) (*node)->onTouchMoved(touch);
    }
}

void TouchDispatcher::finish(const Scene& scene, int finger, Phase how) {
    // Removed from the map before any callback runs, so the finger is already free by then.
    const auto contact = contacts_.extract(finger);
    if (contact.empty()) return;
    for (const auto& claimant : contact.mapped().claimants) {
        const auto node = claimant.lock();
        if (!node) continue;
        if (how == Phase::Up && belongsTo(**node, scene)) {
            (*node)->onTouchEnded(contact.mapped().touch);
        } else {
            (*node)->onTouchCancelled(contact.mapped().touch);
        }
    }
}

}  // namespace engine
