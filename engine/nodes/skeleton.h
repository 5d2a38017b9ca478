#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

struct SkeletonAnimation;
struct SkeletonData;

/// A figure of bones and picture slots (see assets/README.md). Its origin is its root's.
class Skeleton : public Node {
public:
    enum class Playback { Once, Loop };

    Skeleton(std::string file, const std::string& atlas);
    ~Skeleton() override;

    const std::string& file() const { return file_; }

    /// An animation played once holds its last pose. An unknown name leaves the figure at rest.
    void play(const std::string& animation, Playback playback);
    void setTimeScale(double scale) { timeScale_ = scale; }
    /// 0..1. An unknown slot is ignored.
    void setSlotAlpha(const std::string& slot, double alpha);

private:
    void update() override;
    void draw(const Painter& painter) const override;

    std::string file_;
    std::unique_ptr<SkeletonData> data_;
    const SkeletonAnimation* animation_ = nullptr;
    Playback playback_ = Playback::Once;
    double time_ = 0;
    double timeScale_ = 1;
};

}  // namespace engine
