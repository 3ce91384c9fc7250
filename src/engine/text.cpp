#include "engine/text.h"

#include <algorithm>
#include <cstdio>

namespace quill {

std::string formatted(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatted_from(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatted_from(const char* pattern, std::va_list arguments) {
    std::va_list for_measuring;
    va_copy(for_measuring, arguments);
    // The analyser does not follow va_copy from a list that was passed in.
    const int length =
        std::vsnprintf(nullptr, 0, pattern, for_measuring);  // NOLINT(clang-analyzer-valist.Uninitialized)
    va_end(for_measuring);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace quill
