#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/platform.h"

namespace engine {

class Assets;

/// The sounds that the game has started. An id that is unknown or over is harmless everywhere.
class Audio {
public:
    Audio(AudioDevice& device, Assets& assets) : device_(device), assets_(assets) {}
    ~Audio() { stopAll(); }
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// An effect that was started already in this frame, and plays still, is not started again: what arrives
    /// together sounds once, not twice as loud. The second call gets the first one's id.
    SoundId play(const std::string& file, double volume = 1);
    SoundId loop(const std::string& file, double volume = 1) { return start(file, true, volume); }
    void preload(const std::string& file) { load(file); }

    void stop(SoundId sound);
    void stopAll();
    /// Pauses what is playing now; sounds started later play.
    void pauseAll();
    void resumeAll();

    /// True also while the loop is paused.
    bool isLooping(SoundId sound) const;

    /// A new frame begins: the effects started from now on are new.
    void beginFrame() { startedThisFrame_.clear(); }

private:
    struct Playing {
        SoundId id;
        bool loops;
    };

    bool load(const std::string& file);
    SoundId start(const std::string& file, bool loops, double volume);

    AudioDevice& device_;
    Assets& assets_;
    std::vector<Playing> playing_;
    std::vector<std::pair<std::string, SoundId>> startedThisFrame_;
    SoundId lastId_ = kNoSound;
};

}  // namespace engine
