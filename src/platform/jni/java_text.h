#pragma once

#include <jni.h>

#include <string>

namespace quill {

/// A Java string as UTF-8. (JNI's own conversion writes a character beyond 16 bits as two three-byte halves, which no
/// file system takes for the same name.) A half without its other half, or a NUL, becomes U+FFFD; no string gives "".
std::string utf8_of(JNIEnv& java, jstring string);

}  // namespace quill
