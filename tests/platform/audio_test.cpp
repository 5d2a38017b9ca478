#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "platform/sdl/sdl_audio.h"
#include "tests/support/rig.h"
#include "tests/support/temporary_folder.h"

namespace sudsworth::test {
namespace {

namespace fs = std::filesystem;
using platform::SdlAudio;

const std::string kMusic = "background_music_01.mp3";
const std::string kEffect = "shower_water.mp3";

std::vector<std::string> builtSounds() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(builtAssets())) {
        const fs::path kind = entry.path().extension();
        if (kind == ".mp3" || kind == ".ogg") files.push_back(entry.path().filename());
    }
    return files;
}

int peakOf(const Uint8* bytes, std::size_t length) {
    int peak = 0;
    for (const Sint16 sample : std::span(reinterpret_cast<const Sint16*>(bytes), length / 2)) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// Listens to the mixer's next few buffers.
bool isAudible() {
    struct Ear {
        std::atomic<int> buffers;
        std::atomic<bool> heard;
    } ear{};
    Mix_SetPostMix(
        [](void* data, Uint8* bytes, int length) {
            auto& listener = *static_cast<Ear*>(data);
            if (peakOf(bytes, length) > 0) listener.heard = true;
            ++listener.buffers;
        },
        &ear);
    while (!ear.heard && ear.buffers < 8) std::this_thread::sleep_for(2ms);
    Mix_SetPostMix(nullptr, nullptr);
    return ear.heard;
}

/// The real mixer, on a device that plays to nobody.
class Mixer : public testing::Test {
protected:
    Mixer() { useDriver("dummy"); }
    static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
};

TEST_F(Mixer, DecodesEveryBuiltSoundAndNoneIsSilentOrClipped) {
    SdlAudio audio(builtAssets());
    const std::vector<std::string> files = builtSounds();
    ASSERT_THAT(files, testing::Contains(kMusic));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(audio.load(file));
        const platform::Handle<Mix_Chunk, Mix_FreeChunk> sound(
            Mix_LoadWAV((builtAssets() + '/' + file).c_str()));
        ASSERT_NE(sound, nullptr);
        const int peak = peakOf(sound->abuf, sound->alen);
        EXPECT_GT(peak, SDL_MAX_SINT16 / 30);
        EXPECT_LT(peak, SDL_MAX_SINT16);
    }
}

TEST_F(Mixer, AFloodOfEffectsCutsOffNeitherMusicNorLoops) {
    SdlAudio audio(builtAssets());
    audio.setSuspended(true);  // so that nothing ends by itself
    audio.start(1, kMusic, true, 0.3);
    audio.start(2, kEffect, true, 1);
    SoundId last = 2;
    for (const std::string& file : builtSounds()) {
        if (file != kMusic) audio.start(++last, file, false, 1);
    }
    EXPECT_TRUE(audio.hasFinished(last)) << "every channel should be busy";
    audio.start(++last, kEffect, true, 1);
    for (const SoundId loop : {1, 2, last}) EXPECT_FALSE(audio.hasFinished(loop)) << loop;

    audio.stop(2);
    audio.start(++last, kEffect, false, 1);
    audio.stop(2);
    EXPECT_FALSE(audio.hasFinished(last)) << "an old id must not reach the new sound on its channel";
}

TEST_F(Mixer, TheBackgroundSilencesWithoutChangingWhatIsPaused) {
    SdlAudio audio(builtAssets());
    SoundId sound = 0;
    for (const std::string& file : {kMusic, kEffect}) {
        SCOPED_TRACE(file);
        audio.start(++sound, file, true, 0.1);
        EXPECT_TRUE(isAudible());
        audio.setSuspended(true);
        EXPECT_FALSE(isAudible());
        audio.setSuspended(false);
        EXPECT_TRUE(isAudible());

        audio.setPaused(sound, true);
        audio.setSuspended(true);
        audio.setSuspended(false);
        EXPECT_FALSE(isAudible());
        audio.stop(sound);
        audio.start(++sound, file, true, 0.1);
        EXPECT_TRUE(isAudible()) << "a pause must not outlive its sound";
        audio.stop(sound);
        EXPECT_FALSE(isAudible());
    }
}

TEST_F(Mixer, RefusesDamagedFiles) {
    const TemporaryFolder folder;
    SdlAudio audio(folder.path());
    for (const int bytes : {0, 100, 1'000'000}) {
        std::ofstream(folder.path() / "bad.mp3") << std::string(bytes, 'x');
        EXPECT_FALSE(audio.load("bad.mp3")) << bytes;
    }
}

TEST_F(Mixer, PlaysSilentlyWithoutADevice) {
    useDriver("none");
    SdlAudio audio(builtAssets());
    EXPECT_TRUE(audio.load(kEffect));
    audio.start(1, kEffect, false, 1);
    audio.setPaused(1, true);
    audio.setSuspended(true);
    EXPECT_TRUE(audio.hasFinished(1));
    audio.stop(1);
}

}  // namespace
}  // namespace sudsworth::test
