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
    for (Sprite* drop : drops_) {
        if (!isToDo(*drop)) continue;
        drop->setPicture(kDryDrop);
        drop->setOpacity(kOpaque);
    }
}

void KitchenCleaning::ToolOut(Stage stage, Seconds wait) {
    tool(stage).thumb->run(
        sequence(delay(wait), slideTo(0.5s, tool(stage).home + Vec2{500, 0}, Ease::BackIn)));
}

void KitchenCleaning::beginTidyUp() {
    for (const Loose& item : items_) {
        item.sprite->setTag(kToDo);
        item.silhouette->setTag(kToDo);
    }
    ShowHandHint(Stage::TidyUp);
}

void KitchenCleaning::ShowHandHint(Stage stage) {
    hint_hand->putAway();
    const std::optional<Vec2> target = hintTarget(stage);
    if (!target) return;
    switch (stage) {
        case Stage::Trash:
        case Stage::TidyUp: arrow_->ArrowIndication(*target, 0s); break;
        // The hand ends where the finger must be for the tool's working end to meet the target.
        case Stage::Dustpan:
            hint_hand->OneWayHandMove(tool(stage).home - Vec2{30, 0}, *target - reach(tool(stage)), 0s);
            break;
        default: hint_hand->OneWayHandMove(tool(stage).home, *target - reach(tool(stage)), 0s);
    }
}

std::optional<Vec2> KitchenCleaning::hintTarget(Stage stage) const {
    using Wanted = bool (*)(const Sprite&);
    const auto firstLoose = [](std::span<const Loose> things) -> std::optional<Vec2> {
        for (const Loose& thing : things) {
            if (isToDo(*thing.sprite)) return thing.home;
        }
        return std::nullopt;
    };
    const auto first = [](Sprites sprites, Wanted wanted) -> std::optional<Vec2> {
        for (const Sprite* sprite : sprites) {
            if (wanted(*sprite)) return sprite->position();
        }
        return std::nullopt;
    };
    const std::array piles{piles_[0].sprite, piles_[1].sprite, piles_[2].sprite};

    switch (stage) {
        case Stage::Trash: return firstLoose(trash_);
        case Stage::Dustpan: return first(piles, isToDo);
        case Stage::Broom: return first(piles, isBesidePan);
        case Stage::PantrySpray: return pantryDust_->position();
        case Stage::Mop: return first(mopSpots_, anyDirtLeft);
        case Stage::WaterSpray: return first(drops_, isToDo);
        case Stage::Towel: return first(towelSpots_, anyDirtLeft);
        case Stage::CobwebBrush: return first(cobwebs_, anyDirtLeft);
        case Stage::TidyUp: return firstLoose(items_);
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
