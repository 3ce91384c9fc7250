// What a Java host can call in libquillmora.so.

#include <SDL_log.h>

#include "platform/desktop/desktop_game.h"
#include "platform/jni/java_text.h"
#include "platform/jni/jni_activity.h"

namespace quill {
namespace {

/// Lives as long as the library does.
Application& application() {
    static const std::unique_ptr<Application> instance = create_application();
    return *instance;
}

void start_native_library(JNIEnv* /*java*/) {
    // SDL's log is the system log on Android, and standard error elsewhere.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "main: %s", __func__);
    application();
}

}  // namespace
}  // namespace quill

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    void* java = nullptr;
    if (machine->GetEnv(&java, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    quill::start_native_library(static_cast<JNIEnv*>(java));
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_quillmora_GameActivity_callCppMethod(JNIEnv* /*java*/, jobject /*activity*/) {}

/// Gives the game its drawing surface and the calling thread, until the window is closed. Once for each process.
JNIEXPORT jint JNICALL Java_com_quillmora_GameActivity_runGame(JNIEnv* java, jclass /*activity*/, jstring assets,
                                                               jstring save) {
    using namespace quill;
    JniActivity activity(*java);
    return run_in_window(application(), activity, {.assets = utf8_of(*java, assets), .save = utf8_of(*java, save)});
}
}
