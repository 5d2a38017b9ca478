#include "levels/common/praise.h"
#include "levels/kitchen_bedroom_room/kitchen/kitchen_cleaning.h"

namespace sudsworth {
namespace {

constexpr Vec2 kPanelIn{49, 374};
constexpr int kPraiseLines = 9;

Action slideTo(Seconds time, Vec2 target, Ease ease) {
    return together(moveTo(time, target, ease), sound("Entry_SFX.mp3"));
}

}  // namespace

void KitchenCleaning::ToolCome(Stage stage, Seconds wait) {
    if (stage == Stage::TidyUp) return background_->run(after(wait, [this] { beginTidyUp(); }));
    const Action arrive = call([this, stage] {
        // The broom comes while the dustpan is still to be laid; its hint follows the dustpan.
        if (stage != Stage::Broom) ShowHandHint(stage);
        if (stage == Stage::Trash) tool(stage).use->setPosition(tool(stage).home);  // the bin's front wall
        if (stage == Stage::WaterSpray) showDryDrops();
    });
    tool(stage).thumb->run(sequence(delay(wait), slideTo(0.5s, tool(stage).home, Ease::BackIn), arrive));
}

// Unseen, they would give the child nothing to aim at.
void KitchenCleaning::showDryDrops() {
    for (std::size_t i = 0; i < drops_.size(); ++i) {
        if (wetted_.isDone(i)) continue;
        drops_[i]->setPicture(kDryDrop);
        drops_[i]->setOpacity(kOpaque);
    }
}

void KitchenCleaning::ToolOut(Stage stage, Seconds wait) {
    tool(stage).thumb->run(
        sequence(delay(wait), slideTo(0.5s, tool(stage).home + Vec2{500, 0}, Ease::BackIn)));
}

void KitchenCleaning::beginTidyUp() {
    isTidyingUp_ = true;
    ShowHandHint(Stage::TidyUp);
}

void KitchenCleaning::ShowHandHint(Stage stage) {
    hint_hand->putAway();
    const std::optional<Vec2> target = hintTarget(stage);
    if (!target) return;
    if (stage == Stage::Trash || stage == Stage::TidyUp) return arrow_->ArrowIndication(*target, 0s);
    // The hand starts on the tool where it is drawn, and ends where the finger must be for the tool's
    // working end to meet the target.
    const Tool& shown = tool(stage);
    const std::optional<Vec2> onTool = spotOn(*shown.thumb);
    const Vec2 from = onTool ? fromScreen(*onTool) : shown.home;
    hint_hand->OneWayHandMove(hint_hand->placeFor(from), hint_hand->placeFor(*target - reach(shown)), 0s);
}

std::optional<Vec2> KitchenCleaning::hintTarget(Stage stage) const {
    const auto homeOfFirst = [](std::span<const Loose> things, const ToDoList& toDo) -> std::optional<Vec2> {
        const std::optional<std::size_t> next = toDo.firstLeft();
        return next ? std::optional(things[*next].home) : std::nullopt;
    };
    // Where a dirt is drawn and seen, which need not be the middle of its picture.
    const auto onIt = [this](const Sprite& thing) {
        const std::optional<Vec2> spot = spotOn(thing);
        return spot ? fromScreen(*spot) : thing.position();
    };
    const auto first = [&onIt](const ToDoList& things) -> std::optional<Vec2> {
        const std::optional<std::size_t> next = things.firstLeft();
        return next ? std::optional(onIt(things[*next])) : std::nullopt;
    };
    const auto firstDirty = [&onIt](Sprites sprites) -> std::optional<Vec2> {
        for (const Sprite* sprite : sprites) {
            if (anyDirtLeft(*sprite)) return onIt(*sprite);
        }
        return std::nullopt;
    };

    switch (stage) {
        case Stage::Trash: return homeOfFirst(trash_, binned_);
        case Stage::Dustpan: return first(laid_);
        case Stage::Broom:  // the pile that the dustpan lies beside
            for (std::size_t i = 0; i < piles_.size(); ++i) {
                if (laid_.isDone(i) && !swept_.isDone(i)) return piles_[i].sprite->position();
            }
            return std::nullopt;
        case Stage::PantrySpray: return onIt(*pantryDust_);
        case Stage::Mop: return firstDirty(mopSpots_);
        case Stage::WaterSpray: return first(wetted_);
        case Stage::Towel: return firstDirty(towelSpots_);
        case Stage::CobwebBrush: return firstDirty(cobwebs_);
        case Stage::TidyUp: return homeOfFirst(items_, placed_);
    }
    return std::nullopt;
}

void KitchenCleaning::Enter_Progress_Bar() {
    if (isPanelIn_) return;
    isPanelIn_ = true;
    progress_->run(slideTo(1s, kPanelIn, Ease::BackOut));
}

void KitchenCleaning::Exit_Progress_Bar() {
    isPanelIn_ = false;
    progress_->run(sequence(slideTo(1s, kPanelOut, Ease::BackOut), call([this] { progress_->empty(); })));
}

// It starts in the next action step, after a finished tool has cleared the background for the praise. Of
// several bursts made at once, only the last shows.
void KitchenCleaning::ToolCompleteParticle(Vec2 at) {
    latestBurst_ = addParticles("All_tool_final_pa.plist", at, {.z = 1500});
    latestBurst_->stop();
    latestBurst_->run(call([this] {
        latestBurst_->reset();
        audio().play("tool_complete.mp3");
        Appriciation_Sound();
    }));
}

void KitchenCleaning::Appriciation_Sound() {
    if (!background_->isIdle()) return;
    if (!speakPraise(numbered("appreciation_sound_%d.mp3", praisesSpoken_ % kPraiseLines + 1))) return;
    ++praisesSpoken_;
    background_->run(delay(1.6s));
}

void KitchenCleaning::ViewComplete() {
    cheerWithConfetti(*this);
    audio().play("NB_Full_Screen.mp3");
    offerNextLevel();
}

}  // namespace sudsworth
