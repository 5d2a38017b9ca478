// Level 11: the pet house, its garden and the puppy.

#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using PetHouse = PetHouseCleaning;
using enum PetHouse::Stage;

/// The poos lie where the dustpan left them, the one nearest to it being swept.
std::function<bool(Game&)> sweepingPoo(int number) {
    // The number is captured by value because the returned function is called long after
    // sweepingPoo has ended. Both broom chores wait in the same stage with the same tool, so the
    // stage alone cannot tell which poo is due; the distances below decide that.
    return [number](Game& game) {
        const auto* level = game.screen<PetHouse>();
        // The null test has to come first, since the other two use the pointer. Leaving here also
        // means the poos and the dustpan are looked up only while the level waits for the broom.
        if (level == nullptr || level->stage() != PickBroom || level->isBusy()) return false;
        const Sprite& poo = game.sprite(numbered("QE_Poo_%d_floor.png", number));
        const Sprite& dustpan = game.sprite("QE_Dustpan.png");
        // With two poos, 3 - number names the other one: 1 gives 2 and 2 gives 1. A third poo
        // would need a different comparison.
        const Sprite& other = game.sprite(numbered("QE_Poo_%d_floor.png", 3 - number));
        // The comparison is strict, so at most one of the two chores is reached at a time. With
        // poo 1 at a distance of 80 from the dustpan and poo 2 at 120, sweepingPoo(1) is true and
        // sweepingPoo(2) is false; at equal distances both are false.
        return (poo.position() - dustpan.position()).length() <
               (other.position() - dustpan.position()).length();
    };
}

// Registers level 11 during static initialisation. The washing chores hang together through their
// pictures: the soap is watched for the bubbles it leaves, those bubbles are the dirt of the water
// pipe, and the towel then works on the water drops. A picture renamed in one chore may therefore
// have to change in its neighbour too. Where take and tool differ, as with the mop, one picture is
// touched to pick the tool up and another is in use afterwards; the mop has two such pictures in
// use. The dustpan is watched through both poos, while each broom chore watches just its own.
const bool added = addLevel({
    .number = 11,
    .name = "pet house",
    .chores =
        {
            {.name = "garbage",
             .reached = waitingAt<PetHouse>(PickGarbage),
             .take = numberedPictures("QE_Garbage_0%d.png", 10),  // the tenth is "QE_Garbage_010.png"
             .tool = numberedPictures("QE_Garbage_0%d.png", 10),
             .dirt = {"QE_Dustbin_back.png", "QE_Dustbin_up.png"},
             .once = true,
             .carried = true},
            {.name = "house brush",
             .reached = waitingAt<PetHouse>(PickBrush),
             .take = {"QE_HouseBrush.png"},
             .tool = {"QE_HouseBrush.png"},
             .dirt = numberedPictures("QE_House_dirt_%d.png", 3),
             .reasons =
                 {{Check::FalseReach,
                   "a scrubbing brush is held by its handle right over its bristles: over dirt, they are"}}},
            {.name = "spider broom",
             .reached = waitingAt<PetHouse>(PickSpiderBroom),
             .take = {"QE_Spider_broom_use.png"},
             .tool = {"QE_Spider_broom_use.png"},
             .dirt = numberedPictures("QE_Spider_web_%d.png", 2)},
            {.name = "dustpan",
             .reached = waitingAt<PetHouse>(PickDustpan),
             .take = {"QE_Dustpan.png"},
             .tool = {"QE_Dustpan.png"},
             .dirt = numberedPictures("QE_Poo_%d_floor.png", 2),
             .watch = {{"QE_Poo_1_floor.png", Shows::Moving}, {"QE_Poo_2_floor.png", Shows::Moving}},
             .once = true},
            {.name = "broom, poo 1",
             .reached = sweepingPoo(1),
             .take = {"QE_BroomThumb.png"},
             .tool = {"QE_BroomThumb.png"},
             .dirt = {"QE_Poo_1_floor.png"},
             .watch = {{"QE_Poo_1_floor.png", Shows::Moving}}},
            {.name = "broom, poo 2",
             .reached = sweepingPoo(2),
             .take = {"QE_BroomThumb.png"},
             .tool = {"QE_BroomThumb.png"},
             .dirt = {"QE_Poo_2_floor.png"},
             .watch = {{"QE_Poo_2_floor.png", Shows::Moving}}},
            {.name = "mop",
             .reached = waitingAt<PetHouse>(PickMop),
             .take = {"QE_Mop_thumb.png"},
             .tool = {"QE_Mop_use_1.png", "QE_Mop_use_2.png"},
             .dirt = numberedPictures("QE_Water_%d.png", 4)},
            {.name = "soap",
             .reached = waitingAt<PetHouse>(PickSoap),
             .take = {"QE_Soap_thumb.png"},
             .tool = {"QE_Soap_use.png"},
             .dirt = {"puppy_page.png"},
             .watch = {{"QE_Soap_bubble.png", Shows::Coating}},
             .reasons = {{Check::FalseReach, "a bar of soap lathers with all of it"}}},
            {.name = "water pipe",
             .reached = waitingAt<PetHouse>(PickPipe),
             .take = {"QE_Water_pipe_thumb.png"},
             .tool = {"QE_Water_pipe_use.png"},
             .dirt = {"QE_Soap_bubble.png"}},
            {.name = "towel",
             .reached = waitingAt<PetHouse>(PickTowel),
             .take = {"QE_Towel_thumb.png"},
             .tool = {"QE_Towel_use.png"},
             .dirt = {"QE_Water_drop.png"},
             .reasons = {{Check::FalseReach, "a towel dries with all of its cloth"}}},
        },
});

}  // namespace
}  // namespace sudsworth::sight
