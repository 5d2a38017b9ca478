/*
 * Plays one animation at a time on a figure of bones and slots. play() picks the animation and
 * rewinds, and update() advances the clock. draw() samples the tracks at that time, chains each
 * bone's pose onto its parent's, and then draws the slots in file order, each placed by its bone.
 * Nothing posed is kept between frames.
 */
#include "engine/nodes/skeleton.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/nodes/skeleton_data.h"

namespace engine {
namespace {

// Tracks add to the bone's own position and rotation, so an empty one must yield 0 there, but 1
// for scale.
Affine pose(const SkeletonData::Bone& bone, const SkeletonAnimation::BoneTracks& tracks, double time) {
    return Affine::placing(bone.position + Vec2{tracks.x.at(time, 0), tracks.y.at(time, 0)},
                           {tracks.scaleX.at(time, 1), tracks.scaleY.at(time, 1)},
                           bone.rotation + tracks.rotation.at(time, 0));
}

}  // namespace

Skeleton::Skeleton(std::string file, const std::string& atlas)
    : file_(std::move(file)), data_(std::make_unique<SkeletonData>(SkeletonData::load(file_, atlas))) {}

Skeleton::~Skeleton() = default;

void Skeleton::play(const std::string& animation, Playback playback) {
    const auto found = data_->animations.find(animation);
    // The pointer stays valid because the map is not changed after loading.
    animation_ = found == data_->animations.end() ? nullptr : &found->second;
    playback_ = playback;
    time_ = 0;
}

void Skeleton::setSlotAlpha(const std::string& slot, double alpha) {
    // Slots sharing the name all change. The value multiplies the animation's own alpha, and
    // outlasts a change of animation.
    for (SkeletonData::Slot& each : data_->slots) {
        if (each.name == slot) each.alpha = alpha;
    }
}

void Skeleton::update() {
    // A loop of zero length would make fmod return NaN.
    if (animation_ == nullptr || animation_->duration <= 0) return;
    time_ += kFrameSeconds * timeScale_;
    time_ = playback_ == Playback::Loop ? std::fmod(time_, animation_->duration)
                                        : std::min(time_, animation_->duration);
}

void Skeleton::draw(const Painter& painter) const {
    static const SkeletonAnimation::BoneTracks kAtRest;
    std::vector<Affine> boneToNode;
    boneToNode.reserve(data_->bones.size());
    for (const SkeletonData::Bone& bone : data_->bones) {
        // The number of bones placed so far is the index of the current one.
        const Affine own =
            pose(bone, animation_ != nullptr ? animation_->bones[boneToNode.size()] : kAtRest, time_);
        // Parents come earlier in the list, so theirs is already computed.
        boneToNode.push_back(bone.parent ? boneToNode[*bone.parent] * own : own);
    }
    for (std::size_t index = 0; index < data_->slots.size(); ++index) {
        const SkeletonData::Slot& slot = data_->slots[index];
        const double alpha =
            slot.alpha * (animation_ != nullptr ? animation_->slotAlphas[index].at(time_, 1) : 1);
        painter.picture({data_->page.get(), slot.region}, boneToNode[slot.bone] * slot.pageToBone, color(),
                        static_cast<int>(std::clamp(alpha, 0.0, 1.0) * opacity()));
    }
}

}  // namespace engine
