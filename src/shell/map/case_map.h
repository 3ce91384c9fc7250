#pragma once

#include <array>

#include "shell/map/map_page.h"

namespace quill {

/// The case map, from which the cases are opened. Coming here starts every case afresh.
class LevelScreen final : public MapPage {
private:
    void set_up() override;
    Sprite* add_case_point(int case_number, Vec2 at);
    void add_lock();
    void check_userdefaul();
    void lockopen(float);
    void remove_lock();

    void map_touched(Vec2 at) override;
    void open_case_1();
    void open_case_2();
    void open_case_3();
    void turn_page();

    std::array<Sprite*, 3> case_points_{};
    Sprite* next_ = nullptr;
    Sprite* lock_ = nullptr;  ///< on the second case, until the game has been rated
};

}  // namespace quill
