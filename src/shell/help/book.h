#pragma once

#include "common/screen.h"

namespace quill {

/// What tells the three walkthrough books apart.
struct BookEdition {
    std::string_view page_pattern;
    int pages;
    Vec2 menu_button;
};

/// The book of case 1, 2 and 3 in turn. The build prints their pages from the walkthroughs.
inline constexpr BookEdition kBookEditions[] = {
    {.page_pattern = "case_1_%d.jpg", .pages = 90, .menu_button = {50, 718}},
    {.page_pattern = "case_2_%d.jpg", .pages = 73, .menu_button = {50, 718}},
    {.page_pattern = "case_3_%d.jpg", .pages = 50, .menu_button = {950, 718}},
};

/// A case's walkthrough: full-screen pages side by side on one strip. A page is decoded only when it comes into view.
class Book : public Screen {
protected:
    explicit Book(const BookEdition& edition) : edition_(edition) {}

private:
    void set_up() final;
    void touch_began(Vec2 at) final;
    void back_key() final;

    void flip(Sprite* button, int pages_on);
    void dim_buttons_at_ends();
    static void leave(const Transition& transition);

    BookEdition edition_;
    int page_ = 1;
    Node* strip_ = nullptr;
    Sprite* next_ = nullptr;
    Sprite* previous_ = nullptr;
    Sprite* menu_ = nullptr;
};

class level_1 final : public Book {
public:
    level_1() : Book(kBookEditions[0]) {}
};

class level_2 final : public Book {
public:
    level_2() : Book(kBookEditions[1]) {}
};

class level_3 final : public Book {
public:
    level_3() : Book(kBookEditions[2]) {}
};

}  // namespace quill
