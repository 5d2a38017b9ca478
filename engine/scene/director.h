#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/services/platform.h"

namespace engine {

/// Keeps the view and the stack of scenes. Changes to the stack take effect at the frame's end, in the
/// order asked, so that whoever asks outlives its own callback.
class Director {
public:
    explicit Director(View& view) : view_(view) {}

    bool hasView() const { return view_.isOpen(); }
    void setContextAttributes(const ContextAttributes& attributes) { attributes_ = attributes; }
    void openView(std::string_view title) { view_.open(title, attributes_); }
    /// In device pixels.
    Size frameSize() const { return view_.frameSize(); }
    /// Stretches `size` to fit the frame exactly.
    void setDesignSize(Size size) { designSize_ = size; }
    /// The design size, or the frame's until one is set.
    Size windowSize() const { return designSize_ ? *designSize_ : frameSize(); }

    /// While the animation is stopped, no frame runs.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// In place of the running scene.
    void replace(ScenePtr scene) { changes_.push_back({1, std::move(scene)}); }
    /// In place of the whole stack; also how the first scene is run.
    void replaceAll(ScenePtr scene) { changes_.push_back({kWholeStack, std::move(scene)}); }
    void push(ScenePtr scene) { changes_.push_back({0, std::move(scene)}); }
    /// The last scene is never popped.
    void pop() { changes_.push_back({1, nullptr}); }
    /// The engine calls this at each frame's end.
    void applyChanges();
    /// And this when it shuts down.
    void releaseScenes();

    /// Null before the first scene.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// The running scene is last.
    std::span<const ScenePtr> stack() const { return stack_; }

private:
    static constexpr std::size_t kWholeStack = SIZE_MAX;

    struct Change {
        std::size_t leaving;
        ScenePtr entering;
    };

    View& view_;
    ContextAttributes attributes_;
    std::optional<Size> designSize_;
    bool animating_ = true;
    std::vector<ScenePtr> stack_;
    std::vector<Change> changes_;
};

}  // namespace engine
