#pragma once

#include <jni.h>

#include "engine/services/platform.h"

namespace platform {

/// Calls static Java methods that return void, an int or a string. A missing class or method, or one that
/// throws, gives no answer and leaves no exception pending.
class JniHost final : public engine::Host {
public:
    /// `env` is the engine thread's. That thread must have come in through a native method of one of the
    /// app's classes, because it is that class's loader that finds the others.
    explicit JniHost(JNIEnv& env) : env_(env) {}

    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          std::span<const engine::HostValue> arguments) override;

private:
    JNIEnv& env_;
};

/// In Java's variant of UTF-8, which differs only for NUL and beyond U+FFFF. Empty if `text` is null.
std::string toText(JNIEnv& env, jstring text);

}  // namespace platform
