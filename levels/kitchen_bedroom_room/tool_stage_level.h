#pragma once

#include <array>
#include <functional>
#include <span>

#include "levels/common/dirt.h"
#include "levels/common/hints.h"
#include "levels/common/level.h"
#include "levels/common/praise.h"
#include "levels/common/progress_panel.h"
#include "levels/common/working_end.h"

namespace sudsworth {

/// The template of the bedroom and the room. Tools slide in from the side one after another; each waits in a
/// stage of its own and is in use in the next. Whenever a script plays, the stage is `kLocked`.
///
/// A level names its stages in an unscoped enum, and hands them over as plain numbers.
class ToolStageLevel : public Level {
public:
    /// No touch does anything in this stage.
    static constexpr int kLocked = 1000;
    /// The opacity of a thing that has been put right, and cannot be picked again.
    static constexpr int kDone = 254;

    static bool isToDo(const Sprite& thing) { return thing.opacity() == kOpaque; }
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

    // --- Building: the constructor adds the top strip and the background, the level everything else ---

    explicit ToolStageLevel(const Room& room);
    /// Dims the room behind a close-up.
    void addDimOverlay();
    void addProgressPanel();
    /// Last of all: the hints, the hit sprite and the end particle.
    void buildOverlays();
    Sprite* addHitBox(Vec2 position, double scale = 1);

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

    /// Puts the tool at the touch and the hit sprite on its working end, where its picture marks it.
    const Sprite& aim(const Tool& tool);
    /// The tool has met something: keeps its sound going and shows its particles.
    void work(const Tool& tool, const RubSound& rubSound);
    /// Works `dirt` down a step. True if that has made it clean, and so invisible.
    bool rub(const Tool& tool, Sprite& dirt, const Stroke& stroke);
    /// Rubs the first dirty spot that the tool's working end meets. Each clean spot is celebrated and sends
    /// the tool home; the last dismisses it, and `next` runs 2 s later.
    void scrub(const Tool& tool, Sprites spots, const Stroke& stroke, Step next);

    // --- Carrying things to their place ---

    /// Lifts the first of `things` that is touched, at rest and still to do, and puts the hit sprite on
    /// `target`.
    bool tryLift(Sprites things, Vec2 target);
    /// Lifts it the same way, to be carried onto `container` where it is drawn.
    bool tryLift(Sprites things, const Container& container);
    /// Moves the lifted thing to the touch. True if it has reached the target: then it is counted and marked
    /// done, its arrow is put away and the stage is locked.
    bool carry();
    /// The lifted thing was let go on the way: it flies back to where it lay.
    void dropBack(int waitingStage);
    /// Begins the step of a container and slides it in.
    void bringIn(const Container& container, int waitingStage);
    /// Drops the thing just carried into the container. After the last of `things` the container leaves with
    /// them all, and then `next` runs.
    void stow(const Container& container, Sprites things, int waitingStage, Step next);

    // --- Close-ups, hints and rewards ---

    /// For each part of a close-up: it hops and grows to full size.
    static Action popOpen();
    /// Plays the closing sound, lifts the dim overlay and shuts `parts`.
    void closeCloseUp(std::initializer_list<Sprite*> parts);
    /// Arrow n over target n.
    void pointAt(Sprites targets);
    /// A hand that carries the first of `things` still to do to `target`, after `wait`: the way a piece
    /// goes, where an arrow only shows which pieces are to go.
    void showCarryPath(Sprites things, Vec2 target, Seconds wait);
    /// The same, to where `container` is drawn once it rests.
    void showCarryPath(Sprites things, const Container& container, Seconds wait);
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
    /// A tool's tip, or the target of a carried thing.
    Sprite* hitSprite_ = nullptr;

    /// The thing lifted last, its place in its list, and the z it lay at.
    struct {
        Sprite* sprite = nullptr;
        std::size_t index = 0;
        int z = 0;
        /// Where it goes, as drawn; none for a thing carried onto the hit sprite.
        const Container* into = nullptr;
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
