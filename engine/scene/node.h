#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/action.h"

namespace engine {

class ParticleSystem;
class Sprite;
struct Clip;
struct Painter;
struct Task;

inline constexpr int kNoTag = -1;

/// How a new node starts out: `{.z = 10, .opacity = 0}`.
struct Setup {
    int z = 0;
    Scale scale{};
    double rotation = 0;
    /// Unless given, the node's kind decides.
    std::optional<Vec2> anchor{};
    int opacity = kOpaque;
    bool visible = true;
    int tag = kNoTag;
};

/// One finger on the screen. Its points are screen points in design units.
struct Touch {
    int finger = 0;
    Vec2 point;
    /// Where the last event found it; at first, where it began.
    Vec2 previous;
    Vec2 start;
};

/// Whether a touch that a node claims goes on to the nodes beneath it.
enum class Touches { Shared, Swallowed };

enum class Key { Back };

/// A thing in a scene. It owns its children; everything else holds plain pointers to them.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- The tree ---

    /// Makes a T from `arguments` and adds it as the last child of z 0.
    template <class T, class... Arguments>
    T* add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* added = child.get();
        adopt(std::move(child));
        return added;
    }
    /// An empty name makes a sprite without a picture.
    Sprite* addSprite(const std::string& picture, Vec2 position, const Setup& setup = {});
    ParticleSystem* addParticles(const std::string& file, Vec2 position, const Setup& setup = {});
    void setUp(Vec2 position, const Setup& setup = {});
    /// Destroys this node at the frame's end.
    void remove() { removed_ = true; }

    Node* parent() const { return parent_; }
    /// By z, and equal z in order of adding.
    std::span<const std::unique_ptr<Node>> children() const { return children_; }

    int z() const { return z_; }
    /// A new z puts the node last among its equals. Children of negative z are drawn behind their parent.
    void setZ(int z);
    int globalZ() const { return globalZ_; }
    /// Orders drawing across the whole scene, before z does. Children do not inherit it.
    void setGlobalZ(int z) { globalZ_ = z; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Place ---

    /// Of the anchor, from the parent's bottom-left corner.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    /// Degrees, clockwise, about the anchor.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    /// 0..1 each way across the node's size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }

    virtual Affine toParent() const;
    Affine toScreen() const;
    /// A screen point in this node's space; a point far outside it if the node is at scale 0.
    Vec2 fromScreen(Vec2 point) const;

    /// In the parent's space, without children, whatever the visibility or opacity.
    Rect boundingBox() const { return toParent().hull(Rect::of(size_)); }
    Rect screenBox() const { return toScreen().hull(Rect::of(size_)); }
    /// Bounding-box tests, in the parent's space.
    bool contains(Vec2 point) const { return boundingBox().contains(point); }
    bool intersects(const Node& other) const { return boundingBox().intersects(other.boundingBox()); }

    // --- Look ---

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and all its ancestors too.
    bool isShowing() const { return visible_ && (parent_ == nullptr || parent_->isShowing()); }
    int opacity() const { return opacity_; }
    /// One byte, which wraps: -1 is 255. Children do not inherit it.
    void setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(opacity); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // --- Actions: they step in the order they were started, across all nodes ---

    /// Runs no step at once, and stops no other action.
    void run(Action action);
    void stopAllActions();
    int runningActions() const;
    bool isIdle() const { return runningActions() == 0; }

    // --- Selectors: named timers, which are not counted or stopped as actions ---

    /// Scheduling a name that is pending restarts it.
    void scheduleOnce(std::string_view name, Seconds wait, std::function<void()> selector);
    /// First fires after one interval.
    void schedule(std::string_view name, Seconds interval, std::function<void()> selector);
    /// Fires after `wait`, and then `repeats` more times.
    void schedule(std::string_view name, Seconds interval, int repeats, Seconds wait,
                  std::function<void()> selector);
    void unschedule(std::string_view name);

protected:
    void setSize(Size size) { size_ = size; }
    Vec2 anchorPoint() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }

    /// Whether the node is showing and a screen point lies on it.
    bool isHitBy(Vec2 point) const { return isShowing() && Rect::of(size_).contains(fromScreen(point)); }
    /// Listeners are asked in reverse draw order, so a child comes before its layer.
    void listenToTouches(Touches mode) { touches_ = mode; }
    /// Touches that it has claimed already still come to their end.
    void stopListeningToTouches() { touches_.reset(); }
    /// True claims the touch: its moves and its end then come here.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    /// At most once a finger a frame, and never for a still finger.
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// In place of the end: the system took the touch away, or it ended while this scene was covered.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    void listenToKeys() { listensToKeys_ = true; }
    virtual void onKeyReleased(Key /*key*/) {}

    /// Once a frame, after actions and selectors, also while hidden. Must not change the tree.
    virtual void update() {}
    virtual void draw(const Painter& /*painter*/) const {}
    /// Narrows what this node's descendants may cover.
    virtual void clipChildren(Clip& /*clip*/, const Affine& /*toScreen*/) const {}

private:
    friend class Scene;
    friend class TouchDispatcher;

    void adopt(std::unique_ptr<Node> child);
    void startTask(std::string_view name, Action action);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Task>> tasks_;
    /// Expires with the node, which tells a touch that its claimant is gone.
    std::shared_ptr<Node*> lifeline_;

    Vec2 position_;
    Scale scale_;
    double rotation_ = 0;
    Vec2 anchor_;
    Size size_;
    int z_ = 0;
    int globalZ_ = 0;
    int tag_ = kNoTag;
    Color color_;
    std::uint8_t opacity_ = kOpaque;
    bool visible_ = true;
    bool removed_ = false;
    bool listensToKeys_ = false;
    std::optional<Touches> touches_;
};

}  // namespace engine
