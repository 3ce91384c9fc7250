#pragma once

#include "shell/help/book_shelf.h"

namespace quill {

/// The help screen. Home and the back key lead back into the scene that the player came from.
class LevelScreen_Help final : public BookShelf {
public:
    LevelScreen_Help();

private:
    void go_home() override { check_userdefaul(); }
    void book_chosen(Route book) override { open_book(book); }
    void back_key() override;
    void check_userdefaul();
};

}  // namespace quill
