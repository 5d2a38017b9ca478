#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/node.h"

namespace engine {

struct DrawList;

/// A window-sized node placed by its corner. Its anchor, at first the centre, is only the pivot of its scale.
class Layer : public Node {
public:
    Layer();

    Affine toParent() const override;

protected:
    /// Keeps a picture loaded for the layer's life, so that showing it later costs nothing.
    void preload(const std::string& picture);

private:
    std::vector<PictureRef> preloaded_;
};

/// The root of one screen. Only the running scene steps, so a scene waits until it is entered and
/// pauses while another is pushed over it.
class Scene : public Node {
public:
    /// A new scene whose only child is a new `Screen`.
    template <class Screen>
    static std::unique_ptr<Scene> holding() {
        auto scene = std::make_unique<Scene>();
        scene->add<Screen>();
        return scene;
    }

    /// The first child, if any.
    Node* screen() const { return children().empty() ? nullptr : children().front().get(); }

    /// One frame: actions, then selectors, then each node's own update, then removals.
    void step();
    void paint(DrawList& list) const;
    void releaseKey(Key key);
    /// Every node, hidden ones too, front to back: the order in which touches and keys are offered.
    std::vector<Node*> frontToBack();

private:
    void gatherTasks(Node& node);
    static void finishFrame(Node& node);
    static void paintTree(const Node& node, const Painter& parent);

    std::vector<Task*> due_;
};

using ScenePtr = std::unique_ptr<Scene>;

}  // namespace engine
