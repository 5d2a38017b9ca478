/*
 * Turns recorded events and the nodes of the running screen into JSON for the driver's answers.
 * Events go through a visitor that picks an overload by the event's type, and then get their time.
 * Nodes become one flat array: what is special to a node's kind comes first, then the fields that
 * all nodes share. The JSON type keeps insertion order, so the order of assignments here is the
 * order in the output.
 */
#include "tools/drive/describe.h"

#include "engine/nodes/button.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scroll_view.h"
#include "engine/nodes/skeleton.h"

namespace sudsworth::drive {
namespace {

/// Without the noise of binary fractions, and without a point if whole.
Json tidy(double value) {
    // Four decimals are kept: 0.333333 becomes 0.3333, and 2.00004 becomes the integer 2.
    const double rounded = std::round(value * 1e4) / 1e4;
    // The bound keeps the cast within the range of int; larger whole values stay doubles.
    if (rounded == std::trunc(rounded) && std::abs(rounded) < 1e9) return static_cast<int>(rounded);
    return rounded;
}

Json describe(const HostValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // A value that is neither an int nor a string is written as null.
    return nullptr;
}

struct EventDescriber {
    Json operator()(const test::SoundEvent& sound) const {
        return {{"sound", sound.file}, {"loop", sound.loop}, {"volume", sound.volume}};
    }
    Json operator()(const test::SoundEndEvent& end) const {
        return {{"ended", end.file}, {"loop", end.loop}, {"stopped", end.stopped}};
    }
    Json operator()(const test::HostEvent& call) const {
        // Starts as an array so that a call without arguments gives [] and not null.
        Json arguments = Json::array();
        for (const HostValue& argument : call.arguments) arguments.push_back(describe(argument));
        return {{"host", call.method}, {"args", arguments}};
    }
    Json operator()(const test::AnalyticsEvent& report) const { return {{"analytics", report.screen}}; }
    Json operator()(const test::MissingEvent& fault) const { return {{"missing", fault.file}}; }
};

template <class Kind>
const Kind* as(const Node& node) {
    return dynamic_cast<const Kind*>(&node);
}

// The first match wins, and dynamic_cast also matches derived classes. A kind must therefore be
// asked for before any of its base classes, or it would be described as the base.
Json describeKind(const Node& node) {
    if (const auto* button = as<Button>(node))
        return {{"kind", "button"}, {"picture", button->pictureName()}};
    if (const auto* timer = as<ProgressTimer>(node)) {
        return {{"kind", "progress"},
                {"picture", timer->pictureName()},
                {"percentage", tidy(timer->percentage())}};
    }
    if (const auto* sprite = as<Sprite>(node))
        return {{"kind", "sprite"}, {"picture", sprite->pictureName()}};
    if (const auto* label = as<Label>(node)) return {{"kind", "label"}, {"text", label->text()}};
    if (const auto* system = as<ParticleSystem>(node))
        return {{"kind", "particles"}, {"file", system->file()}};
    if (const auto* skeleton = as<Skeleton>(node)) return {{"kind", "skeleton"}, {"file", skeleton->file()}};
    if (as<ScrollView>(node) != nullptr) return {{"kind", "scroll"}};
    if (as<ClippingNode>(node) != nullptr) return {{"kind", "clip"}};
    return {{"kind", as<Layer>(node) != nullptr ? "layer" : "node"}};
}

// Counts the steps up to `screen`: 0 for the screen itself, 2 for a grandchild. The node must be
// the screen or lie below it, since the climb ends nowhere else.
int depthBelow(const Node* screen, const Node& node) {
    return &node == screen ? 0 : 1 + depthBelow(screen, *node.parent());
}

Json describe(const Node& node, int depth) {
    const Rect box = node.screenBox();
    Json description = describeKind(node);
    description["depth"] = depth;
    description["x"] = tidy(node.position().x);
    description["y"] = tidy(node.position().y);
    description["box"] = {tidy(box.left), tidy(box.bottom), tidy(box.right), tidy(box.top)};
    description["scale"] = {tidy(node.scale().x), tidy(node.scale().y)};
    description["rotation"] = tidy(node.rotation());
    description["opacity"] = node.opacity();
    description["visible"] = node.isVisible();
    description["z"] = node.z();
    return description;
}

}  // namespace

Json describeEvents(const test::Recording& recording) {
    Json events = Json::array();
    for (std::size_t i = 0; i < recording.events.size(); ++i) {
        Json event = std::visit(EventDescriber(), recording.events[i]);
        // `times` runs parallel to `events`: entry i of one belongs to entry i of the other.
        event["at"] = recording.times[i].count();
        events.push_back(std::move(event));
    }
    return events;
}

Json describeNodes(test::Rig& rig) {
    Json nodes = Json::array();
    // Depth stands in for nesting: in tree order, a node's parent is the nearest earlier entry
    // whose depth is one less.
    for (const Node* node : rig.nodes()) nodes.push_back(describe(*node, depthBelow(rig.screen(), *node)));
    return nodes;
}

}  // namespace sudsworth::drive
