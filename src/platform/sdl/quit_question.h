#pragma once

#include "engine/layer.h"

namespace quill {

/// Asks, over the game, whether to quit. While it is open it takes the mouse and the keys. It is drawn in the window
/// because a system's own message boxes cannot be counted on.
class QuitQuestion {
public:
    void open();
    [[nodiscard]] bool is_open() const { return sheet_ != nullptr; }

    void click(Vec2 at);
    void quit();
    void stay() { sheet_.reset(); }

    void draw(Canvas& canvas) const;

private:
    void add_panel(const Rect& area, Color color);
    void add_text(std::string text, int size, Vec2 at, Color color);

    std::unique_ptr<Layer> sheet_;
};

}  // namespace quill
