#include "tests/sight/judge.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/players/solve.h"
#include "tests/sight/screen.h"

namespace sudsworth::sight {
namespace {

using namespace std::chrono_literals;

constexpr double kGrid = 8;
constexpr double kEdge = 4;
/// The moves that a sample is wiggled for before it counts as dead.
constexpr int kSampleMoves = 12;
constexpr double kSampleWiggle = 4;
/// A finger that follows the hand wiggles this far from its end, at most this often.
constexpr double kHintWiggle = 15;
constexpr int kHintMoves = 60;
constexpr Seconds kCueWithin = 3s;
/// A child waits this long at most while the level shows that it is busy, something of the chore moving.
constexpr Seconds kRestWithin = 6s;
/// A progress bar that slides in with a tool is on the screen by then.
constexpr Seconds kBarArrives = 0.5s;
/// Long enough for a tool to go home and for any sound that goes with it.
constexpr Seconds kSettle = 1.5s;
/// Frames to wait for what a touch has done to show: a flower blooms 1.5 s after it has been watered.
constexpr int kShowsWithin = 120;
/// Frames of a drip's whole round, 2.4 s: its drops blink a few at a time, each hidden for 0.2 s of it.
constexpr int kDripFrames = 150;
constexpr int kFinger = 0;
constexpr int kOtherFinger = 9;
/// Rubbing everything that shows never takes more moves than this.
constexpr int kCleanUpMoves = 30000;
constexpr int kMaxRounds = 80;
/// Fresh levels for the dead dirt: as many as it takes while each judges something, up to this many.
constexpr int kMaxRuns = 1000;
constexpr Rect kReach{1, 1, 1023, 767};
/// Two pictures of one name whose middles lie this close are one thing, moved a little.
constexpr double kSameThing = 40;
constexpr Rect kScreen{0, 0, 1024, 768};

/// Cues that stay where they point, an arrow's tip or a ring's middle, rather than lead the finger. One
/// without a working-end mark points with its middle.
const std::vector<std::string> kPointCues{"aerrow.png", "Rof_arrow.png", "ring_indicator.png", "round.png"};

const std::vector<std::string> kCommonCues{
    "QE_Hand.png",
    "Rof_hand_indicator_1.png",
    "hand_indicator_1.png",
    "hand_indicator_1_pvvum.png",
    "hand_indicator_merin.png",
    "SRV_hand_indicator.png",
    "aerrow.png",
};

std::string at(Vec2 point) {
    std::ostringstream text;
    text << '(' << std::lround(point.x) << ", " << std::lround(point.y) << ')';
    return text.str();
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The bars and timers seen so far, which show progress also once full.
std::set<std::string>& knownBars() {
    static std::set<std::string> bars;
    return bars;
}

/// What shows progress in one frame.
struct Marks {
    struct Item {
        std::string name;
        Shows shows;
        Vec2 origin;
        int opacity;
        double area = 0;
        /// Where a stencil cuts it, as on a surface that is wiped clean where the cloth passes: how much of
        /// it still shows, in points of a fine grid.
        int showing = 0;
        /// Shown again as it was when last seen, after a moment hidden, as a drop that blinks in its drip.
        bool again = false;
        /// Of a held tool that is watched as it moves: its middle from the finger.
        std::optional<Vec2> fromFinger = std::nullopt;
    };
    std::vector<Item> items;
    std::map<std::string, double> bars;
};

/// A point of a dirt picture, which goes where the picture goes, as a drop runs down.
/// Calls `visit` for the points of `box` on a grid of `step`, from `first` in each way.
template <class Visit>
void onGrid(const Rect& box, double step, double first, Visit visit) {
    const int across = static_cast<int>(std::floor((box.right - box.left - first) / step)) + 1;
    const int up = static_cast<int>(std::floor((box.top - box.bottom - first) / step)) + 1;
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            visit(Vec2{box.left + first + column * step, box.bottom + first + row * step});
        }
    }
}

struct Sample {
    std::string picture;
    /// In the picture's own space.
    Vec2 local;
    /// Where the picture was when last seen, to tell it from others of its name.
    Vec2 origin;
    /// On the screen, when the chore began.
    Vec2 point;
    bool interior = false;
    /// `Hidden`: its dirt no longer shows on a fresh level once the tool is taken, so there is nothing to
    /// rub.
    enum class State { Unjudged, Live, Dead, Hidden } state = State::Unjudged;
    /// Rubbed while its dirt was going away, so that it could not be judged: it goes first next time.
    int deferred = 0;
};

/// One fresh level, played to where a chore waits.
class Session {
public:
    Session(const LevelChores& level, const Chore& chore, Pixels& pixels, const Targets& targets,
            const Plant& plant)
        : level_(level), chore_(chore), pixels_(pixels), targets_(targets), plant_(plant) {
        cues_ = joined(kCommonCues, level.cues);
        ignored_ = joined(joined(chore.tool, chore.take), cues_);
    }

    /// False if the level never comes to the chore.
    bool start() {
        if (!game_.openLevel(level_.number)) return false;
        if (!test::playUntil(
                game_, [this] { return chore_.reached(game_); }, 1200s))
            return false;
        while (!game_.fingers().empty()) game_.up(game_.fingers().begin()->first);
        reachedAt_ = now();
        // The chore's tool may still be on its way in.
        for (const Seconds end = now() + 5s; now() <= end; step()) {
            if (!isOver(look())) return true;
        }
        return false;
    }

    Game& game() { return game_; }
    Frame look() {
        Frame frame = Frame::of(game_.engine.paint());
        plant(frame);
        return frame;
    }
    Seconds now() const { return game_.now(); }
    void step() { game_.step(); }
    void wait(Seconds time) { game_.wait(time); }
    bool isDown() const { return unheard_ || game_.fingers().contains(kFinger); }
    Vec2 finger() const { return unheard_ ? *unheard_ : game_.fingers().at(kFinger); }
    void down(Vec2 point) {
        if (now() < reachedAt_ + plant_.deaf) {
            unheard_ = clamp(point);
            return;
        }
        game_.down(clamp(point), kFinger);
    }
    void move(Vec2 point) {
        if (unheard_) {
            unheard_ = clamp(point);
            return;
        }
        game_.move(clamp(point), kFinger);
    }
    void up() {
        released_ = true;
        unheard_.reset();
        if (isDown()) game_.up(kFinger);
    }
    void cancel() {
        released_ = true;
        if (std::exchange(unheard_, std::nullopt)) return;
        game_.cancel(kFinger);
    }

    static Vec2 clamp(Vec2 point) {
        return {std::clamp(point.x, kReach.left, kReach.right),
                std::clamp(point.y, kReach.bottom, kReach.top)};
    }

    // --- Seeing ---

    bool isIgnored(const std::string& name) const {
        return contains(ignored_, name) || name.starts_with("particle_");
    }

    /// Whether `point` shows dirt of the chore that a child can see, and is not covered. Dirt counts in the
    /// play area, below the top strip; `area` widens that, as for dirt that a tool must keep off.
    bool isDirtAt(const Frame& frame, Vec2 point, const Rect& area = kPlayArea) {
        const Shown* dirt = showsAt(frame, chore_.dirt, point, area);
        if (dirt == nullptr) return false;
        if (pointed_ && (dirt->middle() - *pointed_).length() > kSameThing) return false;
        return isInPart(*dirt, point);
    }

    /// Whether a point of a dirt picture lies in the part of it that counts: a picture that marks the part
    /// counts only there.
    bool isInPart(const Shown& dirt, Vec2 point) const {
        if (chore_.part.empty()) return true;
        const std::vector<Mark> part = targets_.of(dirt.name, chore_.part);
        return part.empty() || std::any_of(part.begin(), part.end(), [&](const Mark& mark) {
                   return PlacedMark{mark, dirt.toScreen}.contains(point);
               });
    }

    /// Where a carried piece goes: its own place, with `ownPlaces`, else any of the targets.
    std::vector<std::string> placesOf(const std::string& piece) const {
        const auto own = std::find(chore_.take.begin(), chore_.take.end(), piece);
        const auto index = static_cast<std::size_t>(own - chore_.take.begin());
        if (chore_.ownPlaces && index < chore_.dirt.size()) return {chore_.dirt[index]};
        return chore_.dirt;
    }

    /// Whether a carried piece lies where it goes already, as a toy put in its box: its middle is on its
    /// target as drawn (on the part that counts), whatever is drawn over it there. It is done: a child does
    /// not take it out again.
    bool liesInPlace(const Frame& frame, const Shown& piece) {
        const Vec2 middle = piece.middle();
        const std::vector<const Shown*> places = frame.all(placesOf(piece.name));
        return std::any_of(places.begin(), places.end(), [&](const Shown* place) {
            return place->opacity >= kVisible && pixels_.alphaAt(*place, middle) >= kSolid &&
                   isInPart(*place, middle);
        });
    }

    /// The one of the dirt pictures drawn alike that the hand shows, by its middle.
    void setPointed(std::optional<Vec2> middle) { pointed_ = middle; }

    /// Waits up to 3 s for the hand and makes the dirt picture nearest to where it ends (where a piece goes,
    /// not where it is taken) the one that counts; its middle.
    std::optional<Vec2> pointedAt() {
        if (!awaitHint(kCueWithin, true)) return std::nullopt;
        const std::vector<Vec2> path = tracePath();
        if (path.empty()) return std::nullopt;
        const Vec2* tip = &path.back();
        pointed_.reset();
        const Frame frame = look();
        double nearest = std::numeric_limits<double>::max();
        std::optional<Vec2> found;
        for (const Shown* each : visible(frame, chore_.dirt)) {
            const Rect box = each->box();
            const double away = Vec2{std::max({box.left - tip->x, 0.0, tip->x - box.right}),
                                     std::max({box.bottom - tip->y, 0.0, tip->y - box.top})}
                                    .length();
            if (away < nearest) {
                nearest = away;
                found = each->middle();
            }
        }
        pointed_ = found;
        return found;
    }

    /// The frontmost picture of these names that a child sees at `point`, not drawn over by another, if any.
    const Shown* showsAt(const Frame& frame, const std::vector<std::string>& names, Vec2 point,
                         const Rect& area = kPlayArea) {
        if (!area.contains(point)) return nullptr;
        const Shown* seen = nullptr;
        for (const Shown& shown : frame.items) {
            if (shown.opacity < kVisible || !shown.box().contains(point)) continue;
            if (contains(names, shown.name)) {
                if (pixels_.alphaAt(shown, point) >= kSolid) seen = &shown;
            } else if (seen != nullptr && !isIgnored(shown.name) && shown.opacity >= kSolid &&
                       pixels_.alphaAt(shown, point) >= kSolid) {
                seen = nullptr;  // drawn over
            }
        }
        return seen;
    }

    /// The pictures of these names of which a child sees some part, on the 8-unit grid.
    std::vector<const Shown*> visible(const Frame& frame, const std::vector<std::string>& names) {
        std::vector<const Shown*> found;
        for (const Shown* shown : frame.all(names)) {
            if (shown->opacity < kVisible) continue;
            bool seen = false;
            const bool isDirt = names == chore_.dirt;
            onGrid(shown->box().overlap(kPlayArea), kGrid, kGrid / 2, [&](Vec2 point) {
                seen = seen || (showsAt(frame, names, point) == shown && (!isDirt || isDirtAt(frame, point)));
            });
            if (seen) found.push_back(shown);
        }
        return found;
    }

    /// Where a sample is now, if it shows dirt that a child can see.
    std::optional<Vec2> locate(const Frame& frame, Sample& sample) {
        const Shown* nearest = nullptr;
        double distance = kSameThing;
        for (const Shown& shown : frame.items) {
            const double away = (shown.middle() - sample.origin).length();
            if (shown.name == sample.picture && away < distance) {
                nearest = &shown;
                distance = away;
            }
        }
        if (nearest == nullptr) return std::nullopt;
        sample.origin = nearest->middle();
        const Vec2 point = nearest->toScreen(sample.local);
        if (!isDirtAt(frame, point)) return std::nullopt;
        return point;
    }
    std::optional<Vec2> locate(Sample& sample) { return locate(look(), sample); }

