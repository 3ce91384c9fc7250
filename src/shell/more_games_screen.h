#pragma once

#include "common/screen.h"

namespace quill {

/// Four rocking tiles that link to other games. Nothing opens it.
class GamesLink_Screen final : public Screen {
public:
    GamesLink_Screen();

    void set_touch_enable(float = 0) { TouchOn(); }

private:
    struct Link {
        Sprite* tile;
        void (*follow)();
    };

    void set_up() override;
    void touch_began(Vec2 at) override;
    void back_key() override;

    std::vector<Link> links_;
    Sprite* back_ = nullptr;
};

}  // namespace quill
