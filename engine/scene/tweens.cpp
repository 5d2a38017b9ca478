// The actions that change a value over time.

#include <algorithm>

#include "engine/nodes/progress_timer.h"
#include "engine/scene/actions.h"

namespace engine {
namespace {

// Shared by all three Back curves; `BackInOut` scales it up.
constexpr double kOvershoot = 1.70158;  // backs off by a tenth of the way
constexpr double kSpringPeriod = 0.3;

// Below zero until t reaches overshoot / (overshoot + 1), about 0.63 for `kOvershoot`, and deepest
// near t = 0.42.
double backIn(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// The swing doubles with each tenth of the way, and the quarter-period offset puts a crest at t =
// 1, where the result is 1. At t = 0 it is still slightly off zero, so `eased` returns the ends
// itself.
double elasticIn(double t) {
    return -std::exp2(10 * (t - 1)) *
           std::sin((t - 1 - kSpringPeriod / 4) * 2 * std::numbers::pi / kSpringPeriod);
}

/// The first half follows `in`; the second mirrors it.
double inOut(double t, auto in) {
    // The halves meet at 0.5 because `in(1)` is 1. For t = 0.75 the second gives 1 - in(0.5) / 2.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double eased(Ease ease, double t) {
    if (t <= 0 || t >= 1) return t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::BackIn: return backIn(t, kOvershoot);
        case Ease::BackOut: return 1 - backIn(1 - t, kOvershoot);
        // An overshoot of about 2.59 dips by a fifth, which `inOut` halves to a tenth again.
        case Ease::BackInOut: return inOut(t, [](double half) { return backIn(half, kOvershoot * 1.525); });
        case Ease::ElasticInOut: return inOut(t, elasticIn);
    }
    return t;
}

/// Hands `Apply` its eased progress, which is exactly 1 at the end.
template <class Apply>
class Tween final : public Motion {
public:
    Tween(Ticks length, Ease ease, Apply apply) : length_(length), ease_(ease), apply_(std::move(apply)) {}

    // Returns nothing while the tween runs, then the time left over: steps of 60 and 60 on a
    // length of 100 give nothing, then 20. A length of zero ends at the first call and never
    // reaches the division.
    std::optional<Ticks> advance(Ticks time, const bool& /*stopped*/) override {
        elapsed_ += time;
        if (elapsed_ < length_) {
            apply_(eased(ease_, Seconds(elapsed_) / Seconds(length_)));
            return std::nullopt;
        }
        apply_(1.0);
        return elapsed_ - length_;
    }

private:
    Ticks length_;
    Ticks elapsed_{};
    Ease ease_;
    Apply apply_;
};

/// `begin` reads the node as the action starts, and returns what to do with each progress.
template <class Begin>
Action tween(Seconds time, Ease ease, Begin begin) {
    // A negative time becomes zero, so the tween completes at its first step.
    return Action([length = std::max(toTicks(time), Ticks{}), ease, begin](Node& node) {
        return std::make_unique<Tween<decltype(begin(node))>>(length, ease, begin(node));
    });
}

struct Arc {
    double height = 0;
    int jumps = 0;

    // `share` is the way through the current jump. With 2 jumps, progress 0.25 gives share 0.5 and
    // the full height, while progress 1 wraps to share 0, back on the path. Zero jumps leave the
    // path straight.
    double lift(double progress) const {
        const double share = std::fmod(progress * jumps, 1.0);
        return 4 * height * share * (1 - share);
    }
};

/// Carries a node from where it is to `target`. Whatever else moves the node meanwhile shifts the whole path.
auto travel(Node& node, Vec2 target, Arc arc) {
    const Vec2 from = node.position();
    return [&node, from, target, arc, last = from, shift = Vec2{}](double progress) mutable {
        // Any gap between the node and where the last step left it is a move from elsewhere. On a
        // way from 0 to 100, a node set to 50 and pushed to 60 goes to 70 at progress 0.6 and ends
        // at 110.
        shift += node.position() - last;
        const Vec2 onPath{std::lerp(from.x, target.x, progress),
                          std::lerp(from.y, target.y, progress) + arc.lift(progress)};
        last = onPath + shift;
        node.setPosition(last);
    };
}

auto turn(Node& node, double from, double to) {
    return [&node, from, to](double progress) { node.setRotation(std::lerp(from, to, progress)); };
}

auto fade(Node& node, int from, int to) {
    return [&node, from, to](double progress) {
        // The cast drops the fraction: halfway from 0 to 5 gives 2.
        node.setOpacity(static_cast<int>(std::lerp(static_cast<double>(from), to, progress)));
    };
}

}  // namespace

Action delay(Seconds time) {
    return tween(time, Ease::Linear, [](Node&) { return [](double) {}; });
}

Action moveTo(Seconds time, Vec2 target, Ease ease) {
    return jumpTo(time, target, 0, 0, ease);
}

Action moveBy(Seconds time, Vec2 offset, Ease ease) {
    return jumpBy(time, offset, 0, 0, ease);
}

Action jumpTo(Seconds time, Vec2 target, double height, int jumps, Ease ease) {
    return tween(time, ease, [=](Node& node) { return travel(node, target, {height, jumps}); });
}

Action jumpBy(Seconds time, Vec2 offset, double height, int jumps, Ease ease) {
    return tween(time, ease, [=](Node& node) {
        return travel(node, node.position() + offset, {height, jumps});
    });
}

Action scaleTo(Seconds time, Scale target, Ease ease) {
    return tween(time, ease, [target](Node& node) {
        return [&node, from = node.scale(), target](double progress) {
            node.setScale({std::lerp(from.x, target.x, progress), std::lerp(from.y, target.y, progress)});
        };
    });
}

Action rotateTo(Seconds time, double degrees, Ease ease) {
    return tween(time, ease, [degrees](Node& node) {
        // `std::remainder` picks the shorter way round, at most 180 degrees. From 10 to 350 it
        // gives -20, so the node turns from 370 down to 350.
        return turn(node, degrees - std::remainder(degrees - node.rotation(), 360), degrees);
    });
}

Action rotateBy(Seconds time, double degrees, Ease ease) {
    return tween(time, ease,
                 [degrees](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(Seconds time, int opacity) {
    return tween(time, Ease::Linear, [opacity](Node& node) { return fade(node, node.opacity(), opacity); });
}

Action fadeIn(Seconds time) {
    return fadeTo(time, kOpaque);
}

Action fadeOut(Seconds time) {
    return fadeTo(time, 0);
}

Action progressTo(Seconds time, double percentage) {
    return tween(time, Ease::Linear, [percentage](Node& node) {
        // Throws `std::bad_cast` as the action starts if the node is no ProgressTimer.
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [&timer, from = static_cast<double>(timer.percentage()), percentage](double progress) {
            timer.setPercentage(std::lerp(from, percentage, progress));
        };
    });
}

}  // namespace engine
