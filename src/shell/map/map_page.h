#pragma once

#include "common/screen.h"
#include "shell/map/panning_map.h"

namespace quill {

/// One of the case map's two pages: a panning map, and over it a Home button that leads to the title screen.
class MapPage : public Screen {
protected:
    MapPage() : Screen({.touch_log = TouchLog::None}) {}

    /// Resumes the music, and adds the map and the Home button.
    void unfold(std::string_view picture);
    [[nodiscard]] PanningMap& map() const { return *map_; }

    /// The point is in the map's space.
    virtual void map_touched(Vec2 at) = 0;

private:
    void touch_began(Vec2 at) final;
    void touch_moved(Vec2 at) final;
    void touch_ended(Vec2 at) final;
    void back_key() final;

    PanningMap* map_ = nullptr;
    Sprite* home_ = nullptr;
};

}  // namespace quill
