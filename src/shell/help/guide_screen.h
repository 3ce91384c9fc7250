#pragma once

#include "shell/help/book_shelf.h"

namespace quill {

/// The help screen's twin, which leads back to the case map and not into a case. Nothing opens it.
class LevelScreen_Guide final : public BookShelf {
public:
    LevelScreen_Guide();

private:
    void go_home() override;
    void book_chosen(Route book) override;
    void back_key() override;
    void delay(float);
    void touch_ended(Vec2 at) override;

    Route chosen_ = Route::Book1;
};

}  // namespace quill
