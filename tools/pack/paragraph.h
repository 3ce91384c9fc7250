#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pack {

struct Paragraph {
    std::vector<std::string> lines;
    double font_size = 0;
    double line_height = 0;
};

/// Breaks text into lines, which SVG cannot do, by measuring it in the game's font.
class Typesetter {
public:
    explicit Typesetter(const std::filesystem::path& font);

    /// The largest setting, up to `font_size`, that fits the box. Throws if that would be too small to read.
    [[nodiscard]] Paragraph fit(const std::string& text, double width, double height, double font_size) const;

private:
    [[nodiscard]] double width_of(const std::string& text, double font_size) const;

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
};

}  // namespace pack
