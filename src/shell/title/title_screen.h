#pragma once

#include "common/screen.h"

namespace quill {

/// The title screen: a street on a rainy night, with the play button, the settings and the choice of language.
class Mainscreen final : public Screen {
public:
    /// For a More Games button of the screen's own. It has none; the settings panel does.
    void moremethod(float = 0);

private:
    void set_up() override;
    void add_police_car();
    void add_title();
    void add_helicopters();
    void add_play_button();

    void touch_began(Vec2 at) override;
    void back_key() override;
    void MultiLang_clicked(MenuItem&);

    Sprite* play_ring_ = nullptr;
    Sprite* play_button_ = nullptr;
};

}  // namespace quill
