/*
 * Stands in for the platform and writes what the game asks of it into one shared `Recording`, each
 * event stamped with its clock. This code only reads that clock; whoever runs the frames must move
 * it on. Sounds live in `voices` from `start` until they end, in one of two ways: by the clock in
 * `playOut` once `hearLengths` has been called, or else by the number of later sounds. Host calls
 * are answered from a table of set answers first, then with the desktop's.
 */
#include "tests/support/fakes.h"

#include <algorithm>
#include <utility>

namespace sudsworth::test {
namespace {

using engine::HostValue;

/// How many later sounds a one-shot outlasts.
constexpr int kOneShotLife = 32;

// `Kind` follows from the member pointer: `&SoundEvent::file` picks the sound starts and skips
// every other event, in the order recorded.
template <class Kind>
std::vector<std::string> namesOf(const std::vector<Event>& events, std::string Kind::*name) {
    std::vector<std::string> names;
    for (const Event& event : events) {
        if (const auto* match = std::get_if<Kind>(&event)) names.push_back(match->*name);
    }
    return names;
}

// A method not listed gets a default value, which still counts as an answer; only
// `RecordingHost::answer` can make a method missing.
HostValue desktopAnswer(std::string_view method) {
    if (method == "isLoadinterstitialAd") return "YES";
    if (method == "isIconLoaded") return "NO";
    if (method == "bannerHeight") return "0";
    if (method == "isOpenFromList") return 0;
    return {};
}

}  // namespace

std::vector<std::string> Recording::sounds() const {
    return namesOf(events, &SoundEvent::file);
}

std::vector<std::string> Recording::hostCalls() const {
    return namesOf(events, &HostEvent::method);
}

std::vector<std::string> Recording::screens() const {
    return namesOf(events, &AnalyticsEvent::screen);
}

std::vector<std::string> Recording::missing() const {
    return namesOf(events, &MissingEvent::file);
}

int Recording::timesPlayed(const std::string& file) const {
    const std::vector<std::string> played = sounds();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
}

void FixedView::open(std::string_view newTitle, const engine::ContextAttributes& newAttributes) {
    title = newTitle;
    attributes = newAttributes;
}

void RecordingAudio::start(engine::SoundId sound, const std::string& file, bool loop, double volume) {
    if (!lengthOf_) {
        // Counts on ids that rise with each sound: when 100 starts, one-shots below 68 go and 68
        // stays. No end is recorded for them, and loops are kept.
        std::erase_if(voices, [sound](const auto& voice) {
            return !voice.second.sound.loop && voice.first < sound - kOneShotLife;
        });
    }
    Voice& voice = voices[sound];
    voice = {{file, loop, volume}};
    if (lengthOf_ && !loop) voice.endsAt = recording_.clock + lengthOf_(file);
    // Held from its very start, so that `setSuspended` later pushes its end back by the whole
    // wait.
    if (suspended) voice.heldSince = recording_.clock;
    recording_.record(voice.sound);
    if (onStart) onStart(sound, voice.sound);
}

void RecordingAudio::stop(engine::SoundId sound) {
    if (const auto voice = voices.find(sound); voice != voices.end()) end(voice, true);
}

// Pausing and suspending may overlap, and `heldSince` keeps the start of the first, so the time
// counts once. Paused at 2 s, suspended at 3 s, unpaused at 4 s and resumed at 5 s, a voice ends 3
// s later.
void RecordingAudio::setPaused(engine::SoundId sound, bool paused) {
    const auto found = voices.find(sound);
    if (found == voices.end()) return;
    Voice& voice = found->second;
    // Held time does not count towards its end: what is left of it is pushed back by as much.
    if (!isHeld(voice) && paused) voice.heldSince = recording_.clock;
    if (voice.paused && !paused && !suspended) voice.endsAt += recording_.clock - voice.heldSince;
    voice.paused = paused;
}

void RecordingAudio::setSuspended(bool isSuspended) {
    for (auto& [id, voice] : voices) {
        if (!voice.paused && !suspended && isSuspended) voice.heldSince = recording_.clock;
        if (!voice.paused && suspended && !isSuspended) voice.endsAt += recording_.clock - voice.heldSince;
    }
    // Set after the loop, which compares the old state with the new; a repeated call with the same
    // value thus changes nothing.
    suspended = isSuspended;
}

// To be called before the first sound: `start` works out `endsAt` only when lengths are known.
void RecordingAudio::hearLengths(Lengths lengthOf) {
    lengthOf_ = std::move(lengthOf);
}

void RecordingAudio::playOut() {
    if (!lengthOf_) return;
    for (auto voice = voices.begin(); voice != voices.end();) {
        const Voice& each = voice->second;
        // Taken first, as `end` erases the voice and with it the iterator.
        const auto next = std::next(voice);
        // A held voice is passed over even when `endsAt` has gone by, since its held time is added
        // only when it is let go.
        if (!each.sound.loop && !isHeld(each) && each.endsAt <= recording_.clock) end(voice, false);
        voice = next;
    }
}

void RecordingAudio::end(std::map<engine::SoundId, Voice>::iterator voice, bool stopped) {
    // Recorded before the erase, while the voice can still be read.
    if (lengthOf_)
        recording_.record(SoundEndEvent{voice->second.sound.file, voice->second.sound.loop, stopped});
    voices.erase(voice);
}

// Looks at each voice's own pause only, so loops are still listed while the whole device is
// suspended.
std::vector<std::string> RecordingAudio::audibleLoops() const {
    std::vector<std::string> files;
    for (const auto& [id, voice] : voices) {
        if (voice.sound.loop && !voice.paused) files.push_back(voice.sound.file);
    }
    return files;
}

bool RecordingAudio::isAudible(const std::string& file) const {
    return std::any_of(voices.begin(), voices.end(), [&](const auto& voice) {
        return voice.second.sound.file == file && !voice.second.paused;
    });
}

bool MemoryStorage::write(const std::string& newText) {
    if (writable) text = newText;
    return writable;
}

// Leaves `text` empty, so the next `read` finds nothing stored. Whatever was set aside before is
// overwritten.
void MemoryStorage::setAside() {
    setAsideText = std::exchange(text, std::nullopt);
}

void RecordingHost::answer(const std::string& method, std::optional<HostValue> value) {
    answers_[method] = std::move(value);
}

std::optional<HostValue> RecordingHost::call(const engine::HostMethod& method,
                                             std::span<const HostValue> arguments) {
    const auto told = answers_.find(method.name);
    // A method told to be missing has an entry without a value, which differs from having no
    // entry: it returns nothing, and the call is not recorded.
    std::optional<HostValue> answer = told == answers_.end() ? desktopAnswer(method.name) : told->second;
    if (answer) recording_.record(HostEvent{method.name, {arguments.begin(), arguments.end()}});
    return answer;
}

void RecordingAnalytics::setCurrentScreen(std::string_view name, std::string_view /*screenClass*/) {
    recording_.record(AnalyticsEvent{std::string(name)});
}

}  // namespace sudsworth::test
