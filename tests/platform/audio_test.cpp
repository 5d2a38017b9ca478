/*
 * Tests the mixer through real decoded samples instead of a recording of calls. faultOf judges a
 * decoded sound: one test applies it to every built file, and another feeds it generated WAV files
 * with known faults to prove that it notices them. isAudible taps the running mix to tell whether
 * pausing and suspending really silence it. The driver has to be chosen before an SdlAudio is
 * created, because SDL reads the variable when audio starts.
 */
#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <fstream>
#include <numbers>
#include <optional>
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
    // Looks only at the folder itself, not below it, and yields the files in no particular order.
    for (const auto& entry : fs::directory_iterator(builtAssets())) {
        const fs::path kind = entry.path().extension();
        if (kind == ".mp3" || kind == ".ogg") files.push_back(entry.path().filename());
    }
    return files;
}

int peakOf(std::span<const Sint16> samples) {
    int peak = 0;
    // std::abs works on an int here, so the lowest sample, -32768, gives 32768 without
    // overflowing. An empty span gives 0.
    for (const Sint16 sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

int peakOf(const Uint8* bytes, std::size_t length) {
    return peakOf(std::span(reinterpret_cast<const Sint16*>(bytes), length / 2));
}

/// What a listener would hear wrong in a decoded sound, or nothing. The mixer plays two channels.
std::optional<std::string> faultOf(const Mix_Chunk& sound) {
    // The length is in bytes, and the samples alternate between left and right. Reading them as
    // 16-bit holds because the mixer converts each chunk to its own output format on loading.
    const std::span samples(reinterpret_cast<const Sint16*>(sound.abuf), sound.alen / sizeof(Sint16));
    const int peak = peakOf(samples);
    // The limit is 32767 / 30 = 1092. An empty sound has peak 0 and leaves here, so the indexing
    // further down always has samples to read.
    if (peak < SDL_MAX_SINT16 / 30) return "is silent";
    // -1 dBFS: a sound that reaches it passes -1 dBTP between its samples.
    if (peak >= SDL_MAX_SINT16 * 891 / 1000) return "clips";

    // Only a loop may end loud, and then its end runs on into its start.
    const std::size_t lastMillisecond = std::min<std::size_t>(std::size_t{2} * 44, samples.size());
    // One millisecond is 44 frames of two samples, so 88 samples. A peak within a twentieth of the
    // loudest counts as a quiet end and needs no look at the seam.
    if (peakOf(samples.last(lastMillisecond)) > peak / 20) {
        for (const std::size_t channel : {0, 1}) {
            // Compares the first frame with the last, channel by channel. The unfaded tone at half
            // scale starts at about 16,383 and ends about 34 lower, far less than a tenth of its
            // peak, so it passes as a loop.
            const int seam = samples[channel] - samples[samples.size() - 2 + channel];
            if (std::abs(seam) > peak / 10) return "ends in a click";
        }
    }
    return std::nullopt;
}

/// A mono sound at the mixer's rate.
void writeWav(const fs::path& path, const std::vector<Sint16>& samples) {
    const auto word = [](std::ostream& out, std::uint32_t value, int bytes) {
        // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
        for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
    };
    const auto dataBytes = static_cast<std::uint32_t>(2 * samples.size());
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The size counts everything after its own field: the other 36 header bytes and the data. For
    // 4410 samples that is 36 + 8820 = 8856.
    word(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {44100, 4}, {2 * 44100, 4}, {2, 2}, {16, 2}}) {
        word(out, value, bytes);
    }
    out << "data";
    word(out, dataBytes, 4);
    for (const Sint16 sample : samples) word(out, static_cast<std::uint16_t>(sample), 2);
}

/// A tenth of a second of 450 Hz, a whole number of cycles, at this share of full scale.
std::vector<Sint16> tone(double level, bool faded, double phase = 0) {
    // At 44,100 samples a second this is 0.1 s and holds 45 cycles, so the end of an unfaded tone
    // runs smoothly into its start.
    std::vector<Sint16> samples(4410);
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double fade =
            faded ? std::sin(std::numbers::pi * static_cast<double>(n) / static_cast<double>(samples.size()))
                  : 1;
        const double wave =
            fade * level * std::sin(2 * std::numbers::pi * 450 * static_cast<double>(n) / 44100.0 + phase);
        // Clamping flattens the crests of a level above 1, which is how the clipped case is made,
        // and keeps the cast within the range of Sint16.
        samples[n] = static_cast<Sint16>(std::clamp(wave, -1.0, 1.0) * SDL_MAX_SINT16);
    }
    return samples;
}

