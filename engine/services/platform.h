#pragma once

// What the engine needs of the machine it runs on. Every call comes from the engine thread.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/geometry.h"

namespace engine {

/// Bits a pixel of the drawing surface, and its multisampling count.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisampling = 0;

    friend constexpr bool operator==(const ContextAttributes&, const ContextAttributes&) = default;
};

/// The window or screen.
class View {
public:
    virtual ~View() = default;

    virtual void open(std::string_view title, const ContextAttributes& attributes) = 0;
    virtual bool isOpen() const = 0;
    /// In device pixels.
    virtual Size frameSize() const = 0;
};

/// Names one playing of a sound. Never reused.
using SoundId = int;
inline constexpr SoundId kNoSound = 0;

/// Plays sound files of the assets folder. Calls about a sound that is over do nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Gets a file ready to play. False if it is damaged.
    virtual bool load(const std::string& file) = 0;
    /// Plays a loaded file. A one-shot may be dropped if every channel is busy; a loop never is.
    virtual void start(SoundId sound, const std::string& file, bool loop, double volume) = 0;
    virtual void stop(SoundId sound) = 0;
    virtual void setPaused(SoundId sound, bool paused) = 0;
    virtual bool hasFinished(SoundId sound) const = 0;
    /// Silences and holds the whole device, without changing which sounds are paused.
    virtual void setSuspended(bool suspended) = 0;
};

/// Keeps one text, the saved keys, between runs.
class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing if no text was ever written.
    virtual std::optional<std::string> read() = 0;
    /// All or nothing: on failure the old text stays whole. Reports its own failures, saying where and why.
    virtual bool write(const std::string& text) = 0;
    /// Moves a damaged text out of the way of the next write.
    virtual void setAside() = 0;
};

/// A static method of the program that hosts the game, in JNI's notation.
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

/// An argument or an answer; `monostate` stands for void and for null.
using HostValue = std::variant<std::monostate, int, std::string>;

class Host {
public:
    virtual ~Host() = default;

    /// Nothing if the host has no such method.
    virtual std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void initialise() = 0;
    virtual void setCurrentScreen(std::string_view name, std::string_view screenClass) = 0;
};

/// One of each. They all outlive the engine that is given them.
struct Platform {
    View& view;
    AudioDevice& audio;
    Storage& storage;
    Host& host;
    Analytics& analytics;
};

}  // namespace engine
