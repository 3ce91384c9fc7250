#include "books/page.h"

#include <numbers>

#include "common/sprites.h"
#include "engine/label.h"

namespace quill {
namespace {

/// Where the frame goes, in pixels from the top left; the same as in art/shell/book-page.svg.
constexpr SDL_Rect kWindow{148, 36, 728, 546};
constexpr Vec2 kSentenceAt{512, 104};
constexpr Vec2 kNumberAt{512, 26};
constexpr float kSentenceWidth = 860;
constexpr float kLineHeight = 42;
constexpr Color kInk{20, 22, 31};

Font font_of_size(int size) {
    return {"Marker Felt.ttf", size};
}

void add_arrow(Node& sheet, Vec2 from, Vec2 to) {
    constexpr float kRingRadius = 46;
    constexpr float kDotSpacing = 24;
    const Vec2 way = to - from;
    const float length = std::hypot(way.x, way.y);
    for (int dot = 0; dot < static_cast<int>((length - kRingRadius) / kDotSpacing); ++dot) {
        add_sprite(sheet, "book-dot.png",
                   lerp(from, to, (kRingRadius + static_cast<float>(dot) * kDotSpacing) / length));
    }
    add_sprite(sheet, "book-arrowhead.png", to)
        ->set_rotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

/// On one line if it fits, else on two of about the same length.
std::vector<std::string> lines_of(const std::string& sentence, const Font& font) {
    const auto fits = [&](const std::string& line) { return assets().measure(font, line).width <= kSentenceWidth; };
    if (fits(sentence)) return {sentence};
    const std::size_t gap = sentence.find(' ', sentence.size() / 2 - 2);
    std::vector<std::string> lines{sentence.substr(0, gap), sentence.substr(gap + 1)};
    if (!fits(lines[0]) || !fits(lines[1])) throw ReplayFailure("the sentence is too long for a page");
    return lines;
}

void add_words(Node& sheet, const Page& page) {
    const Font font = font_of_size(34);
    const std::vector<std::string> lines = lines_of(page.sentence, font);
    Vec2 at = kSentenceAt + Vec2{0, kLineHeight * static_cast<float>(lines.size() - 1) / 2};
    for (const std::string& line : lines) {
        sheet.add(std::make_unique<Label>(line, font, kInk))->set_position(at);
        at.y -= kLineHeight;
    }
    sheet.add(std::make_unique<Label>(std::to_string(page.number), font_of_size(22), kWhite))->set_position(kNumberAt);
}

}  // namespace

void print_page(Replay& game, const Page& page, const std::filesystem::path& file) {
    Darkroom& darkroom = game.draw();
    Node marks;
    for (const Gesture& gesture : page.gestures) {
        add_sprite(marks, "book-ring.png", gesture.from);
        if (gesture.to) add_arrow(marks, gesture.from, *gesture.to);
    }
    marks.draw_family(darkroom.canvas());
    const Surface frame(SDL_DuplicateSurface(&darkroom.develop()));

    Node paper;
    add_sprite(paper, "book-page.png", kCentre);
    add_words(paper, page);
    paper.draw_family(darkroom.canvas());
    SDL_SoftStretchLinear(frame.get(), nullptr, &darkroom.develop(), &kWindow);
    darkroom.save(file);
}

}  // namespace quill
