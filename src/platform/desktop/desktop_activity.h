#pragma once

#include "engine/backend/activity.h"
#include "platform/sdl/quit_question.h"

namespace quill {

/// Stands in for the Java activity. It can ask whether to quit and knows the banner's share; the rest is absent.
class DesktopActivity final : public Activity {
public:
    DesktopActivity(float banner, QuitQuestion& question) : banner_(banner), question_(question) {}

    bool call(JavaMethod method) override;
    bool call_with_long(JavaMethod /*method*/, std::int64_t /*argument*/) override { return false; }
    std::optional<float> call_for_float(JavaMethod method) override;

private:
    float banner_;
    QuitQuestion& question_;
};

}  // namespace quill
