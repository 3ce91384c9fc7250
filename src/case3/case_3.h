#pragma once

#include "case3/go_arrow.h"
#include "common/case_screen.h"

namespace quill {

/// The intro of the third case: the news on television, a call from the police, and the drive to the mall.
class case_3 final : public CaseScreen {
private:
    void set_up() override;
    void touch_began(Vec2 at) override;

    void phone_delay(float);
    void phone_delay_2(float);
    void talk_1(float);
    void talk_2(float);
    void talk_3(float);
    void goto_hotel(float);

    Sprite* background_ = nullptr;
    Sprite* phone_ = nullptr;
    Sprite* television_ = nullptr;
    Sprite* cigarette_ = nullptr;
    case3::GoArrow arrow_;
};

}  // namespace quill
