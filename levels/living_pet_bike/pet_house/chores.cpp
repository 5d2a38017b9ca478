#include <algorithm>

#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"

namespace sudsworth {
namespace {

/// Where the dustpan waits beside each poo.
constexpr std::array<Vec2, 2> kPanPoints{{{557.205, 236.177}, {348.285, 254.503}}};
/// This many pushes take a poo into the dustpan.
constexpr int kPushes = 5;

}  // namespace

void PetHouseCleaning::touchMoved() {
    if (!isHolding()) return;
    Sprite* held = stage_ == Stage::CarryingGarbage ? &garbage_[currentItem_] : tool(currentTool()).use;
    held->setPosition(touch_point);
    switch (currentTool()) {
        case Dustbin: carryGarbage(); break;
        case Brush: scrubHouse(); break;
        case SpiderBroom: clearWebs(); break;
        case Dustpan: seekPoo(); break;
        case Broom: sweepPoo(); break;
        case Mop: mopPuddles(); break;
        case Soap: soapPuppy(); break;
        case Pipe: rinsePuppy(); break;
        case Towel: dryPuppy(); break;
    }
}

bool PetHouseCleaning::rubEach(ToDoList& dirt, const Stroke& stroke,
                               const std::function<void(const Sprite&)>& onClean) {
    const Tool& held = tool(currentTool());
    for (std::size_t i = 0; i < dirt.size(); ++i) {
        if (dirt.isDone(i) || !reachesDirt(*held.use, dirt[i]) || !rub(held, dirt[i], stroke)) continue;
        countClean(dirt, i);
        if (onClean) onClean(dirt[i]);
    }
    return dirt.allDone();
}

void PetHouseCleaning::finishWith(ToolNumber number) {
    wrapUp(tool(number));
    stage_ = stageAfter(stage_);
    ToolOut(number);
}

// --- In the garden ---

/// Anywhere over the bin as drawn, or with the finger on it, the piece falls in.
void PetHouseCleaning::carryGarbage() {
    if (!landsIn(dustbin_, garbage_[currentItem_])) return;
    dropInto(dustbin_, garbage_, currentItem_);
    PopupSound();
    // Not on the background, whose actions end when the next piece is let go.
    dustbin_.back->run(sequence(delay(0.9s), sound("HS_Dustbin_Catch.mp3")));
    if (!garbage_.allDone()) {
        stage_ = Stage::PickGarbage;
        busy_flag = 0;  // the next piece may be taken while this one is still on its way
    } else {
        stage_ = Stage::PickBrush;
        stage_counter = 0;
        celebrate(dustbin_, [this] { ToolOut(Dustbin); });
    }
}

void PetHouseCleaning::scrubHouse() {
    constexpr Stroke kStroke{.sound = {"brush 2.mp3", 0.65s}, .barStep = 0.1333, .clean = kUnseen};
    if (!rubEach(houseDirt_, kStroke)) return;
    finishWith(Brush);
    toolEndParticle(house_->position());
}

// --- Inside the house ---

void PetHouseCleaning::clearWebs() {
    constexpr Stroke kStroke{.sound = {"HS_towel_rub.mp3", 0.79s}, .barStep = 0.2, .clean = kUnseen};
    const auto praise = [this](const Sprite& web) { toolEndParticle(web.position()); };
    if (rubEach(webs_, kStroke, praise)) finishWith(SpiderBroom);
}

void PetHouseCleaning::seekPoo() {
    Sprite& dustpan = *tool(Dustpan).use;
    const auto met = poos_.firstLeft([&dustpan](const Sprite& poo) { return reachesDirt(dustpan, poo); });
    if (!met) return;

    currentItem_ = *met;
    stage_ = Stage::PickBroom;
    poos_.markDone(currentItem_);
    poos_[currentItem_].setZ(5);                        // over the dustpan
    poos_[currentItem_].run(jumpBy(0.4s, {0, 0}, 12));  // as the dustpan lands beside it
    PopupSound();
    dustpan.run(sequence(jumpTo(0.5s, kPanPoints[currentItem_], 110), call([this] { ToolCome(Broom); })));
}

void PetHouseCleaning::sweepPoo() {
    Sprite* poo = &poos_[currentItem_];
    if (!reachesDirt(*tool(Broom).use, *poo)) return;
    work(tool(Broom), {"broom.mp3", 4.01s});
    if (!poo->isIdle()) return;
    poo->run(moveBy(0.3s, {-15, 9}));
    if (++stage_counter < kPushes) return;

    stopWorking(tool(Broom));
    stage_ = Stage::PickMop;  // unless the dustpan comes again
    stage_counter = 0;
    sweptPoos_.markDone(currentItem_);
    background_->run(after(0.3s, [this, poo] {
        toolEndParticle(poo->position());
        ToolOut(Broom);
    }));
}

void PetHouseCleaning::mopPuddles() {
    constexpr Stroke kStroke{.sound = {"mop.mp3", 0.79s}, .barStep = 0.1, .clean = kUnseen};
    const Tool& mop = tool(Mop);
    const auto isMet = [&mop](const Sprite& puddle) { return reachesDirt(*mop.use, puddle); };
    if (!mopSwishes_ && puddles_.firstLeft(isMet)) {
        mopSwishes_ = true;  // until the floor is dry, however often it is let go
        mop.use->run(forever(animate({"QE_Mop_use_1.png", "QE_Mop_use_2.png"}, 0.11s)));
    }
    const auto praise = [this, &mop](const Sprite& puddle) {
        mop.particles->setVisible(false);
        toolEndParticle(puddle.position());
    };
    if (!rubEach(puddles_, kStroke, praise)) return;
    mop.use->stopAllActions();
    finishWith(Mop);
}

// --- The puppy's bath ---

void PetHouseCleaning::soapPuppy() {
    constexpr Stroke kStroke{{"SC_snd_Soap_Rub.mp3", 1.28s}, 0.4};
    const Tool& soap = tool(Soap);
    if (!reachesDirt(*soap.use, *foam_) || !coat(soap, *foam_, kStroke)) return;
    puppy_->setSlotAlpha("puppy_dirt", 0);
    finishWith(Soap);
    toolEndParticle(foam_->position());
}

void PetHouseCleaning::rinsePuppy() {
    // Where the water lands, not where the hose lies.
    if (!(notRubbedClean(*foam_) && reachesDirt(*tool(Pipe).use, *foam_))) return;
    foam_->setOpacity(foam_->opacity() - 1);
    for (Sprite* drop : drops_.sprites()) drop->setOpacity(drop->opacity() + 1);
    progress_->advance(0.4);
    if (dirtShows(*foam_)) return;  // rinsed off, as far as can be seen

    foam_->setOpacity(0);
    finishWith(Pipe);
    tool(Pipe).particles->setVisible(true);  // it sprays all the way home
    toolEndParticle(foam_->position());
}

void PetHouseCleaning::dryPuppy() {
    constexpr Stroke kStroke{
        .sound = {"L3_towel_rub.mp3", 0.79s}, .barStep = 0.0714, .opacityStep = 5, .clean = kUnseen};
    if (!rubEach(drops_, kStroke)) return;
    finishWith(Towel);
    toolEndParticle({797, 312});
}

}  // namespace sudsworth
