// All that the library exports: see README.md.

#include <jni.h>

#include <exception>
#include <memory>

#include "app/application_frame.h"
#include "app/reward_events.h"
#include "platform/desktop/desktop.h"
#include "platform/jni/jni_host.h"

namespace {

// Made when the library loads and kept from then on, apart from the host and desktop, which live
// only as long as one runGame call.
std::unique_ptr<sudsworth::ApplicationFrame> application;

}  // namespace

extern "C" {

// The Java VM calls this while loading the library, before it can call the native methods below,
// so runGame finds the application already made.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
    engine::logDebug("main: %s", __func__);
    application = std::make_unique<sudsworth::ApplicationFrame>();
    return JNI_VERSION_1_6;
}

// Java finds this function by its exported name, which spells out package, class and method, so
// renaming either side alone breaks the link.
JNIEXPORT void JNICALL Java_com_sudsworth_GameActivity_runGame(JNIEnv* env, jclass /*activity*/,
                                                               jstring assets, jstring data,
                                                               jboolean fullscreen) {
    try {
        // Declared before the desktop, which is given its address, and so destroyed after it.
        platform::JniHost host(*env);
        platform::Desktop desktop({.window = sudsworth::kDesignSize,
                                   .fullscreen = fullscreen == JNI_TRUE,
                                   .assets = platform::toText(*env, assets),
                                   .data = platform::toText(*env, data),
                                   .host = &host});
        desktop.run(*application);
    } catch (const std::exception& error) {
        // A C++ exception must not unwind into Java. ThrowNew only marks a Java exception as
        // pending; it is raised once this function returns.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

JNIEXPORT void JNICALL Java_com_sudsworth_GameActivity_quitGame(JNIEnv* /*env*/, jclass /*activity*/) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, which other threads may push to, so the local variable
    // can go.
    SDL_PushEvent(&quit);
}

JNIEXPORT void JNICALL Java_com_sdk_quorvel_QuorvelRewardedAdmob_QuorvelOnRewardADLoaded(JNIEnv* /*env*/,
                                                                                         jobject /*caller*/) {
    sudsworth::postRewardLoaded();
}

JNIEXPORT void JNICALL
Java_com_sdk_quorvel_QuorvelRewardedAdmob_QuorvelOnRewardAdFailedToLoad(JNIEnv* /*env*/, jobject /*caller*/) {
    sudsworth::postRewardFailed();
}

JNIEXPORT void JNICALL
Java_com_sdk_quorvel_QuorvelRewardedAdmob_QuorvelOnUserEarnedReward(JNIEnv* /*env*/, jobject /*caller*/) {
    sudsworth::postRewardEarned();
}

}  // extern "C"
