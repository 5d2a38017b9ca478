#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "levels/common/dirt.h"
#include "levels/common/hints.h"
#include "levels/common/level.h"
#include "levels/common/praise.h"
#include "levels/common/progress_panel.h"
#include "levels/common/to_do.h"

namespace sudsworth {

/// The template of the bedroom and the room. Tools slide in from the side one after another; each waits in a
/// stage of its own and is in use in the next. Whenever a script plays, the stage is `kLocked`.
///
/// A level names its stages in an unscoped enum, and hands them over as plain numbers.
class ToolStageLevel : public Level {
public:
    /// No touch does anything in this stage.
    static constexpr int kLocked = 1000;

    /// A drop runs down in two legs of random length, and fades.
    static Action trickle(Seconds legTime, int longestLeg);

protected:
    using Sprites = std::span<Sprite* const>;
    using Step = std::function<void()>;

    /// From a thing's resting place to where it waits out of view.
    static constexpr Vec2 kOffLeft{-1000, 0};
    static constexpr Vec2 kOffRight{1000, 0};
    /// A step's hints appear once its tool has arrived.
    static constexpr Seconds kHintWait = 1.1s;
    /// A drag hint starts again this soon after its tool was let go.
    static constexpr Seconds kReminderWait = 0.7s;
    static constexpr double kSmallHand = 0.5;

    static constexpr RubSound kBrushing{"brush_spider.mp3", 0.76s};
    static constexpr RubSound kRubbing{"DT_cotton_rub.mp3", 0.63s};
    static constexpr RubSound kSpraying{"shower_water.mp3", 0.47s};
    static constexpr RubSound kWiping{"wipe.mp3", 0.6s};

    /// What differs between the two levels.
    struct Room {
        const char* screenName;
        coin_panal*& coinPanel;
        const char* background;
        double arrowScale;
    };

    /// The thumb rests at home and the use sprite follows the finger; they may be one sprite.
    struct Tool {
        int waitingStage = kLocked;
        Vec2 home{};
        Sprite* thumb = nullptr;
        Sprite* use = thumb;
        /// Shown from the first time the tool meets something until it is let go or dismissed.
        ParticleSystem* particles = nullptr;
        Vec2 offstage = kOffLeft;
    };

    /// What one counted move of a tool does.
    struct Stroke {
        RubSound sound;
        double barStep;
        int opacityStep = 4;
    };

    /// How something that was let go flies home.
    struct Flight {
        const char* sound;
        Seconds time;
    };
    static constexpr Flight kGlideBack{"ToolsBack.mp3", 0.5s};
    static constexpr Flight kSnapBack{"general_tools_back_to_place.mp3", 0.3s};

    /// The pauses of a finished tool: before it flies home, and at home before it slides out.
    struct Farewell {
        Seconds linger;
        Seconds rest = 0s;
    };

    /// A box or a bin, in two halves so that things can lie inside it.
    struct Container {
        Sprite* back = nullptr;
        Sprite* front = nullptr;
        /// Where things land in it.
        Vec2 inside{};
    };

    /// Where a carried thing goes, as it is drawn: some pictures, or the part of one that its SVG marks.
    struct Place {
        std::vector<const Sprite*> pictures;
        std::string part{};

        Place(const Container& container)
            : pictures{container.back, container.front} {}  // NOLINT(*-explicit-*)
        Place(const Sprite& picture, std::string part) : pictures{&picture}, part(std::move(part)) {}
        Drawn drawn() const {
            return part.empty() ? Drawn(std::span<const Sprite* const>(pictures))
                                : Drawn(*pictures.front(), part);
        }
    };

    // --- Building: the constructor adds the top strip and the background, the level everything else ---

    explicit ToolStageLevel(const Room& room);
    /// Dims the room behind a close-up.
    void addDimOverlay();
    void addProgressPanel();
    /// Last of all: the hints and the end particle.
    void buildOverlays();

    // --- Stages ---

    /// Waits for a touch in `stage`, with a fresh stage counter.
    void beginStep(int stage);
    void lock();
    /// Waits for a touch in `stage` again; the stage counter is kept.
    void resume(int stage);
    Action resuming(int stage);

    // --- Tools coming and going ---

