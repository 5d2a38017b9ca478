#pragma once

// A platform that needs no display, sound device or disk, and remembers what it was asked.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/time.h"
#include "engine/services/platform.h"

namespace sudsworth::test {

struct SoundEvent {
    std::string file;
    bool loop = false;
    double volume = 1;
};
/// A sound that has stopped sounding: stopped by the game (by itself, by stop-all, or with its scene), or,
/// for an effect, played to its end.
struct SoundEndEvent {
    std::string file;
    bool loop = false;
    /// Stopped before it had played to its end; a loop never ends otherwise.
    bool stopped = true;
};
struct HostEvent {
    std::string method;
    std::vector<engine::HostValue> arguments;
};
struct AnalyticsEvent {
    std::string screen;
};
/// A missing or damaged asset.
struct MissingEvent {
    std::string file;
};
using Event = std::variant<SoundEvent, SoundEndEvent, HostEvent, AnalyticsEvent, MissingEvent>;

/// What the game has done to the world outside it, in order.
struct Recording {
    std::vector<Event> events;
    /// When each of the events happened, on the game's clock.
    std::vector<engine::Seconds> times;
    /// The game time of the frame that runs, or that ran last.
    engine::Seconds clock{};

    void record(Event event) {
        events.push_back(std::move(event));
        times.push_back(clock);
    }

    /// The files, methods and screen names of the events of one kind.
    std::vector<std::string> sounds() const;
    std::vector<std::string> hostCalls() const;
    std::vector<std::string> screens() const;
    std::vector<std::string> missing() const;
    int timesPlayed(const std::string& file) const;
    void clear() {
        events.clear();
        times.clear();
    }
};

class FixedView final : public engine::View {
public:
    explicit FixedView(engine::Size frame) : frame_(frame) {}

    void open(std::string_view newTitle, const engine::ContextAttributes& newAttributes) override;
    bool isOpen() const override { return attributes.has_value(); }
    engine::Size frameSize() const override { return frame_; }

    std::string title;
    std::optional<engine::ContextAttributes> attributes;

private:
    engine::Size frame_;
};

/// A loop sounds until it is stopped. A one-shot sounds until it is stopped, and until it has played its
/// length if `lengthOf` is set, or else until many later ones have started.
class RecordingAudio final : public engine::AudioDevice {
public:
    struct Voice {
        SoundEvent sound;
        bool paused = false;
        /// For a one-shot of known length: when it will have played to its end, as long as it sounds on.
        engine::Seconds endsAt{};
        /// Since when it has been paused or suspended, if it has.
        engine::Seconds heldSince{};
    };
    using Lengths = std::function<engine::Seconds(const std::string& file)>;

    explicit RecordingAudio(Recording& recording) : recording_(recording) {}

    bool load(const std::string& /*file*/) override { return true; }
    void start(engine::SoundId sound, const std::string& file, bool loop, double volume) override;
    void stop(engine::SoundId sound) override;
    void setPaused(engine::SoundId sound, bool paused) override;
    bool hasFinished(engine::SoundId sound) const override { return !voices.contains(sound); }
    void setSuspended(bool isSuspended) override;

    /// Says how long each file plays. From then on a one-shot ends when it has played that long, time paused
    /// or suspended not counted, and every end of a sound is recorded: see `playOut`.
    void hearLengths(Lengths lengthOf);
    /// Ends the one-shots that have played to their end by the recording's clock. The rig calls it at the
    /// start of every frame.
    void playOut();

    /// The files of the loops that are neither stopped nor paused.
    std::vector<std::string> audibleLoops() const;
    /// Started, and neither stopped nor paused.
    bool isAudible(const std::string& file) const;

    std::map<engine::SoundId, Voice> voices;
    bool suspended = false;
    /// If set, hears every sound as it starts.
    std::function<void(engine::SoundId, const SoundEvent&)> onStart;

private:
    /// The voice goes, and if lengths are known its end is recorded.
    void end(std::map<engine::SoundId, Voice>::iterator voice, bool stopped);
    bool isHeld(const Voice& voice) const { return voice.paused || suspended; }

    Recording& recording_;
    Lengths lengthOf_;
};

class MemoryStorage final : public engine::Storage {
public:
    std::optional<std::string> read() override { return text; }
    bool write(const std::string& newText) override;
    void setAside() override;

    std::optional<std::string> text;
    std::optional<std::string> setAsideText;
    bool writable = true;
};

/// Answers like the desktop unless told otherwise.
class RecordingHost final : public engine::Host {
public:
    explicit RecordingHost(Recording& recording) : recording_(recording) {}

    /// What a method returns from now on; without a value, the method is missing.
    void answer(const std::string& method, std::optional<engine::HostValue> value);
    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          std::span<const engine::HostValue> arguments) override;

private:
    Recording& recording_;
    std::map<std::string, std::optional<engine::HostValue>> answers_;
};

class RecordingAnalytics final : public engine::Analytics {
public:
    explicit RecordingAnalytics(Recording& recording) : recording_(recording) {}

    void initialise() override { initialised = true; }
    void setCurrentScreen(std::string_view name, std::string_view screenClass) override;

    bool initialised = false;

private:
    Recording& recording_;
};

}  // namespace sudsworth::test
