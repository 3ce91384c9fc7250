#include "monkey/guides.h"

namespace quill {

void guide_case_2(Player& /*player*/) {}

}  // namespace quill
