#pragma once

#include "common/screen.h"

namespace quill {

/// What the help screen and its twin share: a card for each case, under it the button for its walkthrough book, and a
/// Home button. The cases that are not open yet are dimmed.
class BookShelf : public Screen {
protected:
    using Screen::Screen;

    virtual void go_home() = 0;
    /// Input is off by now.
    virtual void book_chosen(Route book) = 0;
    static void open_book(Route book);

private:
    struct BookButton {
        Sprite* sprite;
        Route book;
    };

    void set_up() final;
    void touch_began(Vec2 at) final;

    Sprite* home_ = nullptr;
    std::vector<BookButton> buttons_;
};

}  // namespace quill
