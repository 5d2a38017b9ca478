/*
 * Runs a scene's frame, paints its tree and lists its nodes for input. A frame gathers the tasks
 * of the whole tree, steps them in a fixed order, and only then updates nodes and erases what is
 * over or removed, so callbacks never see a node vanish under them. Painting and input share one
 * tree order, stably sorted by global z; input reads it backwards.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <tuple>

#include "engine/draw/painter.h"
#include "engine/scene/task.h"
#include "engine/services.h"

namespace engine {
namespace {

/// Tree order: children of negative z, the node itself, the other children.
void inTreeOrder(const Node& node, auto visitSelf, auto visitChild) {
    // Children are kept sorted by z, so those of negative z are the leading ones and one iterator
    // serves both loops.
    const auto children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) visitChild(**child);
    visitSelf();
    for (; child != children.end(); ++child) visitChild(**child);
}

void listTree(Node& node, std::vector<Node*>& nodes) {
    inTreeOrder(
        node, [&] { nodes.push_back(&node); }, [&](Node& child) { listTree(child, nodes); });
}

void sortStably(auto& items, auto key) {
    const auto before = [key](const auto& a, const auto& b) { return key(a) < key(b); };
    if (!std::is_sorted(items.begin(), items.end(), before))
        std::stable_sort(items.begin(), items.end(), before);
}

}  // namespace

Layer::Layer() {
    setSize(director().windowSize());
    setAnchor({0.5, 0.5});
}

Affine Layer::toParent() const {
    // Adding the anchor point makes `position` place the corner. A layer 100 wide at x 0 with
    // anchor 0.5 pivots about x 50, so at scale 2 it spans -50 to 150.
    return Affine::placing(position() + anchorPoint(), scale(), rotation(), anchorPoint());
}

void Layer::preload(const std::string& picture) {
    preloaded_.push_back(assets().picture(picture));
}

void Scene::step() {
    // Gathered first, so that what a callback starts takes its first step in the next frame.
    due_.clear();
    gatherTasks(*this);
    // False sorts before true, so actions precede selectors, each in order of serial. Serials are
    // unique, so the sort need not be stable.
    std::sort(due_.begin(), due_.end(), [](const Task* a, const Task* b) {
        return std::tuple(!a->isAction(), a->serial) < std::tuple(!b->isAction(), b->serial);
    });
    // These pointers hold even if a callback starts tasks or removes nodes: tasks live on the
    // heap, and erasing waits for `finishFrame`.
    for (Task* task : due_) task->step();
    finishFrame(*this);
}

void Scene::gatherTasks(Node& node) {
    for (const auto& task : node.tasks_) due_.push_back(task.get());
    for (const auto& child : node.children_) gatherTasks(*child);
}

void Scene::finishFrame(Node& node) {
    node.update();
    std::erase_if(node.tasks_, [](const auto& task) { return task->over; });
    for (const auto& child : node.children_) finishFrame(*child);
    // Comes after the recursion, so a removed child still gets its update in this last frame.
    std::erase_if(node.children_, [](const auto& child) { return child->removed_; });
}

void Scene::paint(DrawList& list) const {
    paintTree(*this, Painter{list});
    sortStably(list.items, [](const DrawItem& item) { return item.globalZ; });
}

void Scene::paintTree(const Node& node, const Painter& parent) {
    // Skips the whole branch, so a hidden node hides its descendants as well.
    if (!node.visible_) return;
    const Painter own{parent.list, parent.toScreen * node.toParent(), parent.clip, node.globalZ_};
    if (own.toScreen.isFlat()) return;
    if (node.children_.empty()) {
        node.draw(own);
        return;
    }
    Painter inside = own;
    // Narrows only the copy meant for the children; the node itself draws with the clip it was
    // given.
    node.clipChildren(inside.clip, own.toScreen);
    inTreeOrder(
        node, [&] { node.draw(own); }, [&](const Node& child) { paintTree(child, inside); });
}

std::vector<Node*> Scene::frontToBack() {
    std::vector<Node*> nodes;
    listTree(*this, nodes);
    sortStably(nodes, [](const Node* node) { return node->globalZ(); });
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

void Scene::releaseKey(Key key) {
    // Every listener gets the key, as none can claim it. The list is a snapshot, so nodes added by
    // a handler are not asked.
    for (Node* node : frontToBack()) {
        if (node->listensToKeys_) node->onKeyReleased(key);
    }
}

}  // namespace engine
