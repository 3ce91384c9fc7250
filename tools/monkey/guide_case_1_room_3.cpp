#include "monkey/guides.h"

namespace quill {

void guide_case_1_room_3(Player& /*player*/) {}

}  // namespace quill
