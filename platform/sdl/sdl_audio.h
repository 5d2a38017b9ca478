#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/services/platform.h"
#include "platform/sdl/handles.h"

namespace platform {

/// Sound through SDL_mixer, or silence if there is no device. There is one at a time.
///
/// Effects are decoded whole, and the least recently used are dropped to keep memory flat. A long file is
/// music: it is decoded as it plays, on a channel that no effect can take and only newer music takes over.
class SdlAudio final : public engine::AudioDevice {
public:
    explicit SdlAudio(std::string assetsFolder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool load(const std::string& file) override;
    void start(engine::SoundId sound, const std::string& file, bool loop, double volume) override;
    void stop(engine::SoundId sound) override;
    void setPaused(engine::SoundId sound, bool paused) override;
    bool hasFinished(engine::SoundId sound) const override { return find(sound) == nullptr; }
    void setSuspended(bool suspended) override;

private:
    struct Effect {
        Handle<Mix_Chunk, Mix_FreeChunk> samples;
        std::uint64_t lastUse = 0;
    };
    struct Voice {
        int channel = 0;
        bool paused = false;
    };

    bool loadMusic(const std::string& file, const std::string& path);
    bool loadEffect(const std::string& file, const std::string& path);
    void makeRoomForEffects();
    bool isInUse(const Effect& effect) const;

    void assign(int channel, engine::SoundId sound);
    /// Null if the sound is over.
    const Voice* find(engine::SoundId sound) const;
    void applyPause(const Voice& voice) const;

    std::string folder_;
    Subsystem subsystem_{SDL_INIT_AUDIO};
    bool open_ = false;
    bool suspended_ = false;
    std::map<std::string, Handle<Mix_Music, Mix_FreeMusic>> music_;
    std::map<std::string, Effect> effects_;
    std::uint64_t uses_ = 0;
    /// The last sound started on each channel.
    std::map<engine::SoundId, Voice> voices_;
};

}  // namespace platform
