#pragma once

#include <string>

#include "engine/geometry/size.h"

namespace quill {

enum class Language { English, Arabic, Chinese, French, German, Italian, Japanese, Korean, Russian, Spanish, Other };

/// Bits for each channel of the drawing surface.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The machine's window, keyboard and settings.
class Device {
public:
    virtual ~Device() = default;

    /// Applies to every view opened afterwards.
    virtual void set_context_attributes(const ContextAttributes& attributes) = 0;
    [[nodiscard]] virtual bool has_view() const = 0;
    virtual void open_view(const std::string& title) = 0;
    [[nodiscard]] virtual Size view_size() const = 0;

    virtual void set_text_input(bool on) = 0;
    [[nodiscard]] virtual Language language() const = 0;
};

}  // namespace quill
