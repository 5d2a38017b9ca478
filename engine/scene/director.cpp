/*
 * Carries out the queued changes to the scene stack in order, and empties both queue and stack at
 * shutdown.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <utility>

namespace engine {

void Director::applyChanges() {
    for (Change& change : std::exchange(changes_, {})) {
        if (!change.entering && stack_.size() <= 1) continue;
        // The clamp lets `kWholeStack` mean "all there are", and lets a replace work on an empty
        // stack.
        stack_.resize(stack_.size() - std::min(change.leaving, stack_.size()));
        if (change.entering) stack_.push_back(std::move(change.entering));
    }
}

void Director::releaseScenes() {
    changes_.clear();
    stack_.clear();
}

}  // namespace engine
