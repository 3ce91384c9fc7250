/*
 * Calls static Java methods by name through one shared path that finds the class, finds the
 * method, makes the call and clears any exception after each step. The public calls differ only in
 * the signature and in the JNI function they hand to that path.
 */
#include "platform/jni/jni_activity.h"

#include "engine/engine.h"

namespace quill {

template <class Call>
JniActivity::Outcome JniActivity::invoke(JavaMethod method, const char* signature, Call call) {
    jclass activity = java_.FindClass(method.class_name);
    // JNI allows hardly any call while an exception is pending, so each step clears its own before
    // the next begins.
    if (clear_exception(method, "has no class")) return Outcome::Missing;

    Outcome outcome = Outcome::Missing;
    jmethodID id = java_.GetStaticMethodID(activity, method.name, signature);
    if (!clear_exception(method, "was not found")) {
        call(activity, id);
        outcome = clear_exception(method, "threw an exception") ? Outcome::Threw : Outcome::Returned;
    }
    // Native code can run for the whole game before returning to Java, so local references would
    // pile up if left for that return.
    java_.DeleteLocalRef(activity);
    return outcome;
}

bool JniActivity::call(JavaMethod method) {
    const auto call = [&](jclass activity, jmethodID id) { java_.CallStaticVoidMethod(activity, id); };
    // A method that threw was still found and called, so it counts as true.
    return invoke(method, "()V", call) != Outcome::Missing;
}

bool JniActivity::call_with_long(JavaMethod method, std::int64_t argument) {
    const auto call = [&](jclass activity, jmethodID id) { java_.CallStaticVoidMethod(activity, id, jlong{argument}); };
    return invoke(method, "(J)V", call) != Outcome::Missing;
}

std::optional<float> JniActivity::call_for_float(JavaMethod method) {
    float answer = 0;
    const auto call = [&](jclass activity, jmethodID id) { answer = java_.CallStaticFloatMethod(activity, id); };
    return invoke(method, "()F", call) == Outcome::Returned ? std::optional(answer) : std::nullopt;
}

bool JniActivity::clear_exception(JavaMethod method, const char* what_happened) {
    if (java_.ExceptionCheck() == JNI_FALSE) return false;
    java_.ExceptionClear();
    debug_log("Java method %s.%s %s", method.class_name, method.name, what_happened);
    return true;
}

}  // namespace quill
