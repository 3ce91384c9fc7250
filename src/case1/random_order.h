#pragma once

#include <vector>

namespace quill::case1 {

bool checkInList(const std::vector<int>& list, int value);

/// The numbers from first to last, each once, in an order drawn anew at every call.
std::vector<int> random_order(int first, int last);

}  // namespace quill::case1
