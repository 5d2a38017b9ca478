#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/action.h"

namespace engine {

/// An action or a selector running on a node. One that is over stays with its node until the frame's end,
/// so that a callback may stop any task, its own included.
struct Task {
    Node& node;
    /// Empty for an action.
    std::string selector;
    /// Rises with each task started.
    std::uint64_t serial;
    Action action;
    std::unique_ptr<Motion> motion;
    bool over = false;

    bool isAction() const { return selector.empty(); }

    void step() {
        if (over) return;
        if (motion->advance(kFrame, over)) over = true;
    }
};

}  // namespace engine
