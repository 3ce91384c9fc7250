#pragma once

#include "engine/sprite.h"

namespace quill {

/// A button of a menu. It acts when the finger is lifted on it.
class MenuItem final : public Sprite {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    MenuItem(std::string_view normal, std::string_view selected, Callback callback);

    void set_pictures(std::string_view normal, std::string_view selected);
    void set_selected(bool selected);
    void activate() { callback_(*this); }

private:
    std::string normal_;
    std::string selected_;
    Callback callback_;
};

/// Holds buttons, centred on its position, and keeps a touch on one of them from everything below.
class Menu final : public Node {
public:
    MenuItem* add_item(std::unique_ptr<MenuItem> item);
    void set_enabled(bool enabled) { enabled_ = enabled; }

    TouchClaim on_touch_began(Vec2 at) override;
    void on_touch_moved(Vec2 at) override { select(item_at(at)); }
    void on_touch_ended(Vec2 at) override;
    void on_touch_cancelled() override { select(nullptr); }
    void on_touch_dropped() override { select(nullptr); }

private:
    [[nodiscard]] MenuItem* item_at(Vec2 at) const;
    void select(MenuItem* item);

    std::vector<MenuItem*> items_;
    MenuItem* selected_ = nullptr;
    bool enabled_ = true;
};

}  // namespace quill
