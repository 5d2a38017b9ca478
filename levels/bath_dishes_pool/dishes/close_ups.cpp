#include <algorithm>

#include "levels/bath_dishes_pool/dishes/utensils_view.h"

namespace sudsworth {
namespace {

/// While a piece is held, it shows this faintly where it belongs.
constexpr int kPreviewOpacity = 100;

}  // namespace

void Utensils_View::jumpIn(Node& thing, Vec2 place, Callback landed) {
    thing.run(sequence(jumpTo(1s, place, 150), hide(), call(std::move(landed))));
    ToolCompleteParticle({place, 0.5}, 1s);
}

// --- The broken dish ---

void Utensils_View::openPuzzle() {
    stage_ = Stage::OpeningPuzzle;
    const auto bringPieces = [this] {
        // Still busy since the last tap (`bringNextItem`): a piece caught as it slides in would take that
        // point for its home.
        stage_ = Stage::PickPiece;
        ToolCome();
    };
    flash([this] { puzzle_->setScale(1); }, bringPieces);
}

void Utensils_View::showPieceHint() {
    const auto open = std::ranges::find_if(pieces_, [](const Piece& each) { return !each.placed; });
    if (open == pieces_.end()) return;
    showDragHint(*open->thumb, *open->inDish);
}

void Utensils_View::pickPieceIfTouched() {
    const auto piece = std::ranges::find_if(
        pieces_, [this](const Piece& each) { return !each.placed && fingerIsOn(*each.thumb); });
    if (piece == pieces_.end()) return;
    heldPiece_ = static_cast<std::size_t>(piece - pieces_.begin());
    pickUp({piece->thumb});
    piece->inDish->setOpacity(kPreviewOpacity);
    stage_ = Stage::PieceToDish;
}

void Utensils_View::carryPiece() {
    Piece& piece = pieces_[heldPiece_];
    // Anywhere on the plate: it then jumps into its own gap, where it shows faintly while it is held.
    if (!deliver(*piece.thumb, Drawn(*board_, "plate"))) return;
    piece.placed = true;
    jumpIn(*piece.thumb, piece.inDish->position(), [&piece] { piece.inDish->setOpacity(kOpaque); });

    if (std::ranges::all_of(pieces_, &Piece::placed)) {
        // The plate's stars are made only once the piece's have burst, 1 s on: a burst restarts the stars
        // made last, and made at once these would take the piece's place and burst twice.
        const auto mended = [this] {
            stage_ = Stage::PickSoap;
            ToolCompleteParticle({puzzleMark_->position()}, 0.5s);
        };
        background_->run(sequence(after(1s, mended), after(1s, [this] { closePuzzle(); })));
    } else {
        // The other piece can be taken while this one jumps into its gap.
        stage_ = Stage::PickPiece;
        showPieceHint();
        busy_flag = 0;
    }
}

void Utensils_View::letGoOfPiece() {
    const Piece& piece = pieces_[heldPiece_];
    stage_ = Stage::PickPiece;
    release({piece.thumb}, [this, &piece] {
        piece.inDish->setOpacity(0);
        showPieceHint();
    });
}

void Utensils_View::closePuzzle() {
    const auto showMendedDish = [this] {
        puzzle_->setScale(0);
        sinkItem().body->setPicture(kWholeDish);
    };
    flash(showMendedDish, [this] { ToolCome(); });
}

// --- The drying rack ---

void Utensils_View::openRack() {
    const auto showRack = [this] {
        for (Sprite* part : emptyRack_) part->setVisible(true);
    };
    flash(showRack, [this] {
        stage_ = Stage::PickRackDish;
        ToolCome();
    });
}

void Utensils_View::pickRackDishIfTouched() {
    // The stack hands out its top dish, wherever it is pressed.
    std::vector<const Sprite*> stack;
    for (std::size_t i = dishesRacked_; i < slots_.size(); ++i) stack.push_back(slots_[i].dish.sprite);
    if (!fingerIsOn(Drawn(stack))) return;
    dishFromFinger_ = nextSlot().dish.sprite->position() - touch_point;
    pickUp(nextSlot().dish);
    stage_ = Stage::DishToRack;
}

void Utensils_View::carryRackDish() {
    const Slot& slot = nextSlot();
    if (!deliver(*slot.dish.sprite, Drawn(rackWires_), dishFromFinger_)) return;
    jumpIn(*slot.dish.sprite, slot.spot, [&slot] { slot.inRack->setVisible(true); });

    if (++dishesRacked_ < slots_.size()) {
        // The next dish can be taken while this one jumps into the rack.
        waitIn(Stage::PickRackDish);
    } else {
        stage_ = Stage::Finished;
        background_->run(after(2s, [this] { closeRack(); }));
    }
}

void Utensils_View::closeRack() {
    const auto hideRack = [this] {
        for (Sprite* part : emptyRack_) part->setVisible(false);
        for (const Slot& slot : slots_) slot.inRack->setVisible(false);
    };
    flash(hideRack, [this] { ViewEndParticle(); });
}

}  // namespace sudsworth
