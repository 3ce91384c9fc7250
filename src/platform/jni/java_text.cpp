/*
 * Turns the UTF-16 units of a Java string into UTF-8 bytes. One pass joins surrogate pairs into a
 * single code point, replaces what cannot stand in a path, and appends each result as one to four
 * bytes.
 */
#include "platform/jni/java_text.h"

namespace quill {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_high_half(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_half(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void append(std::string& text, char32_t code) {
    const auto byte = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6U));
        byte(0x80 | (code & 0x3FU));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12U));
        byte(0x80 | ((code >> 6U) & 0x3FU));
        byte(0x80 | (code & 0x3FU));
    } else {
        byte(0xF0 | (code >> 18U));
        byte(0x80 | ((code >> 12U) & 0x3FU));
        byte(0x80 | ((code >> 6U) & 0x3FU));
        byte(0x80 | (code & 0x3FU));
    }
}

}  // namespace

std::string utf8_of(JNIEnv& java, jstring string) {
    if (!string) return {};
    const jsize length = java.GetStringLength(string);
    const jchar* units = java.GetStringChars(string, nullptr);
    // Null here means that no characters were obtained, so there is nothing to release.
    if (!units) return {};
    std::string text;
    for (jsize at = 0; at < length; ++at) {
        char32_t code = units[at];
        if (is_high_half(code) && at + 1 < length && is_low_half(units[at + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // increment consumes the low half, so the loop does not meet it again.
            code = 0x10000 + ((code - 0xD800) << 10U) + (units[++at] - 0xDC00);
        } else if (is_high_half(code) || is_low_half(code) || code == 0) {
            code = kReplacement;  // a path would end at a real NUL, and name another file
        }
        append(text, code);
    }
    java.ReleaseStringChars(string, units);
    return text;
}

}  // namespace quill
