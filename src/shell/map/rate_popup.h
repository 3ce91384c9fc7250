#pragma once

#include "common/screen.h"

namespace quill {

/// What the store holds under keys::kRated once the player has rated the game.
inline constexpr int kHasRated = 2;

/// Asks for a rating before the second case opens. The case map leaves that gate open, so it is never seen in play.
class Rate_Us_Popup_screen final : public Screen {
public:
    Rate_Us_Popup_screen();

private:
    void set_up() override;
    Node* add_line(std::string text, Vec2 at);

    void back_key() override;
    void Button_TouchMethod(MenuItem&) {}
    void rate_TouchMethod(MenuItem&);
    void cancel_TouchMethod(MenuItem&);
    void put_away();

    std::vector<Node*> parts_;
};

}  // namespace quill
