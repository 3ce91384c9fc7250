/*
 * Answers calls meant for Java methods by comparing their names: one opens the quit question, one
 * returns the banner's share, and others are reported as absent.
 */
#include "platform/desktop/desktop_activity.h"

#include <string_view>

namespace quill {

bool DesktopActivity::call(JavaMethod method) {
    if (method.name != std::string_view("extiDialog")) return false;
    question_.open();
    return true;
}

std::optional<float> DesktopActivity::call_for_float(JavaMethod method) {
    if (method.name != std::string_view("getScaleLevel")) return std::nullopt;
    return banner_;
}

}  // namespace quill
