/*
 * Turns touches into moves through the stages of the dish-washing level. A press, a move and a
 * lift are looked up by the current stage, and one that fits no case is ignored. A press on a
 * waiting tool picks it up and steps the stage on; moves carry it until it arrives, which steps on
 * again; a lift before that steps back to waiting. The tools that come in and the hints also
 * follow from the stage, so it has to be set before they are asked for.
 */
#include "levels/bath_dishes_pool/dishes/utensils_view.h"

namespace sudsworth {
namespace {

/// On the tap, where the hand taps.
constexpr Vec2 kOnTap{653.531, 540.674};

}  // namespace

void Utensils_View::touchBegan() {
    using enum Stage;
    // A press beside the thing does nothing, and the stage goes on waiting for the tap.
    const auto onTap = [this](const Sprite* thing, const Callback& chore) {
        if (fingerIsOn(*thing)) chore();
    };
    switch (stage_) {
        case PickSoap: return pickIfTouched(crockery_.pour.bottle);
        case PickSponge: return pickScrubberIfTouched(crockery_.scrubbing.scrubber);
        case OpenTapOnDish: return onTap(tap_, [this] { rinseItem(); });
        case CloseTapOnDish: return onTap(tap_, [this] { finishItem(); });
        case PickPiece: return pickPieceIfTouched();
        case TapPlug: return onTap(plug_, [this] { drainSink(); });
        case PickLiquid: return pickIfTouched(basin_.pour.bottle);
        case PickBrush: return pickScrubberIfTouched(basin_.scrubbing.scrubber);
        case OpenTapOnBasin: return onTap(tap_, [this] { openTap(basin_); });
        case CloseTapOnBasin: return onTap(tap_, [this] { finishBasin(); });
        case PickRackDish: return pickRackDishIfTouched();
        default: return;
    }
}

void Utensils_View::touchMoved() {
    using enum Stage;
    switch (stage_) {
        case SoapToDish: return pour(crockery_.pour, *sinkItem().dirt);
        case ScrubbingDish: return scrubOff(*sinkItem().dirt, crockery_.scrubbing);
        case PieceToDish: return carryPiece();
        case LiquidToBasin: return pour(basin_.pour, *plug_);
        case ScrubbingBasin: return scrubOff(*basinDirt_, basin_.scrubbing);
        case DishToRack: return carryRackDish();
        default: return;
    }
}

void Utensils_View::touchEnded() {
    using enum Stage;
    switch (stage_) {
        case SoapToDish: return letGoOf(crockery_.pour.bottle);
        case ScrubbingDish: return letGoOf(crockery_.scrubbing.scrubber);
        case PieceToDish: return letGoOfPiece();
        case LiquidToBasin: return letGoOf(basin_.pour.bottle);
        case ScrubbingBasin: return letGoOf(basin_.scrubbing.scrubber);
        case DishToRack: return letGoOf(nextSlot().dish);
        default: return;
    }
}

void Utensils_View::pickIfTouched(const Tool& tool) {
    // A miss leaves the stage alone. A hit moves it to the one in which the tool is held:
    // PickSoap, 1, becomes SoapToDish, 2, and from then on moves go to `pour`.
    if (!fingerIsOn(*tool.sprite)) return;
    pickUp(tool);
    stage_ = stageAfter(stage_);
}

void Utensils_View::pickScrubberIfTouched(const Tool& scrubber) {
    // The finger is tested here as well as in `pickIfTouched`, so that a press beside the scrubber
    // does not call up the panel.
    if (fingerIsOn(*scrubber.sprite)) ProgressPanel_Come();
    pickIfTouched(scrubber);
}

void Utensils_View::letGoOf(const Tool& tool) {
    // Back to the waiting stage first: `OneWayHand` goes by the stage when it is called, and has
    // no hint for one in which a tool is held.
    stage_ = stageBefore(stage_);
    release(tool, [this] { OneWayHand(); });
}

bool Utensils_View::deliver(Sprite& thing, const Drawn& target, Vec2 fromFinger) {
    carry(thing, fromFinger);
    return arrive(landsOn(thing, target));
}

bool Utensils_View::arrive(bool arrived) {
    if (!arrived) return false;
    // The carrying stage ends here, so later moves of the same finger do not deliver the thing
    // twice and lifting it does not step the stage back.
    stage_ = stageAfter(stage_);
    audio().play("open_the_popup.mp3");
    return true;
}

void Utensils_View::ToolCome() {
    using enum Stage;
    const auto bring = [this](const std::vector<Node*>& things) {
        bringIn(things, [this] { OneWayHand(); });
    };
    switch (stage_) {
        case PickSoap: return bring({crockery_.pour.bottle.sprite});
        case PickSponge: return bring({crockery_.scrubbing.scrubber.sprite});
        case PickPiece: return bring({pieces_[0].thumb, pieces_[1].thumb});
        case PickLiquid: return bring({basin_.pour.bottle.sprite});
        case PickBrush: return bring({basin_.scrubbing.scrubber.sprite});
        case PickRackDish:
            // The three dishes come in together, though they are racked one at a time.
            return bring({slots_[0].dish.sprite, slots_[1].dish.sprite, slots_[2].dish.sprite});
        default: return;
    }
}

void Utensils_View::OneWayHand() {
    using enum Stage;
    // A brush's hint ends where the finger must be for its working end to be on the dirt; a bottle's, with
    // the bottle over what it pours on.
    const auto showTo = [this](const Tool& tool, Vec2 target) {
        showDragHint(*tool.sprite, fingerFor(tool, target));
    };
    switch (stage_) {
        // The item may still be sliding in, so the hand points to where its dirt will be, not to
        // where it is now.
        case PickSoap: return showDragHint(*crockery_.pour.bottle.sprite, dirtAtWashSpot());
        case PickSponge: return showTo(crockery_.scrubbing.scrubber, dirtAtWashSpot());
        case PickPiece: return showPieceHint();
        case PickLiquid: return showDragHint(*basin_.pour.bottle.sprite, *plug_);
        case PickBrush: return showTo(basin_.scrubbing.scrubber, {513.535, 269.313});
        // From the lowest dish of the stack, a point that each of the three covers.
        case PickRackDish: return showDragHint(*slots_.back().dish.sprite, nextSlot().spot);
        case TapPlug: return showTapHint(*plug_);
        case OpenTapOnDish:
        case CloseTapOnDish:
        case OpenTapOnBasin:
        case CloseTapOnBasin: return showTapHint(kOnTap);
        default: return;
    }
}

void Utensils_View::waitIn(Stage stage) {
    // The hint depends on the stage, so the stage is set first.
    stage_ = stage;
    OneWayHand();
    busy_flag = 0;
}

}  // namespace sudsworth
