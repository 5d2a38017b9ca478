/*
 * Keeps each node's children sorted by z, composes transforms up the chain of parents, and turns
 * actions and named selectors alike into tasks. Nothing is stepped here: the scene gathers the
 * tasks every frame, steps them and erases the finished ones at its end. Stopping therefore only
 * marks a task as over.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <limits>

#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/task.h"

namespace engine {

Node::Node() : lifeline_(std::make_shared<Node*>(this)) {}

// Defined here because the header only declares Task, and deleting the tasks needs the complete
// type.
Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Finds the place after all siblings of equal z: a new 0 among 0, 0, 5 goes third.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const auto& sibling) { return z < sibling->z_; });
    children_.insert(place, std::move(child));
}

Sprite* Node::addSprite(const std::string& picture, Vec2 position, const Setup& setup) {
    auto* sprite = add<Sprite>(picture);
    sprite->setUp(position, setup);
    return sprite;
}

ParticleSystem* Node::addParticles(const std::string& file, Vec2 position, const Setup& setup) {
    auto* particles = add<ParticleSystem>(file);
    particles->setUp(position, setup);
    return particles;
}

void Node::setUp(Vec2 position, const Setup& setup) {
    setPosition(position);
    setZ(setup.z);
    setScale(setup.scale);
    setRotation(setup.rotation);
    setAnchor(setup.anchor.value_or(anchor_));
    setOpacity(setup.opacity);
    setVisible(setup.visible);
    setTag(setup.tag);
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& each) { return each.get() == this; });
    // Takes ownership out first, because erasing a pointer that still held this node would destroy
    // it in the middle of its own method.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_->adopt(std::move(self));
}

Affine Node::toParent() const {
    return Affine::placing(position_, scale_, rotation_, anchorPoint());
}

Affine Node::toScreen() const {
    // The right-hand factor applies first: into the parent's space, then from there to the screen.
    return parent_ == nullptr ? toParent() : parent_->toScreen() * toParent();
}

Vec2 Node::fromScreen(Vec2 point) const {
    constexpr double kNowhere = std::numeric_limits<float>::lowest();
    const std::optional<Affine> inverse = toScreen().inverse();
    return inverse ? (*inverse)(point) : Vec2{kNowhere, kNowhere};
}

void Node::startTask(std::string_view name, Action action) {
    // One counter for all nodes, so that serials give the order of starting across the whole tree.
    static std::uint64_t started = 0;
    // Reads the node's state now, not at the first step. Moving the action afterwards is fine, as
    // the motion refers to the starter, which stays where it is on the heap.
    std::unique_ptr<Motion> motion = action.start(*this);
    tasks_.push_back(std::make_unique<Task>(
        Task{*this, std::string(name), ++started, std::move(action), std::move(motion)}));
}

void Node::run(Action action) {
    startTask({}, std::move(action));
}

void Node::stopAllActions() {
    for (const auto& task : tasks_) {
        // Marked rather than erased, since the caller may be running inside one of these very
        // tasks.
        if (task->isAction()) task->over = true;
    }
}

int Node::runningActions() const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(),
                                          [](const auto& task) { return task->isAction() && !task->over; }));
}

void Node::scheduleOnce(std::string_view name, Seconds wait, std::function<void()> selector) {
    schedule(name, {}, 0, wait, std::move(selector));
}

void Node::schedule(std::string_view name, Seconds interval, std::function<void()> selector) {
    schedule(name, interval, kForever, interval, std::move(selector));
}

void Node::schedule(std::string_view name, Seconds interval, int repeats, Seconds wait,
                    std::function<void()> selector) {
    // Only marks the old task, which stays in the list beside the new one until the frame's end.
    // The name must not be empty, or the new task would count as an action.
    unschedule(name);
    const Action fire = call(std::move(selector));
    // With a wait of 1, an interval of 2 and 3 repeats, it fires at 1, 3, 5 and 7. With 0 repeats
    // the last part ends at once.
    startTask(name, sequence(delay(wait), fire, repeat(repeats, sequence(delay(interval), fire))));
}

void Node::unschedule(std::string_view name) {
    for (const auto& task : tasks_) {
        if (!task->isAction() && task->selector == name) task->over = true;
    }
}

}  // namespace engine
