#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/time.h"

namespace engine {

class Node;

/// One running of an action on one node.
class Motion {
public:
    virtual ~Motion() = default;

    /// Runs for `time`. Once finished, returns the part of `time` that it did not need.
    /// `stopped` can turn true in any callback, after which no further step may run.
    virtual std::optional<Ticks> advance(Ticks time, const bool& stopped) = 0;
};

/// A change over time, as a value: it can be copied, kept, and run on any number of nodes.
/// The functions of actions.h build them.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Motion>(Node&)>;

    explicit Action(Starter starter) : starter_(std::make_shared<const Starter>(std::move(starter))) {}

    /// Reads whatever the action starts from. The motion may refer to the action, which must outlive it.
    std::unique_ptr<Motion> start(Node& node) const { return (*starter_)(node); }

private:
    std::shared_ptr<const Starter> starter_;
};

}  // namespace engine
