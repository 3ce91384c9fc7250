/*
 * Shuffles a range by drawing from the random source until each number has come up once, dropping
 * repeats; short ranges suit it, and an empty one draws nothing.
 */
#include "case1/random_order.h"

#include <algorithm>

#include "engine/engine.h"

namespace quill::case1 {

bool checkInList(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

std::vector<int> random_order(int first, int last) {
    const int size = last - first + 1;
    std::vector<int> order;
    while (std::ssize(order) < size) {
        const int drawn = first + random_source().below(size);
        if (!checkInList(order, drawn)) order.push_back(drawn);
    }
    return order;
}

}  // namespace quill::case1
