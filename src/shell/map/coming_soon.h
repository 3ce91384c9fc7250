#pragma once

#include "shell/map/map_page.h"

namespace quill {

/// The case map's second page, which has no cases yet.
class LevelScreen_2 final : public MapPage {
private:
    void set_up() override;
    void map_touched(Vec2 at) override;

    Sprite* previous_ = nullptr;
};

}  // namespace quill
