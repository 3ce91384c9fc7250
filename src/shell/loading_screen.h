#pragma once

#include "common/screen.h"

namespace quill {

/// The first screen. It loads nothing: its ten seconds are fixed.
class Loading_Screen final : public Screen {
public:
    Loading_Screen();

private:
    void set_up() override;
    void back_key() override;
    void Replace_scene(float);
};

}  // namespace quill
