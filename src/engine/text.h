#pragma once

#include <cstdarg>
#include <string>

namespace quill {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatted_from(const char* pattern, std::va_list arguments);

}  // namespace quill