    static Action slideBy(Vec2 offset);
    /// `slideBy`, with its sound.
    static Action whooshBy(Vec2 offset);
    /// Begins the tool's step and slides it in after `wait`.
    void bringIn(const Tool& tool, Seconds wait = 0s);
    /// The click of a successful pick or tap, which also puts the hint hand away.
    void acceptTouch();
    /// Takes the tool into the hand if the touch is on its thumb.
    bool tryPickUp(const Tool& tool);
    /// `tryPickUp`, for a tool whose work the progress panel shows.
    bool pickUpForRubbing(const Tool& tool);
    /// Flies the tool to `tool_home_position`, where its thumb takes over.
    void flyHome(const Tool& tool, Seconds time, Seconds wait = 0s);
    /// The tool was let go: it flies to `tool_home_position`, can be picked again, and then `next` runs.
    void putBack(
        const Tool& tool, const Flight& flight = kGlideBack, Step next = [] {});
    /// Ends a tool's step with a full bar. The tool flies to `tool_home_position` and slides out; then `next`
    /// runs.
    void dismiss(const Tool& tool, const Farewell& farewell, Step next);
    void ProgressPanel_Come();
    void ProgressPanel_Go();

    // --- Rubbing ---

    /// Puts the tool at the touch.
    void aim(const Tool& tool) { tool.use->setPosition(touch_point); }
    /// The tool has met something: keeps its sound going and shows its particles.
    void work(const Tool& tool, const RubSound& rubSound);
    /// Works `dirt` down a step. True if that has made it clean, and so invisible.
    bool rub(const Tool& tool, Sprite& dirt, const Stroke& stroke);
    /// Rubs the first dirty spot that the tool's working end meets. Each clean spot is celebrated and sends
    /// the tool home; the last dismisses it, and `next` runs 2 s later.
    void scrub(const Tool& tool, Sprites spots, const Stroke& stroke, Step next);

    // --- Carrying things to their place ---

    /// Lifts the first of `things` that the finger is on where it is drawn, at rest and still to do, to be
    /// carried to `place`.
    bool tryLift(ToDoList& things, Place place);
    /// Moves the lifted thing to the touch. True if it has landed on its place: then it is counted and marked
    /// done, its arrow is put away and the stage is locked.
    bool carry();
    /// The lifted thing was let go on the way: it flies back to where it lay.
    void dropBack(int waitingStage);
    /// Begins the step of a container and slides it in.
    void bringIn(const Container& container, int waitingStage);
    /// Drops the thing just carried into the container. After the last of `things` the container leaves with
    /// them all, and then `next` runs.
    void stow(const Container& container, const ToDoList& things, int waitingStage, Step next);

    // --- Close-ups, hints and rewards ---

    /// For each part of a close-up: it hops and grows to full size.
    static Action popOpen();
    /// Plays the closing sound, lifts the dim overlay and shuts `parts`.
    void closeCloseUp(std::initializer_list<Sprite*> parts);
    /// Arrow n over target n.
    void pointAt(Sprites targets);
    void pointAt(const ToDoList& targets) { pointAt(targets.sprites()); }
    /// After `wait`, unless the level is busy by then, a hand that carries the first of `things` still to
    /// do from where it is drawn to where `place` is drawn: the way a piece goes, where an arrow only shows
    /// which pieces are to go.
    void showCarryPath(const ToDoList& things, Place place, Seconds wait);
    /// A celebration particle, the chime and a word of praise.
    void randompart(Vec2 at);
    void ViewComplete();

    int stage_ = kLocked;
    /// Also the throttle of the praise: while it runs any action, none is spoken.
    Sprite* background_;
    /// The throttle of the rub sounds.
    Node* sound_throttle;
    Sprite* dimOverlay_ = nullptr;
    ProgressPanel* progress_ = nullptr;
    HintHand* hint_hand = nullptr;
    std::array<GuideArrow*, 10> arrows_{};
    /// The thing lifted last, its list and its place in it, the z it lay at, and where it goes.
    struct Lifted {
        Sprite* sprite = nullptr;
        ToDoList* list = nullptr;
        std::size_t index = 0;
        int z = 0;
        std::optional<Place> place;
    } lifted_;

private:
    void ToolCompleteParticle(Vec2 at, const std::string& file);
    void Appriciation_Sound();

    double arrowScale_;
    bool panelIsIn_ = false;
    PraiseCycle praise_;
    ParticleSystem* toolCompleteParticle_ = nullptr;
    ParticleSystem* endParticle_ = nullptr;
};

}  // namespace sudsworth
