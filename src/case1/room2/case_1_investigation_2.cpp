/*
 * Chooses at set-up between the store room and the arrest, and passes touches on for the store
 * room alone.
 */
#include "case1/room2/case_1_investigation_2.h"

#include "case1/run_state.h"
#include "common/investigation/help_button.h"

namespace quill {

void case_1_investigation_2::set_up() {
    level_complete_ =
        LevelCompletePopup::add_to(*this, {.menu_sound = "sfx_complete.mp3", .to_case_map = move_in(kFromLeft, 1)});
    help_button_ = add_help_button(*this, level_complete_->z());

    plays_arrest_ = case_1_count_step == Case1Stage::Room3Done;
    if (plays_arrest_) return start_arrest();
    add_store_room();
    check_userdefault(1);
}

void case_1_investigation_2::touch_began(Vec2 at) {
    if (plays_arrest_) return;
    if (tap_store_room(at)) return;
    if (hidden_objects_.find_at(at)) return;
    if (hits(help_button_, at)) open_help();
}

void case_1_investigation_2::touch_ended(Vec2) {
    if (plays_arrest_) return;
    // Runs at the end of a touch, so the arrow starts to pulse after both finds are taken. Once
    // show_search has spent the arrow, this no longer applies.
    if (screwdriver_.taken && photo_piece_.taken && is_armed(up_arrow_)) up_arrow_->run(pulse());
    if (hidden_objects_.are_all_found()) arm(address_.in_room);
}

}  // namespace quill
