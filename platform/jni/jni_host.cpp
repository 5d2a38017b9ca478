/*
 * Carries a call from the engine to a static Java method and brings its answer back. Each call
 * opens a frame for local references, looks up the class and method, converts the arguments,
 * invokes, and converts the result. After each step that can throw, the exception is cleared and
 * the call gives up, because most JNI functions must not run with one pending.
 */
#include "platform/jni/jni_host.h"

#include <vector>

namespace platform {
namespace {

using engine::HostValue;

/// Releases the local references made during its life. Nothing else would: the engine thread returns to
/// Java only when the game ends.
class LocalFrame {
public:
    LocalFrame(JNIEnv& env, std::size_t references)
        : env_(env), open_(env.PushLocalFrame(static_cast<jint>(references)) == JNI_OK) {}
    ~LocalFrame() {
        // A failed push opened no frame, so popping then would release one that belongs to someone
        // else.
        if (open_) env_.PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv& env_;
    bool open_;
};

/// Whether the last call threw. Clears the exception.
bool threw(JNIEnv& env) {
    if (env.ExceptionCheck() == JNI_FALSE) return false;
    env.ExceptionClear();
    return true;
}

jvalue toJava(JNIEnv& env, const HostValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = env.NewStringUTF(text->c_str())};
    return {.l = nullptr};
}

/// May leave an exception pending.
HostValue invoke(JNIEnv& env, jclass owner, jmethodID method, std::string_view signature,
                 const jvalue* arguments) {
    if (signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(owner, method, arguments);
        return {};
    }
    if (signature.ends_with(")I")) return env.CallStaticIntMethodA(owner, method, arguments);

    auto* text = static_cast<jstring>(env.CallStaticObjectMethodA(owner, method, arguments));
    // The exception is checked first, since toText calls JNI again.
    if (env.ExceptionCheck() == JNI_TRUE || text == nullptr) return {};
    return toText(env, text);
}

}  // namespace

std::optional<HostValue> JniHost::call(const engine::HostMethod& method,
                                       std::span<const HostValue> arguments) {
    // One reference for each argument at most: three arguments reserve five.
    const LocalFrame frame(env_, arguments.size() + 2);  // with the class and the answer
    // A failed push leaves an OutOfMemoryError pending, which is caught here.
    if (threw(env_)) return std::nullopt;

    jclass owner = env_.FindClass(method.classPath);
    if (threw(env_)) return std::nullopt;
    jmethodID id = env_.GetStaticMethodID(owner, method.name, method.signature);
    if (threw(env_)) return std::nullopt;

    std::vector<jvalue> values;
    for (const HostValue& argument : arguments) {
        values.push_back(toJava(env_, argument));
        if (threw(env_)) return std::nullopt;
    }
    // The answer holds a C++ copy of any text, so it outlives the frame.
    HostValue answer = invoke(env_, owner, id, method.signature, values.data());
    if (threw(env_)) return std::nullopt;
    return answer;
}

std::string toText(JNIEnv& env, jstring text) {
    const char* characters = text == nullptr ? nullptr : env.GetStringUTFChars(text, nullptr);
    if (characters == nullptr) return {};
    std::string copy = characters;
    env.ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace platform
