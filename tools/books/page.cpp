#include "books/page.h"

#include <numbers>

#include "common/sprites.h"
#include "engine/label.h"
#include "engine/text.h"

namespace quill {
namespace {

/// Where the frame goes, in pixels from the top left; the same as in art/shell/book-page.svg.
constexpr SDL_Rect kWindow{148, 36, 728, 546};
constexpr Vec2 kSentenceAt{512, 104};
constexpr Vec2 kNumberAt{512, 26};
constexpr float kSentenceWidth = 860;
constexpr float kLineHeight = 42;
constexpr Color kInk{20, 22, 31};

/// The smallest ring, and the one for a bare point or for a thing too big to ring round.
constexpr float kRingRadius = 42;
/// Room between a ring and the thing inside it, so that the ring covers none of it.
constexpr float kRingGap = 10;
/// A thing larger than this either way gets the smallest ring, on the spot to tap.
constexpr Size kLargestRinged{320, 240};

Font font_of_size(int size) {
    return {"Marker Felt.ttf", size};
}

/// The half axes of the ring for a gesture: round a small thing with some room to spare, so that it can still be seen.
Vec2 ring_for(const Gesture& gesture) {
    const std::optional<Rect>& box = gesture.around;
    if (!box || box->width() > kLargestRinged.width || box->height() > kLargestRinged.height) {
        return {kRingRadius, kRingRadius};
    }
    // The ellipse of the box's own proportions that passes through its corners.
    const float outward = std::numbers::sqrt2_v<float> / 2;
    return {std::max(kRingRadius, box->width() * outward + kRingGap),
            std::max(kRingRadius, box->height() * outward + kRingGap)};
}

/// A ring of any proportions, strung from beads that overlap: first the white edge all round, then the red band.
void add_ring(Node& sheet, Vec2 centre, Vec2 half_axes) {
    constexpr float kBeadSpacing = 2;
    const float around = 2 * std::numbers::pi_v<float> * std::max(half_axes.x, half_axes.y);
    const int beads = static_cast<int>(std::ceil(around / kBeadSpacing));
    for (const char* bead : {"book-ring-edge.png", "book-ring-band.png"}) {
        for (int i = 0; i < beads; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(beads);
            add_sprite(sheet, bead, centre + Vec2{half_axes.x * std::cos(angle), half_axes.y * std::sin(angle)});
        }
    }
}

/// How far from its centre a ring reaches in that direction.
float reach_of(Vec2 half_axes, Vec2 way) {
    const float length = std::hypot(way.x, way.y);
    if (length == 0) return 0;
    const float cos = way.x / length;
    const float sin = way.y / length;
    return half_axes.x * half_axes.y / std::hypot(half_axes.y * cos, half_axes.x * sin);
}

/// How many times to tap, on the ring's top right.
void add_tap_count(Node& sheet, Vec2 centre, Vec2 half_axes, int taps) {
    const Vec2 at = centre + half_axes * (std::numbers::sqrt2_v<float> / 2) + Vec2{10, 10};
    add_sprite(sheet, "book-badge.png", at);
    sheet.add(std::make_unique<Label>(formatted("%dx", taps), font_of_size(32), kWhite))->set_position(at);
}

void add_arrow(Node& sheet, Vec2 from, Vec2 to, float ring_reach) {
    constexpr float kDotSpacing = 24;
    const Vec2 way = to - from;
    const float length = std::hypot(way.x, way.y);
    for (int dot = 0; dot < static_cast<int>((length - ring_reach) / kDotSpacing); ++dot) {
        add_sprite(sheet, "book-dot.png",
                   lerp(from, to, (ring_reach + static_cast<float>(dot) * kDotSpacing) / length));
    }
    add_sprite(sheet, "book-arrowhead.png", to)
        ->set_rotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

/// On one line if it fits, else on two of about the same length.
std::vector<std::string> lines_of(const std::string& sentence, const Font& font) {
    const auto fits = [&](const std::string& line) { return assets().measure(font, line).width <= kSentenceWidth; };
    if (fits(sentence)) return {sentence};
    const std::size_t gap = sentence.find(' ', sentence.size() / 2 - 2);
    if (gap == std::string::npos) throw ReplayFailure("the sentence is too long for a page");
    std::vector<std::string> lines{sentence.substr(0, gap), sentence.substr(gap + 1)};
    if (!fits(lines[0]) || !fits(lines[1])) throw ReplayFailure("the sentence is too long for a page");
    return lines;
}

/// The case file: the sheet of paper, the sentence and the page's number.
void draw_paper(Darkroom& darkroom, const Page& page) {
    Node paper;
    add_sprite(paper, "book-page.png", kCentre);
    const Font font = font_of_size(34);
    const std::vector<std::string> lines = lines_of(page.sentence, font);
    Vec2 at = kSentenceAt + Vec2{0, kLineHeight * static_cast<float>(lines.size() - 1) / 2};
    for (const std::string& line : lines) {
        paper.add(std::make_unique<Label>(line, font, kInk))->set_position(at);
        at.y -= kLineHeight;
    }
    paper.add(std::make_unique<Label>(std::to_string(page.number), font_of_size(22), kWhite))->set_position(kNumberAt);
    paper.draw_family(darkroom.canvas());
}

/// Writes the page aside and moves it in, so that an interrupted build leaves no half-written page.
void save(Darkroom& darkroom, const std::filesystem::path& file) {
    const std::filesystem::path draft = file.parent_path() / (".draft-" + file.filename().string());
    darkroom.save(draft);
    std::filesystem::rename(draft, file);
}

}  // namespace

void print_page(Replay& game, const Page& page, const std::filesystem::path& file) {
    Darkroom& darkroom = game.draw();
    Node marks;
    for (const Gesture& gesture : page.gestures) {
        const Vec2 ring = ring_for(gesture);
        add_ring(marks, gesture.from, ring);
        if (gesture.taps > 1) add_tap_count(marks, gesture.from, ring, gesture.taps);
        if (gesture.to) add_arrow(marks, gesture.from, *gesture.to, reach_of(ring, *gesture.to - gesture.from));
    }
    marks.draw_family(darkroom.canvas());
    const Surface frame(SDL_DuplicateSurface(&darkroom.develop()));

    draw_paper(darkroom, page);
    SDL_SoftStretchLinear(frame.get(), nullptr, &darkroom.develop(), &kWindow);
    save(darkroom, file);
}

void print_blank_page(Replay& game, const Page& page, const std::filesystem::path& file) {
    Darkroom& darkroom = game.draw();
    draw_paper(darkroom, page);
    save(darkroom, file);
}

}  // namespace quill
