/*
 * Builds the question as a sheet of colour panels and labels, and acts on the button that a click
 * lands on. The sheet's existence is the whole state: open() makes it, stay() drops it, and draw()
 * does nothing without it. Heights count upwards from the bottom.
 */
#include "platform/sdl/quit_question.h"

#include "engine/engine.h"
#include "engine/label.h"

namespace quill {
namespace {

constexpr Rect kQuitButton{282, 300, 492, 364};
constexpr Rect kStayButton{532, 300, 742, 364};
constexpr Color kShade{0, 0, 0, 150};
constexpr Color kInk{20, 22, 31};
constexpr Color kBrass{227, 176, 75};
constexpr Color kPaper{239, 228, 200};

}  // namespace

void QuitQuestion::open() {
    sheet_ = std::make_unique<Layer>();
    // Back to front: the shade over the game first, then ink laid 4 units inside brass, which
    // leaves a brass frame.
    add_panel(sheet_->box(), kShade);
    add_panel({238, 256, 786, 512}, kBrass);
    add_panel({242, 260, 782, 508}, kInk);
    add_text("Leave the game?", 44, {512, 440}, kPaper);
    add_panel(kQuitButton, kBrass);
    add_text("Quit", 30, kQuitButton.centre(), kInk);
    add_panel(kStayButton, kBrass);
    add_text("Keep playing", 30, kStayButton.centre(), kInk);
}

// Does not look at whether the question is open, so the caller has to.
void QuitQuestion::click(Vec2 at) {
    if (kQuitButton.contains(at)) quit();
    if (kStayButton.contains(at)) stay();
}

void QuitQuestion::quit() {
    director().end();
}

void QuitQuestion::draw(Canvas& canvas) const {
    if (sheet_) sheet_->draw_family(canvas);
}

void QuitQuestion::add_panel(const Rect& area, Color color) {
    sheet_->add(std::make_unique<ColorLayer>(color, Size{area.width(), area.height()}))
        ->set_position({area.left, area.bottom});
}

void QuitQuestion::add_text(std::string text, int size, Vec2 at, Color color) {
    sheet_->add(std::make_unique<Label>(std::move(text), Font{"Marker Felt.ttf", size}, color))->set_position(at);
}

}  // namespace quill