    /// Whether a sample's dirt is still drawn but wiped off there through its stencil, as where a cloth has
    /// passed.
    bool isWipedAt(const Sample& sample) {
        const Frame frame = look();
        for (const Shown& shown : frame.items) {
            if (shown.name != sample.picture || (shown.middle() - sample.origin).length() > kSameThing)
                continue;
            const Vec2 point = shown.toScreen(sample.local);
            if (shown.stencil && !shown.isUnmaskedAt(point)) return true;
        }
        return false;
    }

    /// The frontmost dirt picture that shows at a point.
    const Shown* dirtAt(const Frame& frame, Vec2 point) {
        const Shown* found = nullptr;
        for (const Shown& shown : frame.items) {
            if (contains(chore_.dirt, shown.name) && shown.opacity >= kVisible &&
                shown.box().contains(point) && pixels_.alphaAt(shown, point) >= kSolid) {
                found = &shown;
            }
        }
        return found;
    }

    /// Where the held tool works; a carried piece without a mark works as a whole.
    std::optional<PlacedMark> workingEnd(const Frame& frame) const {
        for (std::size_t i = frame.items.size(); i-- > 0;) {
            const Shown& shown = frame.items[i];
            if (!contains(chore_.tool, shown.name)) continue;
            if (shown.mark()) return shown.mark();
            if (carried_)
                return PlacedMark{Mark{Mark::Shape::Box, Rect::of(shown.picture->size)}, shown.toScreen};
        }
        return std::nullopt;
    }

    void setCarried(bool carried) { carried_ = carried; }

    /// Where the pieces that can be taken lie, by their middles.
    std::vector<Vec2> piecesAtRest() {
        std::vector<Vec2> places;
        const Frame frame = look();
        for (const Shown* shown : frame.all(chore_.take)) places.push_back(shown->box().centre());
        return places;
    }

    /// Where a child presses to take the piece that a cue at `point` marks: the drawn point nearest to the
    /// middle of the piece nearest to the cue, if one lies close by.
    std::optional<Vec2> pieceAt(Vec2 point) {
        const Frame frame = look();
        const Shown* nearest = nullptr;
        double distance = 80;
        for (const Shown* shown : frame.all(chore_.take)) {
            const Rect box = shown->box();
            const Vec2 off{std::max({box.left - point.x, 0.0, point.x - box.right}),
                           std::max({box.bottom - point.y, 0.0, point.y - box.top})};
            if (shown->opacity >= kVisible && off.length() < distance) {
                nearest = shown;
                distance = off.length();
            }
        }
        if (nearest == nullptr) return std::nullopt;
        const Rect box = nearest->box().overlap(kReach);
        std::optional<Vec2> found;
        onGrid(box, 3, 1, [&](Vec2 at) {
            if (pixels_.alphaAt(*nearest, at) < kSolid) return;
            if (!found || (at - box.centre()).length() < (*found - box.centre()).length()) found = at;
        });
        return found;
    }

    /// The drawn point of a picture nearest to its middle, where a child takes or aims it.
    std::optional<Vec2> drawnMiddle(const Shown& shown) {
        const Rect box = shown.box().overlap(kReach);
        std::optional<Vec2> found;
        onGrid(box, 3, 1, [&](Vec2 at) {
            if (pixels_.alphaAt(shown, at) < kSolid) return;
            if (!found || (at - box.centre()).length() < (*found - box.centre()).length()) found = at;
        });
        return found;
    }

    /// The point of what a child sees of a picture (the part that counts, for dirt) nearest to the middle of
    /// that part.
    std::optional<Vec2> seenMiddle(const Frame& frame, const Shown& shown,
                                   const std::vector<std::string>& names) {
        std::vector<Vec2> seen;
        const bool isDirt = names == chore_.dirt;
        onGrid(shown.box().overlap(kPlayArea), 4, 2, [&](Vec2 point) {
            if (showsAt(frame, names, point) == &shown && (!isDirt || isDirtAt(frame, point)))
                seen.push_back(point);
        });
        if (seen.empty()) return std::nullopt;
        Vec2 sum{};
        for (const Vec2 point : seen) sum = sum + point;
        const Vec2 middle = sum * (1.0 / static_cast<double>(seen.size()));
        return *std::min_element(seen.begin(), seen.end(), [&](Vec2 a, Vec2 b) {
            return (a - middle).length() < (b - middle).length();
        });
    }

    /// The tool or piece that follows the held finger: moved a short way, it moves with it within 10 frames.
    /// Its name and where it is drawn from the finger.
    struct Held {
        std::string name;
        Vec2 fromFinger;
    };
    std::optional<Held> following() {
        if (!isDown()) return std::nullopt;
        const Frame before = look();
        const Vec2 from = finger();
        const Vec2 shift = kReach.contains(from + Vec2{12, 9}) ? Vec2{12, 9} : Vec2{-12, -9};
        move(from + shift);
        for (int i = 0; i < 10; ++i) step();
        const Frame after = look();
        const Vec2 moved = finger() - from;
        for (const Shown* now : after.all(chore_.tool)) {
            // Any of its pictures: a tool drawn frame by frame shows another one by then.
            for (const Shown* was : before.all(chore_.tool)) {
                if (((now->middle() - was->middle()) - moved).length() < 3)
                    return Held{now->name, now->middle() - finger()};
            }
        }
        return std::nullopt;
    }

    /// The point of the frontmost target, as a child sees it, nearest to the middle of what shows of it. With
    /// `ownPlaces`, the target of the piece that the finger pressed at `pressed`.
    std::optional<Vec2> targetMiddle(const Frame& pressedIn, Vec2 pressed) {
        const Shown* piece = showsAt(pressedIn, chore_.take, pressed);
        const std::vector<std::string> places = piece != nullptr ? placesOf(piece->name) : chore_.dirt;
        const Frame frame = look();
        const std::vector<const Shown*> targets = visible(frame, places);
        if (targets.empty()) return std::nullopt;
        return seenMiddle(frame, *targets.back(), chore_.dirt);
    }

    /// The moves of a drag from `from` to `to`, each at most 20 units.
    static int stepsTo(Vec2 from, Vec2 to) {
        return std::max(1, static_cast<int>(std::ceil((to - from).length() / 20)));
    }

    /// Drags the finger to `target` as a child would, a short step a frame.
    void dragTo(Vec2 target) {
        const Vec2 from = finger();
        const int steps = stepsTo(from, target);
        for (int i = 1; i <= steps; ++i) move(from + (target - from) * (static_cast<double>(i) / steps));
    }

    /// Whether every piece that lay at `places` lies there again, as it did (a wobble aside).
    bool allBack(const std::vector<Vec2>& places) {
        // Each place by a piece of its own: of clothes piled in a basket, one a few units from another, the
        // one left does not stand for the one taken.
        std::vector<Vec2> now = piecesAtRest();
        return std::all_of(places.begin(), places.end(), [&](Vec2 place) {
            const auto piece =
                std::find_if(now.begin(), now.end(), [&](Vec2 each) { return (each - place).length() < 8; });
            if (piece == now.end()) return false;
            now.erase(piece);
            return true;
        });
    }

    /// The fingertip of the hint hand, if one shows; else, if `points`, the tip of an arrow or the middle of
    /// a ring, which mark where the tool goes.
    std::optional<Vec2> fingertip(const Frame& frame, bool points = false) const {
        for (const bool pointing : {false, true}) {
            if (pointing && !points) break;
            for (std::size_t i = frame.items.size(); i-- > 0;) {
                const Shown& shown = frame.items[i];
                if (!contains(cues_, shown.name) || contains(kPointCues, shown.name) != pointing ||
                    shown.opacity < kVisible || !kReach.contains(shown.box().centre())) {
                    continue;
                }
                if (const auto mark = shown.mark()) return mark->centre();
                if (pointing) return shown.box().centre();
            }
        }
        return std::nullopt;
    }

    Vec2 handMiddle(const Frame& frame) const {
        for (std::size_t i = frame.items.size(); i-- > 0;) {
            const Shown& shown = frame.items[i];
            if (contains(cues_, shown.name) && shown.opacity >= kVisible) return shown.box().centre();
        }
        return {};
    }

    bool showsCue(const Frame& frame) const {
        return std::any_of(frame.items.begin(), frame.items.end(), [&](const Shown& shown) {
            return contains(cues_, shown.name) && shown.opacity >= kVisible &&
                   shown.box().overlap(kPlayArea).width() > 0;
        });
    }

    /// The chore is over once none of its tools shows, or, for a tap, none of its dirt is where it was.
    bool isOver(const Frame& frame) const {
        const std::vector<std::string> tools = joined(chore_.take, chore_.tool);
        const auto onScreen = [&](const std::vector<std::string>& names) {
            return std::any_of(frame.items.begin(), frame.items.end(), [&](const Shown& shown) {
                return contains(names, shown.name) && !shown.box().overlap(kPlayArea).isEmpty();
            });
        };
        return tools.empty() ? !onScreen(chore_.dirt) : !onScreen(tools);
    }

    /// How much of a stencilled dirt picture shows, counted again only when its stencil has been drawn on:
    /// a cloth's dots that fall beside the dirt wipe nothing.
    int showingThrough(const Shown& shown) const {
        if (shown.stencilRevision() == 0) return 0;
        const Vec2 middle = shown.middle();
        const ShowingKey key{shown.name, shown.stencil->mask, shown.stencilRevision(), std::lround(middle.x),
                             std::lround(middle.y)};
        if (const auto known = showing_.find(key); known != showing_.end()) return known->second;
        int count = 0;
        if (showing_.size() > 4096) showing_.clear();
        onGrid(shown.box().overlap(kScreen), kGrid / 2, kGrid / 4,
               [&](Vec2 point) { count += pixels_.alphaAt(shown, point) > 0 ? 1 : 0; });
        showing_[key] = count;
        return count;
    }

    /// Whether a coating picture shows again as it was when last seen near there, after it was missing the
    /// last time that progress was looked for; remembers it as it is now.
    bool blinks(const Shown& shown) const {
        Seen* nearest = nullptr;
        double distance = 40;
        for (Seen& seen : seen_) {
            const double away = (seen.middle - shown.middle()).length();
            if (seen.name == shown.name && away <= distance) {
                nearest = &seen;
                distance = away;
            }
        }
        if (nearest == nullptr) {
            seen_.push_back({shown.name, shown.middle(), shown.opacity, looks_});
            return false;
        }
        const bool again = nearest->look + 1 < looks_ && std::abs(nearest->opacity - shown.opacity) <= 2;
        *nearest = {shown.name, shown.middle(), shown.opacity, looks_};
        return again;
    }

    Marks marks(const Frame& frame) const {
        ++looks_;
        Marks found;
        for (const Shown& shown : frame.items) {
            if (shown.shownShare() < 0.999) knownBars().insert(shown.name);
            if (knownBars().contains(shown.name)) found.bars[shown.name] = shown.shownShare();
            const double area = shown.box().width() * shown.box().height();
            if (contains(chore_.dirt, shown.name)) {
                found.items.push_back(
                    {shown.name, Shows::Fading, shown.middle(), shown.opacity, area, showingThrough(shown)});
            }
            for (const Watch& watch : chore_.watch) {
                if (watch.picture != shown.name) continue;
                found.items.push_back({shown.name, watch.shows, shown.middle(), shown.opacity, area});
                if (watch.shows == Shows::Coating) found.items.back().again = blinks(shown);
                if (watch.shows == Shows::Moving && isDown() && contains(chore_.tool, shown.name))
                    found.items.back().fromFinger = shown.middle() - finger();
            }
        }
        return found;
    }

    Marks marks() { return marks(look()); }