/// Listens to the mixer's next few buffers.
bool isAudible() {
    // The mixer calls back on its own thread while the test polls, hence the atomics. The wait
    // ends at the first non-zero sample or after eight silent buffers, so it needs an open device
    // that keeps mixing.
    struct Ear {
        std::atomic<int> buffers;
        std::atomic<bool> heard;
    } ear{};
    Mix_SetPostMix(
        [](void* data, Uint8* bytes, int length) {
            auto& listener = *static_cast<Ear*>(data);
            // Noted before the buffer is counted, so that a reader who sees eight buffers also
            // sees what was heard in them.
            if (peakOf(bytes, length) > 0) listener.heard = true;
            ++listener.buffers;
        },
        &ear);
    while (!ear.heard && ear.buffers < 8) std::this_thread::sleep_for(2ms);
    // The callback must be removed before this returns, as it writes to ear, which lives on this
    // stack frame.
    Mix_SetPostMix(nullptr, nullptr);
    return ear.heard;
}

/// The real mixer, on a device that plays to nobody.
class Mixer : public testing::Test {
protected:
    // Runs before each test's body and so before its SdlAudio. The variable belongs to the whole
    // process, and setting it anew undoes the choice of a test that picked another driver.
    Mixer() { useDriver("dummy"); }
    static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
};

TEST_F(Mixer, DecodesEveryBuiltSoundAndNoneIsSilentClippedOrCutOff) {
    SdlAudio audio(builtAssets());
    const std::vector<std::string> files = builtSounds();
    ASSERT_THAT(files, testing::Contains(kMusic));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // load only reports success, so the file is decoded a second time to get at its samples.
        // That relies on the mixer that audio opened, and the handle frees the chunk before audio
        // is destroyed.
        EXPECT_TRUE(audio.load(file));
        const platform::Handle<Mix_Chunk, Mix_FreeChunk> sound(
            Mix_LoadWAV((builtAssets() + '/' + file).c_str()));
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(faultOf(*sound), std::nullopt);
    }
}

TEST_F(Mixer, HearsSoundsThatAreSilentClippedOrCutOff) {
    const TemporaryFolder folder;
    SdlAudio audio(folder.path());
    std::vector<Sint16> cutOff = tone(0.5, true);
    // This leaves 2230 samples. The last is near the lowest point of a wave at full fade, about
    // -16,370, while the first is 0, so the seam is far beyond a tenth of the peak.
    cutOff.resize(cutOff.size() / 2 + 25);  // near a crest of the wave
    struct Case {
        std::string name;
        std::vector<Sint16> samples;
        std::optional<std::string> fault;
    };
    // The levels sit on either side of the limits in faultOf: 0.02 peaks near 655, under 1092, and
    // 0.95 near 31,128, over 29,195. The last two must pass, one because it ends quietly and the
    // other because its loud end meets its start.
    const auto sounds = std::to_array<Case>({
        {"silence", std::vector<Sint16>(4410), "is silent"},
        {"whisper", tone(0.02, true), "is silent"},
        {"clipped", tone(1.5, true), "clips"},
        {"too loud", tone(0.95, true), "clips"},
        {"cut off", cutOff, "ends in a click"},
        {"faded", tone(0.5, true), std::nullopt},
        {"loop", tone(0.5, false, std::numbers::pi / 2), std::nullopt},
    });
    for (const auto& [name, samples, fault] : sounds) {
        SCOPED_TRACE(name);
        writeWav(folder.path() / (name + ".wav"), samples);
        ASSERT_TRUE(audio.load(name + ".wav"));
        const platform::Handle<Mix_Chunk, Mix_FreeChunk> sound(
            Mix_LoadWAV((folder.path() / (name + ".wav")).c_str()));
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(faultOf(*sound), fault);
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
    // Once the channels are full, a further one-shot effect gets none and counts as finished at
    // once.
    EXPECT_TRUE(audio.hasFinished(last)) << "every channel should be busy";
    // A loop still finds a place when all channels are busy, and the check below shows that it
    // took neither the music's nor the other loop's.
    audio.start(++last, kEffect, true, 1);
    for (const SoundId loop : {1, 2, last}) EXPECT_FALSE(audio.hasFinished(loop)) << loop;

    // Stopping 2 frees a channel for the new effect. The second stop with the same id must then do
    // nothing, though the channel is in use again.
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

        // A pause has to survive a trip to the background: lifting the suspension must not wake a
        // sound that was paused by itself.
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
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before load reads it.
        std::ofstream(folder.path() / "bad.mp3") << std::string(bytes, 'x');
        EXPECT_FALSE(audio.load("bad.mp3")) << bytes;
    }
}

TEST_F(Mixer, PlaysSilentlyWithoutADevice) {
    // Replaces the fixture's choice with a name that matches no driver, so no device opens. It has
    // to come before SdlAudio is created.
    useDriver("none");
    SdlAudio audio(builtAssets());
    EXPECT_TRUE(audio.load(kEffect));
    audio.start(1, kEffect, false, 1);
    audio.setPaused(1, true);
    audio.setSuspended(true);
    // Without a device the sound counts as finished straight away, even when paused and suspended,
    // so nothing waits for it forever.
    EXPECT_TRUE(audio.hasFinished(1));
    audio.stop(1);
}

}  // namespace
}  // namespace sudsworth::test
