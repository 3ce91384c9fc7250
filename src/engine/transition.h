#pragma once

#include <vector>

#include "engine/backend/canvas.h"

namespace quill {

/// How one scene gives way to the next. The default is at once.
struct Transition {
    enum class Kind {
        Cut,
        Fade,
        TileFade,
        MoveIn,
        SlideIn,
        HorizontalWipe,
        VerticalWipe,
        OutInWipe,
        RadialWipe,
        SplitColumns,
        SplitRows,
        TilesOff,
    };

    Kind kind = Kind::Cut;
    float seconds = 0;
    Vec2 side = {};  ///< where a moving or sliding scene starts, in screens
};

inline constexpr Vec2 kFromLeft{-1, 0};
inline constexpr Vec2 kFromRight{1, 0};
inline constexpr Vec2 kFromBottom{0, -1};
inline constexpr Vec2 kFromTop{0, 1};

// clang-format off
/// Through black.
constexpr Transition fade(float seconds) { return {Transition::Kind::Fade, seconds}; }
/// The old scene's tiles shrink away, in a wave toward the top right.
constexpr Transition tile_fade(float seconds) { return {Transition::Kind::TileFade, seconds}; }
/// The new scene moves in over the old.
constexpr Transition move_in(Vec2 side, float seconds) { return {Transition::Kind::MoveIn, seconds, side}; }
/// The new scene pushes the old one out.
constexpr Transition slide_in(Vec2 side, float seconds) { return {Transition::Kind::SlideIn, seconds, side}; }
constexpr Transition horizontal_wipe(float seconds) { return {Transition::Kind::HorizontalWipe, seconds}; }
constexpr Transition vertical_wipe(float seconds) { return {Transition::Kind::VerticalWipe, seconds}; }
/// The new scene closes in from the edges.
constexpr Transition out_in_wipe(float seconds) { return {Transition::Kind::OutInWipe, seconds}; }
/// Counter-clockwise from twelve o'clock.
constexpr Transition radial_wipe(float seconds) { return {Transition::Kind::RadialWipe, seconds}; }
constexpr Transition split_columns(float seconds) { return {Transition::Kind::SplitColumns, seconds}; }
constexpr Transition split_rows(float seconds) { return {Transition::Kind::SplitRows, seconds}; }
/// The old scene's tiles turn off one by one.
constexpr Transition tiles_off(float seconds) { return {Transition::Kind::TilesOff, seconds}; }
// clang-format on

/// One frame of a transition: on black, one scene whole, then cuttings of one, then a veil of darkness.
struct Collage {
    enum class Source { Neither, Old, New };

    Source whole = Source::Neither;
    Vec2 whole_shift = {};
    Source cut = Source::Neither;
    std::vector<Cutting> cuttings = {};
    float darkness = 0;
};

/// What the transition shows at a progress from 0 to 1.
Collage collage_of(const Transition& transition, float progress, Size screen);

}  // namespace quill
