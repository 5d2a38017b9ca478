/*
 * Keeps a list of the sounds started and passes their control on to the device. Effects come
 * through `play`, which merges repeats within a frame, while loops go straight to `start`. An
 * entry leaves the list when it is stopped or, for an effect, when a later `start` finds it
 * finished.
 */
#include "engine/services/audio.h"

#include <algorithm>

#include "engine/services/assets.h"

namespace engine {

bool Audio::load(const std::string& file) {
    if (!assets_.has(file)) return false;
    if (device_.load(file)) return true;
    assets_.reportFault(file, "damaged");
    return false;
}

SoundId Audio::play(const std::string& file, double volume) {
    const auto started = std::find_if(startedThisFrame_.begin(), startedThisFrame_.end(),
                                      [&file](const auto& each) { return each.first == file; });
    // Only a sound still listed is shared: after a `stopAll` in the same frame the file starts
    // anew. The match is by file alone, so a repeat's volume has no effect.
    if (started != startedThisFrame_.end() &&
        std::any_of(playing_.begin(), playing_.end(),
                    [&](Playing each) { return each.id == started->second; })) {
        return started->second;
    }
    const SoundId id = start(file, false, volume);
    startedThisFrame_.emplace_back(file, id);
    return id;
}

SoundId Audio::start(const std::string& file, bool loops, double volume) {
    // Loops are kept until they are stopped, whatever the device says of them.
    std::erase_if(playing_, [this](Playing sound) { return !sound.loops && device_.hasFinished(sound.id); });

    // A faulty file plays as silence, so that a loop of it still reports looping and is not retried.
    const SoundId id = ++lastId_;
    if (load(file)) device_.start(id, file, loops, volume);
    playing_.push_back({id, loops});
    return id;
}

void Audio::stop(SoundId sound) {
    // The device hears only of sounds that were still listed.
    if (std::erase_if(playing_, [sound](Playing each) { return each.id == sound; }) > 0) device_.stop(sound);
}

void Audio::stopAll() {
    for (const Playing sound : playing_) device_.stop(sound.id);
    playing_.clear();
}

void Audio::pauseAll() {
    for (const Playing sound : playing_) device_.setPaused(sound.id, true);
}

void Audio::resumeAll() {
    for (const Playing sound : playing_) device_.setPaused(sound.id, false);
}

bool Audio::isLooping(SoundId sound) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [sound](Playing each) { return each.id == sound && each.loops; });
}

}  // namespace engine
