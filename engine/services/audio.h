#pragma once

#include <string>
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

    SoundId play(const std::string& file, double volume = 1) { return start(file, false, volume); }
    SoundId loop(const std::string& file, double volume = 1) { return start(file, true, volume); }
    void preload(const std::string& file) { load(file); }

    void stop(SoundId sound);
    void stopAll();
    /// Pauses what is playing now; sounds started later play.
    void pauseAll();
    void resumeAll();

    /// True also while the loop is paused.
    bool isLooping(SoundId sound) const;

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
    SoundId lastId_ = kNoSound;
};

}  // namespace engine