    /// Whether anything that shows progress has moved on between two frames.
    static bool advanced(const Marks& before, const Marks& after) {
        for (const auto& [name, share] : after.bars) {
            const auto old = before.bars.find(name);
            if (share > (old == before.bars.end() ? 0 : old->second) + 1e-9) return true;
        }
        // A picture that only shows again as it was, after blinking, is not one more of it.
        const auto count = [](const Marks& marks, const std::string& name, Shows shows) {
            return std::count_if(marks.items.begin(), marks.items.end(), [&](const Marks::Item& item) {
                return item.name == name && item.shows == shows && !item.again;
            });
        };
        for (const Marks::Item& item : after.items) {
            const Marks::Item* match = nullptr;
            double nearest = 24;  // a falling leaf, not a neighbouring drop
            for (const Marks::Item& old : before.items) {
                const double distance = (old.origin - item.origin).length();
                if (old.name == item.name && old.shows == item.shows && distance <= nearest) {
                    nearest = distance;
                    match = &old;
                }
            }
            switch (item.shows) {
                case Shows::Fading:
                    if (match != nullptr && (item.opacity < match->opacity || item.showing != match->showing))
                        return true;
                    break;
                case Shows::Growing:
                    if (match != nullptr && item.area > match->area * (1 + 1e-6)) return true;
                    break;
                case Shows::Shaking:
                    if (match != nullptr && std::abs(item.area - match->area) > match->area * 1e-3)
                        return true;
                    break;
                case Shows::Coating:
                    if (match == nullptr
                            ? count(before, item.name, item.shows) < count(after, item.name, item.shows)
                            : item.opacity > match->opacity) {
                        return true;
                    }
                    break;
                case Shows::Appearing:
                    if (count(before, item.name, item.shows) < count(after, item.name, item.shows))
                        return true;
                    break;
                case Shows::Moving:
                    if (item.fromFinger) {
                        // A held tool that only follows the finger has not moved of itself, as to where
                        // it pours.
                        const bool followed = std::any_of(
                            before.items.begin(), before.items.end(), [&](const Marks::Item& old) {
                                return old.name == item.name && old.fromFinger &&
                                       (*old.fromFinger - *item.fromFinger).length() <= 1;
                            });
                        if (!followed) return true;
                    } else if (match == nullptr || nearest > 1) {
                        return true;
                    }
                    break;
            }
        }
        // Dirt that goes, or a fading picture that is taken away, has faded all the way: caught, thrown away.
        // Only if fewer fading pictures show than before, so that one animated frame by frame does not seem
        // to go.
        const auto fading = [](const Marks& marks) {
            return std::count_if(marks.items.begin(), marks.items.end(),
                                 [](const Marks::Item& item) { return item.shows == Shows::Fading; });
        };
        if (fading(after) >= fading(before)) return false;
        for (const Marks::Item& old : before.items) {
            if (old.shows != Shows::Fading) continue;
            const bool stays =
                std::any_of(after.items.begin(), after.items.end(), [&](const Marks::Item& item) {
                    return item.name == old.name && item.shows == old.shows &&
                           (item.origin - old.origin).length() <= 12;
                });
            if (!stays) return true;
        }
        return false;
    }

    // --- Acting ---

    /// Waits until the hint hand shows, for at most `limit`; where its fingertip first shows.
    std::optional<Vec2> awaitHint(Seconds limit, bool points = false) {
        for (const Seconds end = now() + limit; now() <= end; step()) {
            const Frame frame = look();
            if (isOver(frame)) return std::nullopt;
            if (const auto tip = fingertip(frame, points)) return tip;
        }
        return std::nullopt;
    }

    /// One glide of the hand: from where its fingertip shows (waiting up to 2.5 s for it) until it fades or
    /// jumps back to its start to loop, one point a frame, with the hand's middle in each. With `points`, an
    /// arrow or a ring is followed where no hand shows, until a hand comes. `looped` tells whether the glide
    /// ended with the hand gone or back at its start (not cut short by time).
    struct Glide {
        std::vector<Vec2> path;
        std::vector<Vec2> middles;
        bool looped = false;
    };

    Glide glide(bool& points) {
        Glide seen;
        for (Seconds end = now() + 2.5s; now() <= end; step()) {
            const Frame frame = look();
            if (points && fingertip(frame)) {
                // A hand has come: it is followed from its start.
                points = false;
                seen = {};
                end = now() + 2.5s;
            }
            const std::optional<Vec2> tip = fingertip(frame, points);
            if (!tip) {
                if (!seen.path.empty()) {
                    seen.looped = true;
                    break;
                }
                continue;
            }
            if (seen.path.empty()) end = now() + 2.5s;
            // The hand jumps back to its start when it loops.
            if (seen.path.size() > 2 && (*tip - seen.path.back()).length() > 60) {
                seen.looped = true;
                break;
            }
            seen.path.push_back(*tip);
            seen.middles.push_back(handMiddle(frame));
        }
        return seen;
    }

    /// Follows the hand along its path, from its start. A hand may be first seen half way along, as when it
    /// came while the finger was still busy: as a child who watches it, the path is taken from where the hand
    /// starts its next glide, or from where it was first seen if it does not glide again.
    std::vector<Vec2> tracePath(bool points = true) {
        Glide first = glide(points);
        // An arrow or a ring marks a place, even as it follows what it marks (a fly): where it was last seen.
        pointedOnly_ = points && !first.path.empty();
        if (pointedOnly_) return {first.path.back()};
        // A hand that pulses in place is a tap, where its fingertip is once grown.
        const auto inPlace = [](const Glide& seen) {
            return !seen.middles.empty() &&
                   std::all_of(seen.middles.begin(), seen.middles.end(),
                               [&](Vec2 m) { return (m - seen.middles.front()).length() < 20; });
        };
        if (first.path.empty()) return {};
        // Seen only near its end, a hand that glides may look as if it pulsed in place: its next glide tells.
        if (first.looped) {
            bool hands = false;
            const Glide again = glide(hands);
            if (!again.path.empty()) first = again;
        }
        if (inPlace(first)) return {first.path.back()};
        return first.path;
    }

    /// Draws the planted fault into what is seen (see `Plant`).
    void plant(Frame& frame) const {
        if (plant_.afterRelease && !released_) return;
        for (Shown& shown : frame.items) {
            if (!contains(plant_.pictures, shown.name)) continue;
            if (plant_.opacity) shown.opacity = *plant_.opacity;
            const Vec2 middle = shown.middle();
            Affine& to = shown.toScreen;
            to = {to.xAxis * plant_.scale, to.yAxis * plant_.scale,
                  middle + (to.origin - middle) * plant_.scale + plant_.shift};
            shown.fromScreen = to.inverse().value_or(shown.fromScreen);
        }
    }

    /// Whether the last path traced was only an arrow's or a ring's place, with no hand.
    bool pointedOnly() const { return pointedOnly_; }

    /// Waits for a cue, for at most `limit`; false if none shows.
    bool awaitCue(Seconds limit) {
        std::optional<std::vector<Vec2>> before;
        for (const Seconds end = now() + limit; now() <= end; step()) {
            const Frame frame = look();
            if (showsCue(frame) || isOver(frame)) return true;
            std::vector<Vec2> places;
            for (const Shown* shown : frame.all(joined(chore_.take, chore_.tool))) {
                places.push_back(shown->toScreen({1, 1}));
            }
            if (before && *before != places) return true;  // a tool slides in or wobbles
            before = places;
        }
        return false;
    }

    /// Waits, for at most `limit`, until nothing of the chore moves from its place (its tools, what is taken,
    /// its dirt and what it watches): a child waits while the level shows that it is busy, as a hammer that
    /// still swings at the nail struck last. What only pulses or turns where it stands, as a ring round a
    /// spot, and the hand and other cues do not count: a level that waits with nothing moving is not waited
    /// for.
    void awaitRest(Seconds limit) {
        const std::vector<std::string> names = joined(joined(chore_.take, chore_.tool), chore_.dirt);
        const auto places = [&](const Frame& frame) {
            std::vector<std::pair<std::string, Vec2>> found;
            for (const Shown& shown : frame.items) {
                const bool watched =
                    std::any_of(chore_.watch.begin(), chore_.watch.end(),
                                [&](const Watch& watch) { return watch.picture == shown.name; });
                if (contains(names, shown.name) || watched) found.emplace_back(shown.name, shown.middle());
            }
            return found;
        };
        const auto moved = [](const auto& before, const auto& after) {
            if (before.size() != after.size()) return true;
            for (std::size_t i = 0; i < before.size(); ++i) {
                if (before[i].first != after[i].first || (before[i].second - after[i].second).length() > 0.5)
                    return true;
            }
            return false;
        };
        constexpr int kStillFrames = 6;
        std::vector<std::pair<std::string, Vec2>> last = places(look());
        int still = 0;
        for (const Seconds end = now() + limit; now() < end && still < kStillFrames;) {
            step();
            std::vector<std::pair<std::string, Vec2>> current = places(look());
            still = moved(last, current) ? 0 : still + 1;
            last = std::move(current);
        }
    }

    /// Takes the tool: presses where the hint begins, or else the middle of what can be taken.
    /// Where a child presses a thing that no hand points at: on it where it is drawn, as near the middle of
    /// its box as any such point, which for a thin or slanted picture may be far from that middle.
    Vec2 drawnNearMiddle(const Shown& shown) {
        const Rect box = shown.box().overlap(kReach);
        const Vec2 middle = box.centre();
        std::optional<Vec2> best;
        constexpr double kStep = 2;
        const int rows = static_cast<int>(box.height() / kStep);
        const int columns = static_cast<int>(box.width() / kStep);
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vec2 point{box.left + column * kStep, box.bottom + row * kStep};
                if (best && (point - middle).length() >= (*best - middle).length()) continue;
                if (pixels_.alphaAt(shown, point) >= kSolid) best = point;
            }
        }
        return best.value_or(middle);
    }

    bool take(std::optional<Vec2> hintStart) {
        const Frame frame = look();
        const Shown* tool = frame.front(chore_.take);
        if (tool == nullptr) return false;
        down(hintStart.value_or(drawnNearMiddle(*tool)));
        move(finger() + Vec2{0.5, 0.5});  // the tool comes to the finger with its first move
        const std::optional<PlacedMark> end = workingEnd(look());
        if (end) grip_ = end->centre() - finger();
        return end.has_value();
    }

    enum class Reach { There, OffScreen, Lost, HeldBack };

    /// Moves the finger so that the working end lies on `target`: `OffScreen` if the finger would have to
    /// leave the screen (and its working end does not cover `target` with the finger at the screen's edge),
    /// `Lost` if the tool no longer follows the finger (its chore is over), `HeldBack` if it goes no further
    /// but stays where its working end covers `target`, as a torch on its hose or a tool held at the edge.
    Reach bringEndTo(Vec2 target, const Marks* before = nullptr, bool* went = nullptr) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            const std::optional<PlacedMark> end = workingEnd(look());
            // A tool that has been taken from the finger, as when its chore is over.
            if (!end || (grip_ && (end->centre() - finger() - *grip_).length() > 40))
                return heldOrLost(target);
            const Vec2 off = end->centre() - target;
            if (off.length() < 2) return Reach::There;
            const Vec2 wanted = finger() - off;
            if (!kReach.contains(wanted)) {
                // The finger goes as near as the screen lets it: from there the working end may still cover
                // the place, as a shower's water that lands far beside the hand that holds it.
                move(clamp(wanted));
                const std::optional<PlacedMark> near = workingEnd(look());
                return near && near->contains(target) ? Reach::HeldBack : Reach::OffScreen;
            }
            move(wanted);
            // Dirt met on the way may be going already, as a leaf knocked off falls.
            if (went != nullptr && advanced(*before, marks())) *went = true;
            const std::optional<PlacedMark> moved = workingEnd(look());
            if (!moved ||
                (off.length() > 4 && (moved->centre() - end->centre()).length() < off.length() / 2)) {
                return heldOrLost(target);
            }
        }
        const std::optional<PlacedMark> end = workingEnd(look());
        return end && (end->centre() - target).length() < 4 ? Reach::There : heldOrLost(target);
    }

    /// A tool that goes no further is held back if its working end stays put over `target`, as a torch on its
    /// hose; one that goes its own way, as home, or whose end is elsewhere, is lost.
    Reach heldOrLost(Vec2 target) {
        const std::optional<PlacedMark> end = workingEnd(look());
        if (!end || !end->contains(target)) return Reach::Lost;
        step();
        step();
        const std::optional<PlacedMark> later = workingEnd(look());
        const bool still = later && (later->centre() - end->centre()).length() < 1 && later->contains(target);
        return still ? Reach::HeldBack : Reach::Lost;
    }

    /// Wiggles about the finger's place: true as soon as the chore goes on.
    bool wiggle(const Marks& before, int moves, double reach) {
        const Vec2 middle = finger();
        for (int i = 0; i < moves; ++i) {
            const double angle = i * 2.399963;
            const double radius = reach * (1 + i % 3) / 3;
            move(middle + Vec2{std::cos(angle) * radius, std::sin(angle) * radius});
            if (advanced(before, marks())) return true;
        }
        return false;
    }

    const Chore& chore() const { return chore_; }
    Pixels& pixels() { return pixels_; }

