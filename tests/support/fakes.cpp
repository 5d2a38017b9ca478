#include "tests/support/fakes.h"

#include <algorithm>
#include <utility>

namespace sudsworth::test {
namespace {

using engine::HostValue;

/// How many later sounds a one-shot outlasts.
constexpr int kOneShotLife = 32;

template <class Kind>
std::vector<std::string> namesOf(const std::vector<Event>& events, std::string Kind::*name) {
    std::vector<std::string> names;
    for (const Event& event : events) {
        if (const auto* match = std::get_if<Kind>(&event)) names.push_back(match->*name);
    }
    return names;
}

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
    std::erase_if(voices, [sound](const auto& voice) {
        return !voice.second.sound.loop && voice.first < sound - kOneShotLife;
    });
    voices[sound].sound = {file, loop, volume};
    recording_.record(voices[sound].sound);
    if (onStart) onStart(sound, voices[sound].sound);
}

void RecordingAudio::setPaused(engine::SoundId sound, bool paused) {
    if (voices.contains(sound)) voices[sound].paused = paused;
}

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

void MemoryStorage::setAside() {
    setAsideText = std::exchange(text, std::nullopt);
}

void RecordingHost::answer(const std::string& method, std::optional<HostValue> value) {
    answers_[method] = std::move(value);
}

std::optional<HostValue> RecordingHost::call(const engine::HostMethod& method,
                                             std::span<const HostValue> arguments) {
    const auto told = answers_.find(method.name);
    std::optional<HostValue> answer = told == answers_.end() ? desktopAnswer(method.name) : told->second;
    if (answer) recording_.record(HostEvent{method.name, {arguments.begin(), arguments.end()}});
    return answer;
}

void RecordingAnalytics::setCurrentScreen(std::string_view name, std::string_view /*screenClass*/) {
    recording_.record(AnalyticsEvent{std::string(name)});
}

}  // namespace sudsworth::test
