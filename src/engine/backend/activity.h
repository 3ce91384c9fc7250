#pragma once

#include <cstdint>
#include <optional>

namespace quill {

struct JavaMethod {
    const char* class_name;
    const char* name;
};

/// The static methods of the Java activity that hosts the game. A method that is not there is skipped.
class Activity {
public:
    virtual ~Activity() = default;

    /// "()V". True if the method was found.
    virtual bool call(JavaMethod method) = 0;
    /// "(J)V". True if the method was found.
    virtual bool call_with_long(JavaMethod method, std::int64_t argument) = 0;
    /// "()F".
    virtual std::optional<float> call_for_float(JavaMethod method) = 0;
};

}  // namespace quill