private:
    const LevelChores& level_;
    const Chore& chore_;
    Pixels& pixels_;
    const Targets& targets_;
    std::optional<Vec2> pointed_;
    std::vector<std::string> cues_;
    std::vector<std::string> ignored_;
    /// Where the working end lies from the finger that holds the tool.
    std::optional<Vec2> grip_;
    bool carried_ = false;
    bool pointedOnly_ = false;
    const Plant& plant_;
    Seconds reachedAt_{};
    /// A press that the planted fault keeps from the level, where the finger is.
    std::optional<Vec2> unheard_;
    bool released_ = false;
    /// A coating picture as last seen.
    struct Seen {
        std::string name;
        Vec2 middle;
        int opacity;
        int look;
    };
    mutable std::vector<Seen> seen_;
    /// Counts the times that progress is looked for.
    mutable int looks_ = 0;
    /// A picture, its stencil as last drawn on, and where it stands.
    using ShowingKey = std::tuple<std::string, const Mask*, std::uint64_t, long, long>;
    mutable std::map<ShowingKey, int> showing_;
    Game game_;
};

/// Whether all around `point`, 4 units off, `shows` too: it is not at the edge of what is drawn.
template <class Shows>
bool isInterior(Vec2 point, Shows shows) {
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        if (!shows(point + Vec2{std::cos(angle) * kEdge, std::sin(angle) * kEdge})) return false;
    }
    return true;
}

std::vector<Sample> samplesOf(Session& session) {
    const Frame frame = session.look();
    std::vector<Sample> samples;
    onGrid(kPlayArea, kGrid, kGrid / 2, [&](Vec2 point) {
        if (!session.isDirtAt(frame, point)) return;
        const Shown* dirt = session.dirtAt(frame, point);
        const bool interior = isInterior(point, [&](Vec2 near) { return session.isDirtAt(frame, near); });
        samples.push_back({dirt->name, dirt->fromScreen(point), dirt->middle(), point, interior});
    });
    // Spread, so that dirt that fades as a whole is judged all over before it is gone.
    std::shuffle(samples.begin(), samples.end(), std::mt19937(15));
    return samples;
}

class Judge {
public:
    Judge(const LevelChores& level, const Chore& chore, Options options)
        : level_(level),
          chore_(chore),
          options_(std::move(options)),
          pixels_(test::builtAssets()),
          targets_(test::builtAssets()) {
        row_.level = std::to_string(level.number) + " " + level.name;
        row_.chore = chore.name;
    }

    Row run() {
        const bool marked = std::any_of(
            chore_.dirt.begin(), chore_.dirt.end(),
            [&](const std::string& picture) { return !targets_.of(picture, chore_.part).empty(); });
        if (!chore_.part.empty() && !marked) {
            row_.deadDirt = {false, "no picture of its dirt marks the part " + chore_.part};
            return row_;
        }
        auto first = fresh();
        if (!first) {
            row_.deadDirt = {false, "the level never comes to this chore"};
            return row_;
        }
        if (chore_.pointed) {
            pointed_ = first->pointedAt();
            if (!pointed_) {
                row_.deadDirt = {false, "no hand shows which of the things drawn alike is meant"};
                return row_;
            }
        }
        // Twice, a little apart, so that dirt that blinks, as a drop between two drips, is sampled too.
        samples_ = samplesOf(*first);
        first->wait(0.3s);
        for (Sample& later : samplesOf(*first)) {
            const bool known = std::any_of(samples_.begin(), samples_.end(),
                                           [&](const Sample& sample) { return sample.point == later.point; });
            if (!known) samples_.push_back(later);
        }
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            if (static_cast<int>(i) % options_.share != 0)
                samples_[i].state = Sample::State::Live;  // not judged
        }
        // The piece is taken either way, as its place may show only while it is held.
        const bool looksCarried = isCarried(*first);
        carried_ = chore_.carried || looksCarried;
        // Where a piece goes may come in after the chore starts, or show only once a piece is held (as the
        // piece is taken by isCarried): it is looked for while the child would look for it.
        for (const Seconds end = first->now() + kCueWithin;
             carried_ && samples_.empty() && first->now() < end;) {
            first->wait(0.2s);
            samples_ = samplesOf(*first);
        }
        row_.samples = static_cast<int>(samples_.size());
        first.reset();  // one engine at a time
        if (!startAtChore()) {
            row_.deadDirt = {false, "the level never comes to this chore"};
            return row_;
        }
        followHints();
        if (carried_) {
            // The target is what must show; the piece is not rubbed, and no part of it is idle.
            judgeCarried();
            row_.falseReach = {true, "- (carried whole)"};
            if (samples_.empty()) {
                row_.unseen = {false, "the target it goes to does not show"};
            } else {
                finishOnce();
            }
        } else if (chore_.once) {
            judgeOnce();
            finishOnce();
        } else {
            judgeRubbing();
        }
        if (chore_.tool.empty()) {
            // A tap holds nothing: no part of a tool to keep off, nothing to take, nothing to let go.
            row_.falseReach = {true, "- (a tap)"};
            row_.pickUp = {true, "- (a tap)"};
            row_.lostTouches = {true, "- (a tap)"};
        } else {
            judgePickUp();
            if (!carried_) falseReach();
            lostTouches();
        }
        summariseDeadDirt();
        return row_;
    }

