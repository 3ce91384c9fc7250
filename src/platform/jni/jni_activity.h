#pragma once

#include <jni.h>

#include "engine/backend/activity.h"

namespace quill {

/// The real activity. Every call looks its method up anew, and leaves no Java exception pending.
class JniActivity final : public Activity {
public:
    /// For the thread that the environment belongs to, which must be the one that runs the game.
    explicit JniActivity(JNIEnv& java) : java_(java) {}

    bool call(JavaMethod method) override;
    bool call_with_long(JavaMethod method, std::int64_t argument) override;
    /// No answer if the method threw.
    std::optional<float> call_for_float(JavaMethod method) override;

private:
    enum class Outcome { Missing, Threw, Returned };

    template <class Call>
    Outcome invoke(JavaMethod method, const char* signature, Call call);
    /// Logs and clears a pending exception, and says whether there was one.
    bool clear_exception(JavaMethod method, const char* what_happened);

    JNIEnv& java_;
};

}  // namespace quill
