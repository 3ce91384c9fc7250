/*
 * Wraps text greedily to a box's width and retries one size smaller until the lines also fit its
 * height, scaling widths measured in one font opened at a fixed size.
 */
#include "paragraph.h"

#include <algorithm>
#include <stdexcept>

#include "process.h"

namespace pack {
namespace {

constexpr int kMeasuringSize = 100;
constexpr double kSmallestReadable = 14;
constexpr double kLeading = 1.15;

}  // namespace

Typesetter::Typesetter(const std::filesystem::path& font) {
    TTF_Init();
    font_.reset(TTF_OpenFont(font.c_str(), kMeasuringSize));
    if (!font_) throw std::runtime_error(font.string() + ": not a font");
}

Paragraph Typesetter::fit(const std::string& text, double width, double height, double font_size) const {
    if (font_size < kSmallestReadable) throw std::runtime_error("\"" + text + "\" does not fit its box");

    Paragraph paragraph{.lines = {}, .font_size = font_size, .line_height = font_size * kLeading};
    auto& lines = paragraph.lines;
    const auto fits = [&](const std::string& line) { return width_of(line, font_size) <= width; };
    for (const std::string& word : words_of(text)) {
        if (!lines.empty() && fits(lines.back() + " " + word)) {
            lines.back() += " " + word;
        } else {
            // A word too wide for the box also gets a line of its own, which the check below then
            // rejects.
            lines.push_back(word);
        }
    }
    const bool too_tall = static_cast<double>(lines.size()) * paragraph.line_height > height;
    // From 26 the sizes tried are 26, 25 and so on down to 14; the next call, at 13, throws.
    return too_tall || !std::ranges::all_of(lines, fits) ? fit(text, width, height, font_size - 1) : paragraph;
}

double Typesetter::width_of(const std::string& text, double font_size) const {
    int width = 0;
    TTF_SizeUTF8(font_.get(), text.c_str(), &width, nullptr);
    // Text that measures 400 at size 100 counts as 104 wide at size 26.
    return width * font_size / kMeasuringSize;
}

}  // namespace pack
