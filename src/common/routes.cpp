/*
 * Finds a route's entry in the director's scene table and has the director replace the scene.
 */
#include "common/routes.h"

#include <algorithm>

#include "engine/engine.h"

namespace quill {

void go_to(Route route, const Transition& transition) {
    const auto table = director().scene_table();
    // Matched by id, so the table's order is free.
    const auto entry = std::ranges::find(table, static_cast<int>(route), &SceneEntry::id);
    if (entry == table.end()) throw MissingScreen("a route is missing from the scene table");
    director().replace_scene(*entry, transition);
}

}  // namespace quill
