/*
 * Builds three columns, one for each case, from a single table and turns a tap on an armed button
 * into a call to the subclass's book_chosen(). Each upper button picture is stored with its route,
 * so a tap needs no second lookup in the table.
 */
#include "shell/help/book_shelf.h"

#include "common/progress.h"
#include "shell/home_button.h"

namespace quill {
namespace {

struct Column {
    int number;  ///< of the case
    Route book;
    Vec2 card;
    float first_hop;
    Vec2 button;
    float pulse_lag;  ///< a wave runs through the buttons from left to right
};

constexpr Column kColumns[] = {
    {.number = 1, .book = Route::Book1, .card = {189, 410}, .first_hop = 0.3f, .button = {170, 112}, .pulse_lag = 0},
    {.number = 2, .book = Route::Book2, .card = {520, 410}, .first_hop = 0.6f, .button = {495, 112}, .pulse_lag = 0.5f},
    {.number = 3, .book = Route::Book3, .card = {838, 410}, .first_hop = 0.9f, .button = {852, 112}, .pulse_lag = 1},
};

void add_card(Node& shelf, const Column& column) {
    Sprite* card = add_sprite(shelf, numbered("lvl-%d.png", column.number), column.card);
    if (!is_case_open(column.number)) dim(card);
    // The first wait stands outside the loop and runs once. The cards then repeat every 0.7 + 1 =
    // 1.7 seconds and stay 0.3 seconds apart.
    card->run(sequence(wait(column.first_hop), forever(sequence(jump_by(0.7f, {0, 0}, 30, 1), wait(1)))));
}

/// A button is two pictures. Returns the upper one, which takes the taps.
Sprite* add_book_button(Node& shelf, const Column& column) {
    Sprite* part = nullptr;
    // Case 2 takes the pictures 3 and 4. The last one added is the one returned.
    for (const std::string& picture : numbered("button_%d.png", 2 * column.number - 1, 2 * column.number)) {
        part = add_sprite(shelf, picture, column.button);
        if (!is_case_open(column.number)) dim(part);
        // The lag is taken off the closing wait, so the waits add up to 1.5 seconds in each column
        // and the wave keeps its shape: 0 + 1.5, 0.5 + 1, 1 + 0.5. A lag above 1.5 would make the
        // second wait negative.
        part->run(forever(sequence(wait(column.pulse_lag), bounce(0.8f, 1, 0.5f), wait(1.5f - column.pulse_lag))));
    }
    return part;
}

}  // namespace

void BookShelf::set_up() {
    TouchOn();
    add_sprite(*this, "lvl-BG.jpg", kCentre);
    for (const Column& column : kColumns) add_card(*this, column);
    home_ = add_home_button(*this);
    for (const Column& column : kColumns) buttons_.push_back({add_book_button(*this, column), column.book});
}

void BookShelf::touch_began(Vec2 at) {
    if (hits(home_, at)) {
        press_home_button(home_);
        go_home();
    }
    for (const auto& [button, book] : buttons_) {
        if (!hits_armed(button, at)) continue;
        // Comes before book_chosen(), whose overrides count on input being off.
        TouchOff();
        play("level_viewtap.mp3");
        button->run(sequence(wait(0.1f), hide(), scale_to(0, 0)));
        book_chosen(book);
    }
}

void BookShelf::open_book(Route book) {
    go_to(book, horizontal_wipe(1));
}

}  // namespace quill
