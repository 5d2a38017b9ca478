#include "tools/drive/sound_lengths.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <map>

#include "platform/sdl/handles.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/support/rig.h"

namespace sudsworth::test {

engine::Seconds soundLength(const std::string& file) {
    static std::map<std::string, engine::Seconds> known;
    if (const auto found = known.find(file); found != known.end()) return found->second;

    // The game's own mixer, on a device that plays to nobody, decodes to the format that it plays.
    static const platform::SdlAudio mixer = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return platform::SdlAudio(builtAssets());
    }();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    const platform::Handle<Mix_Chunk, Mix_FreeChunk> sound(Mix_LoadWAV((builtAssets() + '/' + file).c_str()));
    if (sound == nullptr || Mix_QuerySpec(&rate, &format, &channels) == 0) return known[file] = {};
    const double frames = sound->alen / (SDL_AUDIO_BITSIZE(format) / 8.0 * channels);
    return known[file] = engine::Seconds(frames / rate);
}

}  // namespace sudsworth::test
