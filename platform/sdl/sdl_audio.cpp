/*
 * Plays sound files through SDL_mixer: large ones as music, of which one plays at a time, and
 * small ones as decoded effects on numbered channels. Starting a sound loads its file if needed
 * and records which channel the sound has; stopping and pausing go through that record. A record
 * can outlast its sound, so the mixer is asked whether the channel is still busy. If no device
 * opens, loading reports success and nothing plays.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/services/log.h"

namespace platform {
namespace {

using engine::SoundId;

/// That of the sound files, which therefore load without resampling.
constexpr int kSampleRate = 44100;
// About 23 ms of sound at this rate, which is the least delay the buffer adds.
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
/// Stands for the music's channel, which has no number.
constexpr int kMusicChannel = -2;

/// A larger file would take more than a frame to decode.
constexpr std::uintmax_t kLargestEffectFile = 128 << 10;
// Counts decoded bytes. At 16 bits, two channels and 44100 frames a second, this holds about 35
// seconds.
constexpr std::size_t kEffectMemory = 6 << 20;
/// Leaves room for praise, a chime and a tool to sound at once without clipping.
constexpr double kHeadroom = 0.7;

int mixerVolume(double volume) {
    // Full volume gives 0.7 * 128 = 89.6, rounded to 90; a volume above 1 gives the same.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * kHeadroom * MIX_MAX_VOLUME));
}

/// True also while paused.
bool isBusy(int channel) {
    return (channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

std::optional<int> freeChannel(bool mustHaveOne) {
    // An argument of -1 only asks for the number of channels. If all 32 are busy, a sound that
    // must play gets a 33rd, numbered 32, and any other gets none.
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        if (!isBusy(channel)) return channel;
    }
    if (!mustHaveOne) return std::nullopt;
    Mix_AllocateChannels(channels + 1);
    return channels;
}

}  // namespace

SdlAudio::SdlAudio(std::string assetsFolder) : folder_(std::move(assetsFolder)) {
    // The device is tried only if the audio subsystem runs.
    open_ = subsystem_.isRunning() &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (open_) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        engine::logWarning("playing without sound: %s", SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Music and effects must be freed while the mixer is still open, so the maps are emptied here
    // and not left to the members' own destruction.
    music_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudio::load(const std::string& file) {
    // Without a device this is true as well, so that silence is not taken for a damaged file.
    if (!open_ || music_.contains(file) || effects_.contains(file)) return true;
    const std::string path = folder_ + '/' + file;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error) return false;
    // The size on disk decides: a file of exactly 131072 bytes is still an effect.
    return bytes > kLargestEffectFile ? loadMusic(file, path) : loadEffect(file, path);
}

bool SdlAudio::loadMusic(const std::string& file, const std::string& path) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    // The entry is made only on success, since an empty one would make the next load believe that
    // the file is there.
    if (music != nullptr) music_[file].reset(music);
    return music != nullptr;
}

bool SdlAudio::loadEffect(const std::string& file, const std::string& path) {
    Effect effect{{Mix_LoadWAV(path.c_str()), {}}, ++uses_};
    if (!effect.samples || effect.samples->alen == 0) return false;
    // Room is made before the new effect goes in, so it cannot be thrown out itself; its own bytes
    // come on top of the limit.
    makeRoomForEffects();
    effects_[file] = std::move(effect);
    return true;
}

// Drops idle effects, the one unused for longest first, until the rest fit: with 8 MiB held and an
// oldest of 3 MiB, one is enough. Effects that are playing stay even above the limit, as freeing
// their samples would cut them off.
void SdlAudio::makeRoomForEffects() {
    std::size_t bytes = 0;
    std::map<std::uint64_t, std::string> idleByLastUse;
    for (const auto& [file, effect] : effects_) {
        bytes += effect.samples->alen;
        if (!isInUse(effect)) idleByLastUse[effect.lastUse] = file;
    }
    for (const auto& [lastUse, file] : idleByLastUse) {
        if (bytes <= kEffectMemory) break;
        bytes -= effects_.extract(file).mapped().samples->alen;
    }
}

bool SdlAudio::isInUse(const Effect& effect) const {
    return std::ranges::any_of(voices_, [&](const auto& entry) {
        const int channel = entry.second.channel;
        // The mixer still names a channel's last chunk after it has ended, so the channel must be
        // busy too.
        return channel != kMusicChannel && isBusy(channel) && Mix_GetChunk(channel) == effect.samples.get();
    });
}

void SdlAudio::start(SoundId sound, const std::string& file, bool loop, double volume) {
    if (!open_ || !load(file)) return;
    const int repeats = loop ? -1 : 0;
    if (const auto music = music_.find(file); music != music_.end()) {
        Mix_VolumeMusic(mixerVolume(volume));
        if (Mix_PlayMusic(music->second.get(), repeats) == 0) assign(kMusicChannel, sound);
    } else if (const auto channel = freeChannel(loop)) {
        Effect& effect = effects_.at(file);
        effect.lastUse = ++uses_;
        Mix_Volume(*channel, mixerVolume(volume));
        if (Mix_PlayChannel(*channel, effect.samples.get(), repeats) >= 0) assign(*channel, sound);
    }
}

void SdlAudio::assign(int channel, SoundId sound) {
    // A channel belongs to one sound. If the record of an ended sound stayed, stopping that sound
    // would silence the new one.
    std::erase_if(voices_, [channel](const auto& entry) { return entry.second.channel == channel; });
    // Applied at once, so a sound started while all are suspended is held from the start.
    applyPause(voices_[sound] = {channel});
}

const SdlAudio::Voice* SdlAudio::find(SoundId sound) const {
    const auto voice = voices_.find(sound);
    return voice != voices_.end() && isBusy(voice->second.channel) ? &voice->second : nullptr;
}

void SdlAudio::stop(SoundId sound) {
    const Voice* voice = find(sound);
    if (voice == nullptr) return;
    voice->channel == kMusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(voice->channel);
    voices_.erase(sound);
}

void SdlAudio::setPaused(SoundId sound, bool paused) {
    const auto voice = voices_.find(sound);
    if (voice == voices_.end()) return;
    voice->second.paused = paused;
    applyPause(voice->second);
}

void SdlAudio::setSuspended(bool suspended) {
    suspended_ = suspended;
    // Each voice keeps its own pause, so one that was paused by itself stays so when the
    // suspension ends.
    for (const auto& [sound, voice] : voices_) applyPause(voice);
}

void SdlAudio::applyPause(const Voice& voice) const {
    const bool held = voice.paused || suspended_;
    if (voice.channel == kMusicChannel) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        held ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
    }
}

}  // namespace platform
