#include "shell/scene_table.h"

#include "common/routes.h"
#include "shell/loading_screen.h"

namespace quill {
namespace {

template <class T>
constexpr SceneEntry row(Route route, std::string_view name) {
    return {static_cast<int>(route), name, create_scene<T>};
}

constexpr SceneEntry kScenes[] = {
    row<Loading_Screen>(Route::Loading, "Loading_Screen"),
};

}  // namespace

std::span<const SceneEntry> scene_table() {
    return kScenes;
}

}  // namespace quill