private:
    /// The finding of a check that cannot be judged: it passes only with the chore's reason, shown.
    Verdict cannotJudge(Check check, const std::string& what) const {
        for (const Reason& reason : chore_.reasons) {
            if (reason.check == check) return {true, "- (" + reason.why + ")"};
        }
        return {false, "cannot be judged: " + what};
    }

    enum class Outcome : char { Unjudged = 'u', Live = 'l', Dead = 'd', Hidden = 'h' };

    /// Every visible sample of what is pressed to take a tool or a piece (or of a chest that hands them out)
    /// takes it: pressed there, on a copy of the level at the chore, a tool or piece follows the finger.
    void judgePickUp() {
        inCopy("", [this](Session& session) {
            judgePickUp(session);
            return std::string();
        });
    }

    void judgePickUp(Session& session) {
        // A child presses what looks ready, without waiting for the hand: once nothing of the chore moves.
        session.awaitRest(kRestWithin);
        std::vector<Vec2> points;
        const Frame frame = session.look();
        // A piece that lies where it goes is done, and not to be taken again.
        const auto shows = [&](Vec2 point) {
            const Shown* piece = session.showsAt(frame, chore_.take, point);
            return piece != nullptr && !(carried_ && session.liesInPlace(frame, *piece));
        };
        onGrid(kPlayArea, kGrid, kGrid / 2, [&](Vec2 point) {
            if (shows(point)) points.push_back(point);
        });
        int judged = 0;
        int dead = 0;
        int deadAtEdge = 0;
        std::string deadAt;
        for (std::size_t i = 0; i < points.size(); i += static_cast<std::size_t>(options_.share)) {
            const std::string told = onCopy(session, [&](Session& copy) {
                const std::vector<Vec2> lay = copy.piecesAtRest();
                copy.down(points[i]);
                copy.move(points[i] + Vec2{0.5, 0.5});
                if (copy.following()) return std::string("1");
                // A piece that is carried above the finger may come over its own place with the first moves
                // and go in there at once, as a spoon taken right under its jar: it was taken, and it does
                // not come back to where it lay.
                if (!carried_) return std::string("0");
                copy.up();
                copy.wait(kSettle);
                return std::string(copy.allBack(lay) ? "0" : "1");
            });
            if (told.empty()) continue;
            ++judged;
            if (told == "1") continue;
            // As for dirt, a press within 4 units of the picture's edge is let off.
            if (!isInterior(points[i], shows)) {
                ++deadAtEdge;
            } else if (++dead <= 4) {
                deadAt += " " + at(points[i]);
            }
        }
        const std::string counted = " (" + std::to_string(judged) + "/" + std::to_string(points.size()) +
                                    ", " + std::to_string(deadAtEdge) + " dead at the edge)";
        if (points.empty()) {
            row_.pickUp = {false, "nothing to take shows"};
        } else if (dead > 0) {
            row_.pickUp = {false, std::to_string(dead) + " take nothing, at" + deadAt + counted};
        } else {
            row_.pickUp = {judged > 0, "ok" + counted};
        }
    }

    /// Every visible sample of a carried piece's target takes the piece: on copies of the level at the
    /// chore, the piece is taken where it is drawn and let go once with its drawn middle over the sample and
    /// once with the finger there. Taken means that it does not come back to where it lay.
    void judgeCarried() {
        inCopy("", [this](Session& session) {
            judgeCarried(session);
            return std::string();
        });
    }

    void judgeCarried(Session& session) {
        session.awaitHint(kCueWithin);
        for (Sample* sample : unjudged()) {
            std::string told;
            for (const bool byFinger : {false, true}) {
                const std::string each = onCopy(session, [&](Session& copy) {
                    return std::string(1, static_cast<char>(letGoOver(copy, *sample, byFinger)));
                });
                if (each.size() != 1) continue;
                if (told.empty() || each != std::string(1, static_cast<char>(Outcome::Live))) told = each;
            }
            if (told.size() != 1) continue;
            const auto outcome = static_cast<Outcome>(told.front());
            if (outcome == Outcome::Live || outcome == Outcome::Dead) {
                record(*sample, outcome == Outcome::Live);
            } else if (outcome == Outcome::Hidden) {
                sample->state = Sample::State::Hidden;
            }
        }
    }

    /// Takes a piece on `copy` and lets it go with its drawn middle, or the finger, over a sample of the
    /// target. Hidden where that would take the finger off the screen, or the target does not show there.
    Outcome letGoOver(Session& copy, Sample& sample, bool byFinger) {
        const std::vector<Vec2> lay = copy.piecesAtRest();
        const Frame frame = copy.look();
        const Shown* piece = nullptr;
        if (chore_.ownPlaces) {
            // A place whose piece does not show yet, as one handed out after another, is not tried here.
            const auto place = std::find(chore_.dirt.begin(), chore_.dirt.end(), sample.picture);
            const auto index = static_cast<std::size_t>(place - chore_.dirt.begin());
            const std::vector<const Shown*> own = index < chore_.take.size()
                                                      ? copy.visible(frame, {chore_.take[index]})
                                                      : std::vector<const Shown*>{};
            if (own.empty()) return Outcome::Hidden;
            piece = own.back();
        } else if (const std::optional<Vec2> tip = copy.fingertip(frame, true)) {
            // The piece that the hand shows, if it shows one.
            double nearest = 80;
            for (const Shown* each : copy.visible(frame, chore_.take)) {
                const double away = (each->box().centre() - *tip).length();
                if (away < nearest) {
                    nearest = away;
                    piece = each;
                }
            }
        }
        if (piece == nullptr) {
            const std::vector<const Shown*> all = copy.visible(frame, chore_.take);
            if (!all.empty()) piece = all.back();
        }
        if (piece == nullptr) return Outcome::Unjudged;
        const std::optional<Vec2> press = copy.drawnMiddle(*piece);
        if (!press) return Outcome::Unjudged;
        copy.down(*press);
        copy.move(*press + Vec2{0.5, 0.5});
        const std::optional<Session::Held> held = copy.following();
        if (!held) return Outcome::Unjudged;
        // Where the target shows now that a piece is held, as one that slides in then.
        const std::optional<Vec2> point = copy.locate(sample);
        if (!point) return Outcome::Hidden;
        Vec2 grip{};
        if (!byFinger) {
            const Frame now = copy.look();
            const Shown* drawn = nullptr;
            for (const Shown* each : now.all({held->name})) {
                if (drawn == nullptr || (each->middle() - copy.finger() - held->fromFinger).length() <
                                            (drawn->middle() - copy.finger() - held->fromFinger).length())
                    drawn = each;
            }
            const std::optional<Vec2> middle = drawn == nullptr ? std::nullopt : copy.drawnMiddle(*drawn);
            if (!middle) return Outcome::Unjudged;
            grip = *middle - copy.finger();
        }
        const Vec2 wanted = *point - grip;
        if (!kReach.contains(wanted)) return Outcome::Hidden;
        copy.dragTo(wanted);
        for (int i = 0; i < 5; ++i) copy.step();
        copy.up();
        copy.wait(kSettle);
        return copy.allBack(lay) ? Outcome::Dead : Outcome::Live;
    }

    /// A `once` chore whose piece, once taken, has no working-end mark or one over the whole picture.
    bool isCarried(Session& session) {
        if (!chore_.once || chore_.tool.empty()) return false;
        const Frame start = session.look();
        const Shown* piece = start.front(chore_.take);
        if (piece == nullptr) return false;
        session.down(piece->box().overlap(kReach).centre());
        session.move(session.finger() + Vec2{0.5, 0.5});
        const Frame frame = session.look();
        const Shown* held = frame.front(chore_.tool);
        if (held == nullptr) return false;
        const std::optional<Mark>& mark = held->picture->mark;
        const Rect whole = Rect::of(held->picture->size);
        return !mark ||
               (mark->shape == Mark::Shape::Box && mark->bounds.overlap(whole).width() >= whole.width() - 1 &&
                mark->bounds.overlap(whole).height() >= whole.height() - 1);
    }

    /// A new level at the chore, played there from the level's start.
    std::unique_ptr<Session> fresh() {
        auto session = std::make_unique<Session>(level_, chore_, pixels_, targets_, options_.plant);
        if (!session->start()) return nullptr;
        return session;
    }

    /// Plays the level to the chore once, to be copied for each session of the chore (see inCopy). With
    /// `--trace`, what brought it there is kept, to begin each script.
    bool startAtChore() {
        start_ = std::make_unique<Session>(level_, chore_, pixels_, targets_, options_.plant);
        if (!options_.trace.empty()) start_->game().traceTo(&startScript_);
        if (!start_->start()) return false;
        // The pictures it shows are read once, not again in every copy.
        for (const Shown& shown : start_->look().items) pixels_.sheet(shown.name);
        return true;
    }

    /// Runs `phase` on a fresh level at the chore: a copy of the process, and so of the level played there
    /// once, which then tells this one all that it found (the row, the samples, the bars seen) and what
    /// `phase` returned. Empty if the copy told nothing, as one that crashed: what it was to judge stays
    /// unjudged, and fails. With `--trace`, the first session of each kind writes its script.
    template <class Phase>
    std::optional<std::string> inCopy(const std::string& kind, Phase phase) {
        const bool traced = !options_.trace.empty() && !kind.empty() && traced_.insert(kind).second;
        const std::string told = onCopy(*start_, [&](Session& session) {
            session.setCarried(carried_);
            session.setPointed(pointed_);
            std::ofstream script;
            session.game().traceTo(nullptr);
            if (traced) {
                script.open(options_.trace + "." + kind);
                script << startScript_.str();
                session.game().traceTo(&script);
            }
            const std::string result = phase(session);
            session.game().traceTo(nullptr);
            return "+" + saved() + result;
        });
        if (told.empty() || told.front() != '+') return std::nullopt;
        std::istringstream in(told.substr(1));
        if (!restore(in)) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    /// What a copy has found, for inCopy.
    std::string saved() const {
        std::ostringstream out;
        const auto text = [&out](const std::string& words) { out << words.size() << ' ' << words; };
        out << row_.samples << ' ' << row_.judged << ' ' << row_.dead << ' ' << row_.deadAtEdge << ' ';
        for (const Verdict* verdict : row_.verdicts()) {
            out << verdict->ok << ' ';
            text(verdict->text);
        }
        out << samples_.size();
        for (const Sample& sample : samples_)
            out << ' ' << static_cast<int>(sample.state) << ' ' << sample.deferred;
        out << ' ';
        text(deadAt_);
        out << ' ' << knownBars().size();
        for (const std::string& bar : knownBars()) {
            out << ' ';
            text(bar);
        }
        out << ' ';
        return out.str();
    }

    bool restore(std::istream& in) {
        const auto text = [&in](std::string& words) {
            std::size_t size = 0;
            if (!(in >> size) || in.get() != ' ') return false;
            words.resize(size);
            return static_cast<bool>(in.read(words.data(), static_cast<std::streamsize>(size)));
        };
        Row row = row_;
        in >> row.samples >> row.judged >> row.dead >> row.deadAtEdge;
        for (const Check check : {Check::DeadDirt, Check::FalseReach, Check::Hint, Check::Unseen, Check::Cue,
                                  Check::PickUp, Check::LostTouches}) {
            Verdict& verdict = row.cell(check);
            if (!(in >> verdict.ok) || !text(verdict.text)) return false;
        }
        std::size_t count = 0;
        if (!(in >> count) || count != samples_.size()) return false;
        std::vector<std::pair<int, int>> states(count);
        for (auto& [state, deferred] : states) in >> state >> deferred;
        std::string deadAt;
        if (!in || !text(deadAt) || !(in >> count)) return false;
        std::set<std::string> bars;
        for (std::size_t i = 0; i < count; ++i) {
            std::string bar;
            if (!text(bar)) return false;
            bars.insert(bar);
        }
        if (in.get() != ' ') return false;
        row_ = row;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            samples_[i].state = static_cast<Sample::State>(states[i].first);
            samples_[i].deferred = states[i].second;
        }
        deadAt_ = deadAt;
        knownBars().insert(bars.begin(), bars.end());
        return true;
    }

    std::vector<Sample*> unjudged() {
        std::vector<Sample*> left;
        for (Sample& sample : samples_) {
            if (sample.state == Sample::State::Unjudged) left.push_back(&sample);
        }
        return left;
    }

    void record(Sample& sample, bool live) {
        sample.state = live ? Sample::State::Live : Sample::State::Dead;
        ++row_.judged;
        if (live) return;
        if (!sample.interior) {
            ++row_.deadAtEdge;
            return;
        }
        ++row_.dead;
        if (row_.dead <= 4) deadAt_ += (deadAt_.empty() ? "" : " ") + at(sample.point);
    }

    enum class Rubbed { Live, Dead, Lost };

    /// Puts the working end on a sample and wiggles it there.
    static Rubbed tryRubbing(Session& session, Vec2 point) {
        const Marks before = session.marks();
        bool went = false;
        switch (session.bringEndTo(point, &before, &went)) {
            case Session::Reach::OffScreen: return Rubbed::Dead;
            case Session::Reach::Lost: return Rubbed::Lost;
            case Session::Reach::There:
            case Session::Reach::HeldBack: break;
        }
        const bool live = went || session.wiggle(before, kSampleMoves, kSampleWiggle);
        if (live) return Rubbed::Live;
        return session.workingEnd(session.look()) ? Rubbed::Dead : Rubbed::Lost;
    }

    void judgeRubbing() {
        // Each run on a fresh level, as long as each judges something; what is left once the first run has
        // judged its samples is rubbed there, to see whether the chore then ends.
        for (int runs = 0; runs < kMaxRuns && !unjudged().empty(); ++runs) {
            const std::optional<std::string> judged = inCopy("dirt", [this, runs](Session& session) {
                session.awaitHint(kCueWithin);
                if (!session.take(std::nullopt)) {
                    row_.deadDirt = {false, "the tool cannot be taken"};
                    return std::string("none");
                }
                // The bar that slides in with the tool is let arrive, as a child sees it a moment later.
                session.wait(kBarArrives);
                bool judgedAny = false;
                // Whether the chore has gone on in this session: from then on, a sample may show nothing more
                // only because its spot is done already (wetted, brushed), so it is dead only on a fresh
                // level.
                bool wentOn = false;
                int retakes = 0;
                std::vector<Sample*> left = unjudged();
                std::stable_sort(left.begin(), left.end(),
                                 [](const Sample* a, const Sample* b) { return a->deferred > b->deferred; });
                for (Sample* sample : left) {
                    if (session.isOver(session.look())) break;
                    const std::optional<Vec2> point = session.locate(*sample);
                    if (!point) {
                        // Wiped off through the stencil by the stroke over a neighbour, which made the chore
                        // go on, as a stroke over it would have: it is live. Else it went with its neighbour
                        // before its turn, as dirt that fades as a whole, and goes first next time.
                        if (wentOn && session.isWipedAt(*sample)) {
                            record(*sample, true);
                        } else if (wentOn) {
                            ++sample->deferred;
                        }
                        continue;
                    }
                    const Rubbed rubbed = tryRubbing(session, *point);
                    if (rubbed == Rubbed::Lost) {
                        // The tool has gone home, as some do after each clean spot: the child takes it again.
                        session.up();
                        session.wait(kSettle);
                        if (session.isOver(session.look()) || ++retakes > kMaxRounds ||
                            !session.take(std::nullopt)) {
                            break;
                        }
                        continue;
                    }
                    const bool live = rubbed == Rubbed::Live;
                    if (live) {
                        record(*sample, true);
                        wentOn = true;
                    } else if (!session.locate(*sample)) {
                        // Dirt that went from under it, knocked off or faded by the rubbing before, is judged
                        // later.
                        ++sample->deferred;
                        wentOn = true;
                    } else if (wentOn) {
                        ++sample->deferred;
                    } else {
                        record(*sample, false);
                    }
                    judgedAny = true;
                }
                if (runs == 0) cleanUp(session);
                return std::string(judgedAny ? "some" : "none");
            });
            if (judged != "some") break;
        }
        if (row_.deadDirt.text == Verdict{}.text) judgeOneByOne();
    }

    /// Samples that never came to their turn while their dirt showed, each first on a fresh level, the tool
    /// taken once the hand shows: hidden if its dirt does not show there within 2 s, as dirt that a
    /// picture of the held tool's stage replaces; else live or dead as it works.
    void judgeOneByOne() {
        inCopy("", [this](Session& session) {
            judgeOneByOne(session);
            return std::string();
        });
    }

    void judgeOneByOne(Session& session) {
        session.awaitHint(kCueWithin);
        onCopies(session, unjudged(), [](Session& copy, Sample& sample) {
            if (!copy.take(std::nullopt)) return Outcome::Unjudged;
            copy.wait(kBarArrives);
            // What pulses over it, as a ring, may hide it for a moment.
            const std::optional<Vec2> point = awaitSample(copy, sample);
            if (!point) return Outcome::Hidden;
            switch (tryRubbing(copy, *point)) {
                case Rubbed::Live: return Outcome::Live;
                case Rubbed::Dead: return Outcome::Dead;
                case Rubbed::Lost: break;
            }
            return Outcome::Unjudged;
        });
    }

    /// Runs `attempt` on a copy of the process, and so of the level as `session` stands, and returns what it
    /// told; empty if the copy could not be made or told nothing.
    template <class Attempt>
    static std::string onCopy(Session& session, Attempt attempt) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) return {};
        std::fflush(nullptr);
        const pid_t copy = fork();
        if (copy == 0) {
            close(ends[0]);
            const std::string text = attempt(session);
            const bool told = write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            _exit(told ? 0 : 1);
        }
        close(ends[1]);
        std::string text;
        std::array<char, 4096> chunk{};
        for (ssize_t got = 0; copy > 0 && (got = read(ends[0], chunk.data(), chunk.size())) > 0;) {
            text.append(chunk.data(), static_cast<std::size_t>(got));
        }
        close(ends[0]);
        if (copy > 0) waitpid(copy, nullptr, 0);
        return text;
    }

    /// Tries each sample on its own copy of one level at the chore, made by forking the process there, and
    /// hears back how it went: a fresh level each, without playing the level again for each.
    template <class Attempt>
    void onCopies(Session& session, const std::vector<Sample*>& samples, Attempt attempt) {
        for (Sample* sample : samples) {
            const std::string text = onCopy(session, [&](Session& copy) {
                return std::string(1, static_cast<char>(attempt(copy, *sample)));
            });
            if (text.size() != 1) continue;
            const auto outcome = static_cast<Outcome>(text.front());
            switch (outcome) {
                case Outcome::Live:
                case Outcome::Dead: record(*sample, outcome == Outcome::Live); break;
                case Outcome::Hidden: sample->state = Sample::State::Hidden; break;
                case Outcome::Unjudged: break;
            }
        }
    }

    /// Rubs all that still shows, as a child would, and then sees whether the level lets the chore end.
    void cleanUp(Session& session) {
        int moves = 0;
        int retakes = 0;
        bool rubbed = true;
        // Dirt that has left its samples behind, as a drop that runs down, is looked for afresh a few times.
        int afresh = 3;
        while (rubbed && moves < kCleanUpMoves && !session.isOver(session.look())) {
            rubbed = false;
            std::vector<Sample> showing;
            if (afresh > 0) {
                --afresh;
                showing = samplesOf(session);
            }
            std::vector<Sample*> all;
            for (Sample& sample : samples_) all.push_back(&sample);
            for (Sample& sample : showing) all.push_back(&sample);
            for (Sample* each : all) {
                Sample& sample = *each;
                if (sample.state == Sample::State::Dead) continue;
                const std::optional<Vec2> point = session.locate(sample);
                if (!point) continue;
                if (session.isOver(session.look())) break;
                if (tryRubbing(session, *point) == Rubbed::Lost) {
                    // The tool has gone home, as some do after each clean spot: the child takes it again.
                    session.up();
                    session.wait(1.5s);
                    rubbed = ++retakes <= kMaxRounds && session.take(std::nullopt);
                    break;
                }
                moves += kSampleMoves;
                rubbed = true;
            }
            // Dirt hidden a moment, as a drop in its drip, is waited for before all that shows is called
            // clean.
            if (!rubbed && !session.isOver(session.look())) rubbed = awaitAny(session);
        }
        if (session.isOver(session.look())) {
            row_.unseen = {true, "ok"};
            return;
        }
        if (row_.dead > 0) {
            row_.unseen = {true, "- (dead dirt)"};
            return;
        }
        if (moves >= kCleanUpMoves) {
            row_.unseen = {false,
                           "not over after rubbing all that shows for " + std::to_string(moves) + " moves"};
            return;
        }
        session.up();
        session.wait(kCueWithin);
        const Frame frame = session.look();
        if (session.isOver(frame)) {
            row_.unseen = {true, "ok"};
            return;
        }
        std::string left;
        for (const Shown& shown : frame.items) {
            if (contains(chore_.dirt, shown.name)) {
                left += " " + shown.name + "@" + std::to_string(shown.opacity) + at(shown.box().centre());
            }
        }
        row_.unseen = {false, "waits when all that shows is clean; still drawn:" +
                                  (left.empty() ? std::string(" nothing") : left)};
    }

    /// Whether any sample not found dead shows again within 2 s.
    bool awaitAny(Session& session) {
        for (int i = 0; i < kShowsWithin; ++i) {
            session.step();
            for (Sample& sample : samples_) {
                if (sample.state != Sample::State::Dead && session.locate(sample)) return true;
            }
        }
        return false;
    }

    /// Where a sample shows within 2 s, as dirt drawn frame by frame (a fly that flaps) shows again.
    static std::optional<Vec2> awaitSample(Session& session, Sample& sample) {
        std::optional<Vec2> point = session.locate(sample);
        for (int i = 0; i < kShowsWithin && !point; ++i) {
            session.step();
            point = session.locate(sample);
        }
        return point;
    }

    /// Brings the working end onto a sample that may move, as a fly, following it a few times.
    static bool chase(Session& session, Sample& sample, Vec2 point) {
        for (int tries = 0; tries < 4; ++tries) {
            const Session::Reach reach = session.bringEndTo(point);
            if (reach == Session::Reach::HeldBack) return true;
            if (reach != Session::Reach::There) return false;
            const std::optional<Vec2> now = session.locate(sample);
            if (!now || (*now - point).length() < 2) return true;
            point = *now;
        }
        return true;
    }

    /// A tap, or a tool carried home: each sample on a fresh level. A sample whose dirt does not show within
    /// 2 s there is hidden.
    void judgeOnce() {
        inCopy("", [this](Session& session) {
            judgeOnce(session);
            return std::string();
        });
    }

    void judgeOnce(Session& session) {
        session.awaitHint(kCueWithin);
        onCopies(session, unjudged(), [this](Session& copy, Sample& sample) {
            if (!chore_.tool.empty() && !copy.take(std::nullopt)) return Outcome::Unjudged;
            const std::optional<Vec2> point = awaitSample(copy, sample);
            if (!point) return Outcome::Hidden;
            const Marks before = copy.marks();
            bool live = false;
            if (chore_.tool.empty()) {
                copy.down(*point);
                copy.up();
            } else {
                live = chase(copy, sample, *point) && copy.wiggle(before, kSampleMoves, kSampleWiggle);
            }
            for (int i = 0; i < kShowsWithin && !live; ++i) {
                copy.step();
                live = Session::advanced(before, copy.marks());
            }
            return live ? Outcome::Live : Outcome::Dead;
        });
    }

    /// Does every piece that shows where it is drawn, as a child would, one after another until the level no
    /// longer waits for the chore: a piece carried to the middle of its target, a thing tapped, a tool put on
    /// a spot. The finger then lifts, and the chore must be over within 3 s: it waits on nothing unseen.
    void finishOnce() {
        inCopy("finish", [this](Session& session) {
            finishOnce(session);
            return std::string();
        });
    }

    void finishOnce(Session& session) {
        // As the other checks, from when the hand first shows.
        session.awaitHint(kCueWithin);
        const std::vector<std::string>& shown = carried_ ? chore_.take : chore_.dirt;
        const int pieces = piecesOf(session);
        // What has been tried since the chore last went on: a piece that did nothing may work once another
        // is done, and is tried again then.
        std::vector<std::pair<std::string, Vec2>> tried;
        int done = 0;
        bool over = false;
        for (int acts = 0; acts < kMaxRounds && !over; ++acts) {
            // What the last piece set going is let come to rest, as a child waits while it moves.
            if (acts > 0) session.awaitRest(kRestWithin);
            // Where each piece goes, of things drawn alike, the hand shows anew.
            if (chore_.pointed && acts > 0) session.pointedAt();
            const Frame frame = session.look();
            const Shown* next = nullptr;
            for (const Shown* piece : session.visible(frame, shown)) {
                const bool before = std::any_of(tried.begin(), tried.end(), [&](const auto& each) {
                    return each.first == piece->name && (each.second - piece->middle()).length() < 8;
                });
                if (!before) next = piece;
            }
            if (next == nullptr) break;
            const std::pair<std::string, Vec2> piece{next->name, next->middle()};
            tried.push_back(piece);
            const std::optional<Vec2> point = session.seenMiddle(frame, *next, shown);
            if (!point) continue;
            const bool went = doPiece(session, *point);
            session.wait(kSettle);
            if (went) {
                ++done;
                tried = {piece};
            }
            over = (went && pieces == 1) || !choreGoesOn(session);
        }
        if (!over) {
            session.up();
            session.awaitRest(kRestWithin);
            session.wait(kCueWithin);
            over = session.isOver(session.look()) || !choreGoesOn(session);
        }
        if (over) {
            row_.unseen = {true, "ok, " + std::to_string(done) + " done"};
            return;
        }
        if (row_.dead > 0) {
            row_.unseen = {true, "- (dead dirt)"};
            return;
        }
        std::string left;
        const Frame frame = session.look();
        for (const Shown* shown : session.visible(frame, shown))
            left += " " + shown->name + "@" + std::to_string(shown->opacity) + at(shown->box().centre());
        row_.unseen = {false, "waits when each piece that shows is done; still drawn:" +
                                  (left.empty() ? std::string(" nothing") : left)};
    }

    /// Does one piece drawn at `point`: carries it to the middle of its target, taps it, or puts the tool's
    /// working end on it and wiggles there. Whether the chore went on, then or within 2 s.
    bool doPiece(Session& session, Vec2 point) {
        const Marks before = session.marks();
        if (carried_) {
            const Frame lying = session.look();
            session.down(point);
            session.move(point + Vec2{0.5, 0.5});
            if (const std::optional<Vec2> middle = session.targetMiddle(lying, point))
                session.dragTo(*middle);
            for (int i = 0; i < 5; ++i) session.step();
        } else if (chore_.tool.empty()) {
            session.down(point);
        } else {
            if (!session.isDown() && !session.take(std::nullopt)) return false;
            // What moves off meanwhile, as a fly, is followed a few times.
            for (int tries = 0; tries < 4; ++tries) {
                session.bringEndTo(point);
                if (session.wiggle(before, kSampleMoves, kSampleWiggle)) break;
                const Frame frame = session.look();
                const Shown* moved = nullptr;
                for (const Shown* each : session.visible(frame, chore_.dirt)) {
                    if ((each->middle() - point).length() < kSameThing &&
                        (moved == nullptr ||
                         (each->middle() - point).length() < (moved->middle() - point).length()))
                        moved = each;
                }
                const std::optional<Vec2> now =
                    moved == nullptr ? std::nullopt : session.seenMiddle(frame, *moved, chore_.dirt);
                if (!now || (*now - point).length() < 2) break;
                point = *now;
            }
        }
        session.up();
        bool went = Session::advanced(before, session.marks());
        for (int i = 0; i < kShowsWithin && !went; ++i) {
            session.step();
            went = Session::advanced(before, session.marks());
        }
        return went;
    }

    void summariseDeadDirt() {
        if (row_.deadDirt.text != Verdict{}.text) return;  // found already
        const int interior =
            static_cast<int>(std::count_if(samples_.begin(), samples_.end(), [](const Sample& s) {
                return s.interior && s.state != Sample::State::Unjudged && s.state != Sample::State::Hidden;
            }));
        std::ostringstream text;
        text.precision(1);
        text << std::fixed << (interior == 0 ? 0.0 : 100.0 * row_.dead / interior) << " %";
        const int left = static_cast<int>(unjudged().size());
        if (left > 0) text << " (" << left << " unjudged)";
        const auto hidden = std::count_if(samples_.begin(), samples_.end(),
                                          [](const Sample& s) { return s.state == Sample::State::Hidden; });
        if (hidden > 0) text << " (" << hidden << " hidden once the tool is taken)";
        if (!deadAt_.empty()) text << " at " << deadAt_;
        row_.deadDirt = {row_.dead == 0 && row_.judged > 0 && left == 0, text.str()};
        if (row_.samples == 0) row_.deadDirt = {false, "no dirt shows"};
    }

    /// The pieces of a `once` chore that a child sees to do when it starts: the carried pieces, or the dirt
    /// (the things to tap, the spots a tool is put on once). At least one.
    int piecesOf(Session& session) {
        const Frame frame = session.look();
        return std::max<int>(
            1, static_cast<int>(session.visible(frame, carried_ ? chore_.take : chore_.dirt).size()));
    }

    /// Whether the level still waits for the chore 5 s later, on a copy of it left alone: after a piece of a
    /// `once` chore is done, whether more of the chore is left, once what that piece set going has ended.
    /// This only tells the rounds of one chore from the next; what the child sees is judged by sight.
    bool choreGoesOn(Session& session) {
        return onCopy(session, [this](Session& copy) {
                   copy.wait(5s);
                   return std::string(chore_.reached(copy.game()) ? "1" : "0");
               }) == "1";
    }

    /// Follows the hand, round after round, until the chore is over: a cue within 3 s of every wait, and the
    /// chore going on where the hand ends. A `once` chore is over when the level no longer waits for it once
    /// a piece is done, and may take at most two rounds for each piece that showed at its start.
    void followHints() {
        inCopy("hint", [this](Session& session) {
            followHints(session);
            return std::string();
        });
    }

    void followHints(Session& session) {
        const int pieces = chore_.once ? piecesOf(session) : 0;
        const int allowed = chore_.once ? 2 * pieces : kMaxRounds;
        bool ended = false;
        const auto isOver = [&] { return ended || session.isOver(session.look()); };
        int rounds = 0;
        bool handLed = false;
        std::optional<Verdict> fault;
        std::string cueMissing;
        for (; rounds < allowed && !fault && !isOver(); ++rounds) {
            const Seconds waitStart = session.now();
            if (!session.awaitCue(kCueWithin) && cueMissing.empty()) {
                cueMissing =
                    "none within 3 s" + (rounds == 0 ? std::string(" of the start")
                                                     : " of the release in round " + std::to_string(rounds));
            }
            if (isOver()) break;
            const std::string round = "round " + std::to_string(rounds + 1);
            const std::optional<Vec2> start =
                session.awaitHint(kCueWithin * 2 - (session.now() - waitStart), true);
            if (!start) {
                if (isOver()) break;
                fault = Verdict{false, "no hand in " + round +
                                           (chore_.once ? " of " + std::to_string(allowed) + " for " +
                                                              std::to_string(pieces) + " pieces"
                                                        : std::string())};
                break;
            }
            const std::vector<Vec2> path = session.tracePath();
            if (path.empty()) {
                fault = Verdict{false, "the hand does not stay in " + round};
                break;
            }
            // A child who was shown the way by a hand looks for it again: rings or arrows alone, which only
            // mark a place, do not say that the tool is to be taken once more.
            if (handLed && session.pointedOnly()) {
                fault = Verdict{false, "no hand in " + round + ", only a ring or an arrow at " +
                                           at(path.front()) + ", after a hand led the way"};
                break;
            }
            handLed = handLed || !session.pointedOnly();
            if (followOnce(session, path)) {
                // A chore of one piece is over with it; of several, the level tells whether any is left.
                ended = chore_.once && (pieces == 1 || !choreGoesOn(session));
            } else {
                fault = Verdict{false, round + ": nothing goes on within 15 units of the end " +
                                           at(path.back()) + " of the hand from " + at(path.front())};
            }
        }
        if (fault) {
            row_.hint = *fault;
        } else if (!isOver()) {
            row_.hint = {false, "not over after " + std::to_string(rounds) + " rounds" +
                                    (chore_.once ? " for " + std::to_string(pieces) +
                                                       (pieces == 1 ? " piece" : " pieces")
                                                 : std::string())};
        } else {
            row_.hint = {true, "ok, " + std::to_string(rounds) + (rounds == 1 ? " round" : " rounds")};
        }
        row_.cue = cueMissing.empty() ? Verdict{true, "ok"} : Verdict{false, cueMissing};
    }

    /// Follows one hand. A carried piece has gone in only if it does not come back to where it lay: what
    /// shows while it is held, as a piece lifted off its place, is not enough.
    bool followOnce(Session& session, const std::vector<Vec2>& path) {
        if (!carried_) return followPath(session, path);
        const std::vector<Vec2> lay = session.piecesAtRest();
        carryAlong(session, path);
        session.wait(kSettle);
        return !session.allBack(lay);
    }

    /// A hand that leads from the piece to its place is followed. An arrow or a ring (or a hand tapping) on a
    /// piece says which to take: it is taken there, and the hand that then shows where it goes is followed,
    /// or, where none shows, it is brought to the middle of its target as drawn.
    void carryAlong(Session& session, const std::vector<Vec2>& path) {
        if (path.size() > 1) {
            followPath(session, path);
            return;
        }
        const std::optional<Vec2> piece = session.pieceAt(path.front());
        if (!piece) return;
        const Frame lying = session.look();
        session.down(*piece);
        session.move(*piece + Vec2{0.5, 0.5});
        std::vector<Vec2> way;
        if (session.awaitHint(kCueWithin)) {
            way = session.tracePath(false);
        } else if (const std::optional<Vec2> middle = session.targetMiddle(lying, *piece)) {
            way = {*middle};
        }
        for (const Vec2 point : way) session.dragTo(point);
        if (!way.empty()) wiggleAndLift(session, way.back(), session.marks(), false);
        session.up();
    }

    bool followPath(Session& session, const std::vector<Vec2>& path) {
        if (path.size() == 1 && !chore_.tool.empty()) return bringToPoint(session, path.front());
        Marks before = session.marks();
        if (path.size() == 1 && chore_.tool.empty()) {
            session.down(path.front());
            session.up();
            for (int i = 0; i < 90; ++i) {
                session.step();
                if (Session::advanced(before, session.marks())) return true;
            }
            return false;
        }
        const Frame atStart = session.look();
        session.down(path.front());
        // Only what goes on with the finger within 15 units of the hand's end counts, where the path passes
        // it too: the hand must end where the work is. It is looked at move by move, as a chore that ends
        // there soon takes its bar away and its dirt is no longer drawn.
        bool went = false;
        bool wentOnTheWay = false;
        for (const Vec2 point : path) {
            const Marks last = session.marks();
            session.move(point);
            const bool advanced = Session::advanced(last, session.marks());
            wentOnTheWay = wentOnTheWay || advanced;
            if ((point - path.back()).length() <= kHintWiggle && advanced) went = true;
        }
        // A wide working end may clean what the hand leads to before the finger gets there: the child saw it
        // go as the hand passed, and there is nothing left to do where the hand ends.
        if (!went && wentOnTheWay) {
            if (const std::optional<PlacedMark> end = session.workingEnd(session.look())) {
                const Frame now = session.look();
                const std::optional<Vec2> worked = worksAt(session, atStart, end->centre());
                went = worked && !dirtWithin(session, now, *worked);
            }
        }
        if (wiggleAndLift(session, path.back(), session.marks(), went)) return true;
        // The last of it may go on the way, as the hand passes over it: the child saw the chore end there.
        return wentOnTheWay && !chore_.once && !choreGoesOn(session);
    }

    /// Where the tool works on dirt with its working end at `end`, if dirt shows within 15 units of it:
    /// there, or for a tool that pours, where its liquid lands, on the first dirt within 15 units under its
    /// spout.
    std::optional<Vec2> worksAt(Session& session, const Frame& frame, Vec2 end) const {
        if (!chore_.pours) return dirtWithin(session, frame, end) ? std::optional<Vec2>(end) : std::nullopt;
        constexpr double kStep = 3;
        const int across = static_cast<int>(kHintWiggle / kStep);
        for (int down = 0; end.y - down * kStep >= kScreen.bottom; ++down) {
            const double y = end.y - down * kStep;
            for (int column = -across; column <= across; ++column) {
                if (session.isDirtAt(frame, {end.x + column * kStep, y})) return Vec2{end.x, y};
            }
        }
        return std::nullopt;
    }

    /// Whether dirt of the chore shows within 15 units of `middle`.
    static bool dirtWithin(Session& session, const Frame& frame, Vec2 middle) {
        constexpr int kSteps = 5;  // of 3 units each way
        for (int column = -kSteps; column <= kSteps; ++column) {
            for (int row = -kSteps; row <= kSteps; ++row) {
                const Vec2 off =
                    Vec2{static_cast<double>(column), static_cast<double>(row)} * (kHintWiggle / kSteps);
                if (off.length() <= kHintWiggle && session.isDirtAt(frame, middle + off)) return true;
            }
        }
        return false;
    }

    /// Wiggles within 15 units of `middle` and lifts: true if the chore has gone on since `before`, or
    /// `went`.
    bool wiggleAndLift(Session& session, Vec2 middle, const Marks& before, bool went) {
        for (int i = 0; i < kHintMoves && !(went && chore_.once && !carried_); ++i) {
            const double angle = i * 2.399963;
            const double radius = kHintWiggle * (1 + i % 3) / 3;
            session.move(middle + Vec2{std::cos(angle) * radius, std::sin(angle) * radius});
            went = went || Session::advanced(before, session.marks());
        }
        session.up();
        for (int i = 0; i < kShowsWithin && !went; ++i) {
            session.step();
            went = Session::advanced(before, session.marks());
        }
        return went;
    }

    /// An arrow or a ring shows where the tool goes: it is taken from where it waits, its working end brought
    /// there and wiggled within 15 units.
    bool bringToPoint(Session& session, Vec2 point) {
        const Marks start = session.marks();
        if (!session.take(std::nullopt)) return false;
        if (session.bringEndTo(point) == Session::Reach::OffScreen) return false;
        // Done on the way there is done all the same, as a nail struck at the first touch.
        bool went = Session::advanced(start, session.marks());
        session.wait(0.5s);
        return wiggleAndLift(session, session.finger(), session.marks(), went);
    }

    /// With only a part that does not work over the dirt, nothing may happen.
    void falseReach() {
        inCopy("reach", [this](Session& session) {
            falseReach(session);
            return std::string();
        });
    }

    void falseReach(Session& session) {
        session.awaitHint(kCueWithin);
        if (!session.take(std::nullopt)) {
            row_.falseReach = {false, "the tool cannot be taken"};
            return;
        }
        // What the tool did where it was taken, and the bar that slides in with it, are not what is tried.
        session.wait(0.5s);
        const Frame frame = session.look();
        const Shown* tool = nullptr;
        for (const Shown& shown : frame.items) {
            if (contains(chore_.tool, shown.name) && shown.mark()) tool = &shown;
        }
        if (tool == nullptr) {
            row_.falseReach = {false, "no held tool shows a working end"};
            return;
        }
        std::vector<Vec2> parts = chore_.inert;
        if (parts.empty()) parts = inertParts(*tool);
        if (parts.empty()) {
            row_.falseReach = cannotJudge(Check::FalseReach, "all of the tool works");
            return;
        }
        int tried = 0;
        for (const Vec2 part : parts) {
            for (Sample& sample : samples_) {
                if (!sample.interior) continue;
                const Frame now = session.look();
                const Shown* held = nullptr;
                // Any of its pictures: a tool drawn frame by frame, as a spray that pumps, shows another by
                // now.
                for (const Shown& shown : now.items) {
                    if (contains(chore_.tool, shown.name) && shown.mark()) held = &shown;
                }
                const std::optional<Vec2> point =
                    held == nullptr ? std::nullopt : session.locate(now, sample);
                if (!point) continue;
                const Vec2 wanted = session.finger() + (*point - held->toScreen(part));
                if (!kReach.contains(wanted)) continue;
                // The working end, with the wiggle, must keep off all dirt there. If it meets dirt on the
                // way, what it does there is not what is tried: only what goes on once it is there and all is
                // still counts.
                const PlacedMark end = workingPart(*held, wanted - session.finger());
                if (touchesDirt(session, now, end)) continue;
                // The way there, straight or round a corner, keeps the working end off dirt where it can.
                const Vec2 from = session.finger();
                const auto clearWay = [&](const std::vector<Vec2>& way) {
                    Vec2 last = from;
                    for (std::size_t leg = 0; leg < way.size(); ++leg) {
                        const int steps = Session::stepsTo(last, way[leg]);
                        for (int i = 1; i <= steps; ++i) {
                            if (leg + 1 == way.size() && i == steps) break;  // the place, judged above
                            const Vec2 shift =
                                last + ((way[leg] - last) * (static_cast<double>(i) / steps)) - from;
                            const PlacedMark there = workingPart(*held, shift);
                            if (touchesDirt(session, now, there)) return false;
                        }
                        last = way[leg];
                    }
                    return true;
                };
                std::vector<Vec2> way{wanted};
                bool clear = clearWay(way);
                for (const Vec2 corner : {Vec2{wanted.x, from.y}, Vec2{from.x, wanted.y}}) {
                    if (clear) break;
                    if (!kReach.contains(corner)) continue;
                    way = {corner, wanted};
                    clear = clearWay(way);
                }
                if (!clear) way = {wanted};
                Marks before = session.marks();
                for (const Vec2 to : way) session.move(to);
                if (!clear) {
                    // What it set going on the way, as a leaf knocked off that falls, is let end first.
                    session.wait(kSettle);
                    before = session.marks();
                }
                // A tool held back, as a torch on its hose, does not bring that part over the dirt: it stays
                // put. One that goes off by itself once there, as a bottle to where it pours, was set going
                // by that part.
                const Frame moved = session.look();
                const Shown* after = moved.front(chore_.tool);
                if (after == nullptr) continue;
                const bool goesOff = (after->toScreen(part) - *point).length() > 4;
                if (goesOff && !movesByItself(session, chore_.tool)) continue;
                bool went = Session::advanced(before, session.marks()) ||
                            (!goesOff && session.wiggle(before, kSampleMoves, kSampleWiggle));
                for (int i = 0; i < kShowsWithin && chore_.once && !went; ++i) {
                    session.step();
                    went = Session::advanced(before, session.marks());
                }
                // Drops that blink in their drip have not gone: what the part set going still shows in the
                // moments between their blinks.
                for (int i = 0; i < kDripFrames && went; ++i) {
                    session.step();
                    went = Session::advanced(before, session.marks());
                }
                // Dirt that was hidden a moment and has come back under the working end, as a drop in its
                // drip, was met by the working end; so was one that showed there since and was done at once,
                // as a drop wetted the moment it shows again.
                const Frame later = session.look();
                const std::optional<PlacedMark> endNow = session.workingEnd(later);
                if (went && !goesOff && endNow &&
                    (touchesDirt(session, later, *endNow) ||
                     (showsUnder(session, later, *endNow, watched()) &&
                      !showsUnder(session, moved, *endNow, watched())))) {
                    continue;
                }
                if (went) {
                    row_.falseReach = {false, "works with its point " + at(part) + " of " + tool->name +
                                                  " at " + at(*point)};
                    return;
                }
                if (++tried % 3 == 0) break;  // three places for each part
            }
        }
        row_.falseReach = tried == 0 ? cannotJudge(Check::FalseReach,
                                                   "no room to hold a part away from the working end over "
                                                   "the dirt with the working end off it")
                                     : Verdict{true, "ok, " + std::to_string(tried) + " tries"};
    }

    /// Whether the tool of these pictures moves in the next frames while the finger stays still.
    static bool movesByItself(Session& session, const std::vector<std::string>& names) {
        const Frame before = session.look();
        const Shown* now = before.front(names);
        if (now == nullptr) return false;
        const Vec2 was = now->middle();
        session.step();
        session.step();
        const Frame after = session.look();
        const Shown* later = after.front(names);
        return later != nullptr && (later->middle() - was).length() >= 1;
    }

    /// What works of the held tool once it is moved by `shift`: its working end, or for a tool that pours,
    /// the fall right under its spout, down to the bottom of the screen.
    PlacedMark workingPart(const Shown& held, Vec2 shift) const {
        Mark part = *held.picture->mark;
        if (chore_.pours) part.bounds.bottom -= 2 * kScreen.height();
        return {part, Affine{{1, 0}, {0, 1}, shift} * held.toScreen};
    }

    /// The pictures that the chore's `watch` names.
    std::vector<std::string> watched() const {
        std::vector<std::string> names;
        for (const Watch& watch : chore_.watch) names.push_back(watch.picture);
        return names;
    }

    /// Whether one of `names` shows under the working end.
    static bool showsUnder(Session& session, const Frame& frame, const PlacedMark& end,
                           const std::vector<std::string>& names) {
        bool shows = false;
        onGrid(end.hull().overlap(kScreen), 4, 0, [&](Vec2 point) {
            shows =
                shows || (end.contains(point) && session.showsAt(frame, names, point, kScreen) != nullptr);
        });
        return shows;
    }

    bool touchesDirt(Session& session, const Frame& frame, const PlacedMark& end) {
        const Rect hull = end.hull().overlap(kScreen);
        const double grow = kSampleWiggle + 4;
        bool touches = false;
        onGrid({hull.left - grow, hull.bottom - grow, hull.right + grow, hull.top + grow}, 4, 0,
               [&](Vec2 point) { touches = touches || session.isDirtAt(frame, point, kScreen); });
        return touches;
    }

    /// Opaque points of the tool's picture far from its working end: its handle, its hose.
    std::vector<Vec2> inertParts(const Shown& tool) {
        const Mark& mark = *tool.picture->mark;
        const Size size = tool.picture->size;
        const double reach = std::max(mark.bounds.width(), mark.bounds.height()) / 2 + kSampleWiggle + 12;
        std::vector<std::pair<double, Vec2>> found;
        onGrid(Rect::of(size), 6, 2, [&](Vec2 point) {
            const double distance = (point - mark.bounds.centre()).length();
            if (distance > reach && pixels_.alphaAtLocal(tool.name, point) >= 200)
                found.emplace_back(distance, point);
        });
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Vec2> parts;
        // The nearest such point, one half way out, and the farthest.
        for (const double share : {0.0, 0.5, 1.0}) {
            if (found.empty()) break;
            parts.push_back(
                found[static_cast<std::size_t>(share * static_cast<double>(found.size() - 1))].second);
        }
        return parts;
    }

    struct Release {
        bool home = false;
        std::set<std::string> sounds;
        std::vector<std::string> loops;
        std::string fault;
    };

    /// A move of the held tool that keeps its working end off all it works on, for a tool whose place lies
    /// close to where it is taken.
    Vec2 offsetShortOfDirt(Session& session) {
        const std::vector<Vec2> offsets{{-80, 80}, {80, 80}, {0, 120}, {-120, 0}, {0, -80}, {120, 0}};
        const Frame frame = session.look();
        const Shown* held = nullptr;
        for (const Shown& shown : frame.items) {
            if (contains(chore_.tool, shown.name) && shown.mark()) held = &shown;
        }
        // A piece carried whole, without a mark, is kept off as a whole.
        const std::optional<PlacedMark> whole = held == nullptr ? session.workingEnd(frame) : std::nullopt;
        if (held == nullptr && !whole) return offsets.front();
        const auto shifted = [&](Vec2 offset) {
            if (held != nullptr) return workingPart(*held, offset);
            return PlacedMark{whole->mark, Affine{{1, 0}, {0, 1}, offset} * whole->place};
        };
        for (const Vec2 offset : offsets) {
            if (!kReach.contains(session.finger() + offset)) continue;
            if (!touchesDirt(session, frame, shifted(offset))) return offset;
        }
        return offsets.front();
    }

    enum class Way { Lift, Cancel, UnderPopup };

    /// Takes the tool on `session`, a copy of the level at the chore, and lets it go.
    Release letGo(Session* session, Way way) {
        Release seen;
        std::optional<Vec2> start = session->awaitHint(kCueWithin);
        // A hand first seen on its way does not show where to take hold: where its glide begins does.
        if (start) {
            const std::vector<Vec2> path = session->tracePath(false);
            if (path.size() > 1) start = path.front();
        }
        const Frame before = session->look();
        const Shown* tool = before.front(chore_.take);
        if (tool == nullptr) {
            seen.fault = "nothing to take";
            return seen;
        }
        const Vec2 home = tool->origin();
        const std::vector<Vec2> lay = session->piecesAtRest();
        if (!session->take(start)) {
            seen.fault = "the tool cannot be taken";
            return seen;
        }
        if (chore_.once) {
            session->move(session->finger() + offsetShortOfDirt(*session));  // held, short of where it goes
        } else {
            for (Sample& sample : samples_) {
                const std::optional<Vec2> point = sample.interior ? session->locate(sample) : std::nullopt;
                if (point && session->bringEndTo(*point) == Session::Reach::There) break;
            }
        }
        session->wiggle(session->marks(), 8, kSampleWiggle);
        Game& game = session->game();
        const std::size_t heard = game.recording.events.size();
        const std::vector<std::string> playing = game.speaker.audibleLoops();
        switch (way) {
            case Way::Lift: session->up(); break;
            case Way::Cancel: session->cancel(); break;
            case Way::UnderPopup: {
                const Frame strip = session->look();
                const Shown* house = strip.front({"leval_button.png"});
                if (house == nullptr) {
                    seen.fault = "no house button";
                    return seen;
                }
                // The other finger stays down until this one has lifted, so that only the end under the popup
                // can let go.
                game.down(house->box().centre(), kOtherFinger);
                game.waitUntil([&game] { return game.stackDepth() > 1; }, 1s);
                if (game.stackDepth() < 2) {
                    seen.fault = "the house button opens no popup";
                    return seen;
                }
                session->up();
                game.up(kOtherFinger);
                game.wait(0.5s);
                const Frame popup = session->look();
                const Shown* no = popup.front({"New_No.png"});
                if (no == nullptr) {
                    seen.fault = "the popup shows no way back";
                    return seen;
                }
                game.tap(no->box().centre(), kOtherFinger);
                game.waitUntil([&game] { return game.stackDepth() == 1; }, 2s);
                break;
            }
        }
        session->wait(kSettle);
        const Frame after = session->look();
        for (const Shown* shown : after.all(chore_.take)) {
            if ((shown->origin() - home).length() < 2) seen.home = true;
        }
        // A carried piece goes back to where it lay, among the others.
        if (carried_) seen.home = session->allBack(lay);
        for (std::size_t i = heard; i < game.recording.events.size(); ++i) {
            if (const auto* sound = std::get_if<test::SoundEvent>(&game.recording.events[i]))
                seen.sounds.insert(sound->file);
        }
        for (const std::string& loop : game.speaker.audibleLoops()) {
            if (!contains(playing, loop) || loop.find("music") == std::string::npos)
                seen.loops.push_back(loop);
        }
        return seen;
    }

    /// What a copy of the level (see onCopies) tells of a release, a line each: whether the tool is home, the
    /// fault, then "S" and each sound heard, "L" and each loop playing.
    static std::string told(const Release& seen) {
        std::string text = std::string(seen.home ? "1" : "0") + "\n" + seen.fault + "\n";
        for (const std::string& sound : seen.sounds) text += "S" + sound + "\n";
        for (const std::string& loop : seen.loops) text += "L" + loop + "\n";
        return text;
    }

    static Release heard(const std::string& text) {
        Release seen;
        std::istringstream lines(text);
        std::string line;
        if (!std::getline(lines, line)) {
            seen.fault = "the level's copy told nothing";
            return seen;
        }
        seen.home = line == "1";
        std::getline(lines, seen.fault);
        while (std::getline(lines, line)) {
            if (line.starts_with("S")) seen.sounds.insert(line.substr(1));
            if (line.starts_with("L")) seen.loops.push_back(line.substr(1));
        }
        return seen;
    }

    Release letGoOnACopy(Session& session, Way way) {
        return heard(onCopy(session, [this, way](Session& copy) { return told(letGo(&copy, way)); }));
    }

    void lostTouches() {
        inCopy("", [this](Session& session) {
            lostTouches(session);
            return std::string();
        });
    }

    void lostTouches(Session& session) {
        const Release lift = letGoOnACopy(session, Way::Lift);
        std::string faults;
        if (!lift.fault.empty()) faults += " lift: " + lift.fault;
        if (!lift.home) faults += " a lift leaves the tool away from home;";
        if (!lift.loops.empty()) faults += " a lift leaves " + lift.loops.front() + " playing;";
        for (const auto& [way, name] :
             {std::pair{Way::Cancel, "a cancel"}, std::pair{Way::UnderPopup, "an end under a popup"}}) {
            const Release seen = letGoOnACopy(session, way);
            if (!seen.fault.empty()) {
                faults += std::string(" ") + name + ": " + seen.fault + ";";
                continue;
            }
            if (!seen.home) faults += std::string(" ") + name + " leaves the tool hanging;";
            if (!seen.loops.empty())
                faults += std::string(" ") + name + " leaves " + seen.loops.front() + " playing;";
            for (const std::string& sound : lift.sounds) {
                if (!seen.sounds.contains(sound))
                    faults += std::string(" ") + name + " misses " + sound + ";";
            }
        }
        row_.lostTouches = faults.empty() ? Verdict{true, "ok"} : Verdict{false, faults.substr(1)};
    }

    const LevelChores& level_;
    const Chore& chore_;
    Options options_;
    Pixels pixels_;
    Targets targets_;
    std::optional<Vec2> pointed_;
    std::vector<Sample> samples_;
    std::string deadAt_;
    /// The level as it comes to the chore, which each session copies.
    std::unique_ptr<Session> start_;
    /// With `--trace`, what brought it there; and the kinds of session whose script is written.
    std::ostringstream startScript_;
    std::set<std::string> traced_;
    Row row_;
    bool carried_ = false;
};

}  // namespace

std::array<const Verdict*, 7> Row::verdicts() const {
    return {&deadDirt, &falseReach, &hint, &unseen, &cue, &pickUp, &lostTouches};
}

Verdict& Row::cell(Check check) {
    switch (check) {
        case Check::DeadDirt: return deadDirt;
        case Check::FalseReach: return falseReach;
        case Check::Hint: return hint;
        case Check::Unseen: return unseen;
        case Check::Cue: return cue;
        case Check::PickUp: return pickUp;
        case Check::LostTouches: return lostTouches;
    }
    return deadDirt;
}

bool Row::passed() const {
    const auto cells = verdicts();
    return std::all_of(cells.begin(), cells.end(), [](const Verdict* verdict) { return verdict->ok; });
}

Row judge(const LevelChores& level, const Chore& chore, const Options& options) {
    return Judge(level, chore, options).run();
}

}  // namespace sudsworth::sight
