#include "monkey/guides.h"

namespace quill {

void guide_case_3(Player& /*player*/) {}

}  // namespace quill
