// Instant actions, and the ways of combining actions. Those that change a value over time are in tweens.cpp.

#include "engine/scene/actions.h"

#include <algorithm>
#include <utility>

#include "engine/nodes/sprite.h"
#include "engine/services.h"

namespace engine {
namespace {

using Effect = std::function<void(Node&)>;

// Ends within the call that runs it and hands back all the time, so a chain goes on to its next
// step in the same frame.
class Instant final : public Motion {
public:
    Instant(Node& node, const Effect& effect) : node_(node), effect_(effect) {}

    std::optional<Ticks> advance(Ticks time, const bool& /*stopped*/) override {
        effect_(node_);
        return time;
    }

private:
    Node& node_;
    // Refers to the function held by the action's starter, not to a copy, so the action must
    // outlive this motion. A task keeps both together.
    const Effect& effect_;
};

/// Runs a list of steps a number of times. Each step starts only when the one before it is over.
class Chain final : public Motion {
public:
    // An empty list gets 0 rounds whatever was asked, so `advance` never indexes into it. A
    // negative count is never lowered and so runs without end.
    Chain(Node& node, const std::vector<Action>& steps, int rounds)
        : node_(node), steps_(steps), roundsLeft_(steps.empty() ? 0 : rounds) {}

    std::optional<Ticks> advance(Ticks time, const bool& stopped) override {
        while (roundsLeft_ != 0) {
            // Started only now, so that the step reads the node as the earlier steps left it.
            if (!current_) current_ = steps_[index_].start(node_);
            const std::optional<Ticks> leftover = current_->advance(time, stopped);
            // An unfinished step returns nothing, which also differs from `time`, so it counts as
            // having taken time.
            roundTookTime_ = roundTookTime_ || leftover != time;
            // A callback inside the step may have stopped the task, so this check must come before
            // the next step can start.
            if (!leftover || stopped) return std::nullopt;
            time = *leftover;
            current_.reset();
            if (++index_ == steps_.size() && !nextRound()) return std::nullopt;
        }
        return time;
    }

private:
    /// False if the next round must wait for the next frame, which endless instant rounds would never reach.
    bool nextRound() {
        index_ = 0;
        const bool tookTime = std::exchange(roundTookTime_, false);
        // An endless round goes straight on only if some step used time. Otherwise `advance` would
        // loop forever within one frame.
        if (roundsLeft_ < 0) return tookTime;
        --roundsLeft_;
        return true;
    }

    Node& node_;
    const std::vector<Action>& steps_;
    int roundsLeft_;
    std::size_t index_ = 0;
    std::unique_ptr<Motion> current_;
    bool roundTookTime_ = false;
};

class Group final : public Motion {
public:
    // Starts every member at once, unlike a chain, so each reads its start before any of them has
    // advanced.
    Group(Node& node, const std::vector<Action>& members) {
        for (const Action& member : members) running_.push_back(member.start(node));
    }

    std::optional<Ticks> advance(Ticks time, const bool& stopped) override {
        // The smallest leftover belongs to the member that took longest: given 16, with leftovers
        // of 10 and 4, the group returns 4. An empty group returns all its time.
        Ticks unused = time;
        for (std::unique_ptr<Motion>& member : running_) {
            const std::optional<Ticks> leftover = member->advance(time, stopped);
            if (stopped) return std::nullopt;
            if (!leftover) continue;
            unused = std::min(unused, *leftover);
            // Only emptied here and erased after the loop, since erasing now would upset the
            // iteration.
            member.reset();
        }
        std::erase(running_, nullptr);
        return running_.empty() ? std::optional(unused) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Motion>> running_;
};

Action instant(Effect effect) {
    return Action(
        [effect = std::move(effect)](Node& node) { return std::make_unique<Instant>(node, effect); });
}

Action chain(std::vector<Action> steps, int rounds) {
    return Action([steps = std::move(steps), rounds](Node& node) {
        return std::make_unique<Chain>(node, steps, rounds);
    });
}

}  // namespace

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action sound(std::string file) {
    return call([file = std::move(file)] { audio().play(file); });
}

Action animate(const std::vector<std::string>& pictures, Seconds frameTime) {
    std::vector<Action> steps;
    for (const std::string& name : pictures) {
        // The picture is looked up when the action is built, and the action then keeps the
        // reference, so running it needs no lookup.
        steps.push_back(instant([picture = assets().picture(name)](Node& node) {
            // The cast to a reference throws `std::bad_cast` if the node is not a Sprite.
            dynamic_cast<Sprite&>(node).setPicture(picture);
        }));
        steps.push_back(delay(frameTime));
    }
    return sequence(std::move(steps));
}

Action sequence(std::vector<Action> steps) {
    return chain(std::move(steps), 1);
}

Action together(std::vector<Action> members) {
    return Action(
        [members = std::move(members)](Node& node) { return std::make_unique<Group>(node, members); });
}

Action repeat(int times, Action body) {
    // As a chain of one step, a count of 0 runs nothing and ends at once.
    return chain({std::move(body)}, times);
}

Action after(Seconds time, std::function<void()> function) {
    return sequence(delay(time), call(std::move(function)));
}

}  // namespace engine
