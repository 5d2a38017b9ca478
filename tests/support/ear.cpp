#include "tests/support/ear.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <utility>

#include "levels/common/level.h"

namespace sudsworth::test {
namespace {

constexpr const char* kMusic = "background_music_01.mp3";

/// Loops that something in a level keeps using while the child could touch another thing.
struct Busy {
    std::string_view screen;
    std::string_view loop;
};
constexpr std::array kRunningMachines{
    Busy{"LaundryView", "washing-machine-soft.mp3"},  // a machine hums as long as it shakes through its run
    Busy{"Utensils_View", "HV_pipe_water.mp3"},       // the tap runs, as it shows, until the child shuts it
    Busy{"KitchenCleaning",
         "A_cleaningSpray.mp3"},  // the pantry spray sprays the table by itself, touches open
};

bool isInUse(const std::string& screen, const std::string& loop) {
    return loop == kMusic || std::ranges::any_of(kRunningMachines, [&](const Busy& busy) {
               return busy.screen == screen && busy.loop == loop;
           });
}

constexpr std::array kNamedPraise{"amazing.mp3",
                                  "awesome.mp3",
                                  "perfect.mp3",
                                  "fantastic.mp3",
                                  "great.mp3",
                                  "welldone.mp3",
                                  "wonderful.mp3",
                                  "excellent.mp3",
                                  "you_are_very_telented.mp3",
                                  "you_have_got_skills.mp3"};

std::string at(Seconds time) {
    std::ostringstream text;
    text.precision(3);
    text << std::fixed << time.count() << " s: ";
    return text.str();
}

}  // namespace

bool Ear::isPraise(const std::string& file) {
    return file.starts_with("appreciation_sound_") ||
           std::ranges::find(kNamedPraise, file) != kNamedPraise.end();
}

Ear::Ear(Rig& rig, Lengths lengthOf)
    : rig_(rig), lengthOf_(std::move(lengthOf)), step_(std::exchange(rig.aroundStep, {})) {
    rig_.speaker.onStart = [this](SoundId id, const SoundEvent& sound) { hear(id, sound); };
    rig_.aroundStep = [this] {
        if (step_) {
            step_();
        } else {
            rig_.engine.step();
        }
        afterFrame();
    };
}

Ear::~Ear() {
    rig_.speaker.onStart = nullptr;
    rig_.aroundStep = std::move(step_);
}

void Ear::hear(SoundId id, const SoundEvent& sound) {
    const Seconds now = rig_.recording.clock;
    if (now != frame_) {
        frame_ = now;
        startedThisFrame_.clear();
    }
    if (!startedThisFrame_.insert(sound.file).second) note(now, {sound.file, " started twice in one frame"});
    if (!isPraise(sound.file)) return;

    // A voice that was stopped, or cut short by a new scene, is no longer heard.
    std::erase_if(praise_, [&](const Speaking& voice) {
        return voice.until <= now || !rig_.speaker.voices.contains(voice.id);
    });
    for (const Speaking& voice : praise_) note(now, {sound.file, " spoken over ", voice.file});
    praise_.push_back({id, sound.file, now + lengthOf_(sound.file)});
}

void Ear::afterFrame() {
    const auto* level = rig_.screen<Level>();
    if (level == nullptr || level->isBusy() || !rig_.fingers().empty() || rig_.stackDepth() != 1) return;
    const std::string screen = rig_.screenName();
    for (const std::string& loop : rig_.speaker.audibleLoops()) {
        if (!isInUse(screen, loop))
            note(rig_.now(), {loop, " loops on while ", screen, " waits for a touch"});
    }
}

void Ear::note(Seconds when, std::initializer_list<std::string_view> words) {
    std::string kind;
    for (const std::string_view word : words) kind += word;
    // The same fault is told once, however often it recurs.
    if (noted_.insert(kind).second) faults_.push_back(at(when) + kind);
}

}  // namespace sudsworth::test
