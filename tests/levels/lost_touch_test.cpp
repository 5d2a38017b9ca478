// A cancelled touch, and one that ends while a popup covers the level, let go of what they held exactly as a
// lift does, in levels of different families.

#include <gmock/gmock.h>

#include <set>

#include "levels/living_pet_bike/bike/bike_cleaning_view.h"
#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"
#include "tests/players/solve.h"

namespace sudsworth::test {
namespace {

template <class Screen>
std::function<bool(Game&)> atStage(typename Screen::Stage stage) {
    return [stage](Game& game) {
        return game.screen<Screen>() != nullptr && game.screen<Screen>()->stage() == stage;
    };
}

struct Case {
    const char* name;
    int level;
    /// The tool is held; and, once it is let go, the level waits for it again.
    std::function<bool(Game&)> holding;
    std::function<bool(Game&)> waiting;
    /// What plays while the tool is held and stops when it is let go, if anything does.
    const char* loop;
};

enum class Way { Lift, Cancel, EndUnderPopup };

/// What is heard and seen once the held tool has been let go one way.
struct Release {
    bool waiting = false;
    std::set<std::string> sounds;
    std::vector<std::string> loops;
};

Release letGo(const Case& each, Way way) {
    Game game;
    game.openLevel(each.level);
    if (!playUntil(game, [&] { return each.holding(game); })) throw std::runtime_error("never held");
    for (int moves = 0; moves < 10; ++moves)
        game.move(game.fingers().at(0) + Vec2{moves % 2 == 0 ? 6 : -6, 0});
    EXPECT_TRUE(each.holding(game));
    if (each.loop != nullptr) {
        EXPECT_THAT(game.speaker.audibleLoops(), testing::Contains(each.loop));
    }
    const std::size_t heard = game.recording.events.size();
    switch (way) {
        case Way::Lift: game.up(); break;
        case Way::Cancel: game.cancel(); break;
        case Way::EndUnderPopup:
            // The other finger stays down until the first has lifted, so that only the end under the popup
            // can let go.
            game.down(game.sprite("leval_button.png").screenBox().centre(), 1);
            EXPECT_TRUE(game.waitUntil([&] { return game.stackDepth() == 2; }, 1s));
            game.up();
            game.up(1);
            game.wait(0.5s);
            game.tap(game.sprite("New_No.png").screenBox().centre(), 1);
            EXPECT_TRUE(game.waitUntil([&] { return game.stackDepth() == 1; }, 1s));
            break;
    }
    game.wait(1.5s);
    Release seen{each.waiting(game), {}, game.speaker.audibleLoops()};
    for (std::size_t i = heard; i < game.recording.events.size(); ++i) {
        if (const auto* sound = std::get_if<SoundEvent>(&game.recording.events[i]))
            seen.sounds.insert(sound->file);
    }
    return seen;
}

const auto kCases = std::to_array<Case>({
    {"bike brush", 12, atStage<BikeCleaningView>(BikeCleaningView::Stage::Brushing),
     atStage<BikeCleaningView>(BikeCleaningView::Stage::PickBrush), nullptr},
    {"pet house water pipe", 11, atStage<PetHouseCleaning>(PetHouseCleaning::Stage::Rinsing),
     atStage<PetHouseCleaning>(PetHouseCleaning::Stage::PickPipe), "BV_pipe_water.mp3"},
    {"study room spray", 2, atStage<StudyRoomView>(StudyRoomView::Stage::SprayingWindow),
     atStage<StudyRoomView>(StudyRoomView::Stage::PickSpray), "cleaningSpray.mp3"},
});

TEST(LostTouches, LetGoAsALiftDoes) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        const Release lift = letGo(each, Way::Lift);
        EXPECT_TRUE(lift.waiting);
        if (each.loop != nullptr) {
            EXPECT_THAT(lift.loops, testing::Not(testing::Contains(each.loop)));
        }
        for (const Way way : {Way::Cancel, Way::EndUnderPopup}) {
            SCOPED_TRACE(way == Way::Cancel ? "cancelled" : "ended under a popup");
            const Release lost = letGo(each, way);
            EXPECT_TRUE(lost.waiting) << "the tool went home";
            EXPECT_EQ(lost.loops, lift.loops);
            for (const std::string& sound : lift.sounds) EXPECT_TRUE(lost.sounds.contains(sound)) << sound;
        }
    }
}

}  // namespace
}  // namespace sudsworth::test
