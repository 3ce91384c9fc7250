#include "monkey/guides.h"

namespace quill {

void guide_case_1(Player& /*player*/) {}

}  // namespace quill
