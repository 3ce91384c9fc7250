/*
 * Works out what one frame of a scene change shows, from the progress alone. collage_of picks a
 * helper by the kind of transition, and the helper returns which scene lies whole and which pieces
 * of a scene are drawn over it, with their shifts. Nothing is kept between frames, so any progress
 * can be asked for in any order. Heights grow upward, so row 0 is at the bottom.
 */
#include "engine/transition.h"

#include <algorithm>
#include <numbers>

namespace quill {
namespace {

using Source = Collage::Source;

constexpr int kTileColumns = 16;
constexpr int kTileRows = 12;
constexpr int kSplitStrips = 3;

/// The old scene is cut away and the new one lies beneath.
Collage old_over_new(std::vector<Cutting> remains) {
    return {.whole = Source::New, .cut = Source::Old, .cuttings = std::move(remains)};
}

Collage old_over_new(const Rect& remains) {
    return old_over_new({Cutting{remains, {}}});
}

Rect shrunk(const Rect& area, float share) {
    const Vec2 centre = area.centre();
    const Vec2 half = Vec2{area.width(), area.height()} * (share / 2);
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

Rect cell(Size screen, int column, int columns, int row, int rows) {
    const auto edge = [](float length, int i, int count) {
        // Neighbours round the same shared edge, so no gap or overlap appears. With 100 cut into
        // 16, the second cell runs from 6 to 13 and the third starts at 13.
        return std::round(length * static_cast<float>(i) / static_cast<float>(count));
    };
    return {edge(screen.width, column, columns), edge(screen.height, row, rows),
            edge(screen.width, column + 1, columns), edge(screen.height, row + 1, rows)};
}

/// `share_left(column, row)` says how much of each of the old scene's tiles is still there.
template <class ShareLeft>
Collage tiles(Size screen, ShareLeft share_left) {
    std::vector<Cutting> remains;
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            // Tiles that the wave has not reached have a share above 1, which would make them
            // larger than their cells.
            const float share = std::min(1.0f, share_left(column, row));
            if (share > 0) remains.push_back({shrunk(cell(screen, column, kTileColumns, row, kTileRows), share), {}});
        }
    }
    return old_over_new(std::move(remains));
}

Collage tile_wave(float progress, Size screen) {
    constexpr float kWaveWidth = 8;  // in diagonals
    // Diagonals run from 0 to 26, and the front travels 34 so that the last one has time to
    // vanish. Halfway the front is at 17, and a tile on diagonal 13 has 1 - 4 / 8, or half, left.
    const float front = progress * (kTileColumns + kTileRows - 2 + kWaveWidth);
    return tiles(screen,
                 [front](int column, int row) { return 1 - (front - static_cast<float>(column + row)) / kWaveWidth; });
}

Collage tiles_turning_off(float progress, Size screen) {
    return tiles(screen, [progress](int column, int row) {
        // A fixed scramble: drawing a frame must not use up the game's random numbers.
        auto hash = static_cast<std::uint32_t>(row * kTileColumns + column + 1) * 0x9E3779B1U;
        hash = (hash ^ (hash >> 15U)) * 0x85EBCA6BU;
        // The top 24 bits fit a float exactly and give a number from 0 to just under 1, so at
        // progress 0 every tile is there and at 1 none is.
        return static_cast<float>(hash >> 8U) * 0x1p-24f >= progress ? 1.0f : 0.0f;
    });
}

/// The old scene's strips leave in opposite directions, then the new scene's come back the same way.
Collage split(float progress, Size screen, bool columns) {
    // This goes from 0 up to 1 at the middle and back. At progress 0.25 it is 0.5, and the strips
    // have moved 0.25 of the screen. At the middle they are fully outside, which hides the change
    // of scene.
    const float apart = 1 - std::abs(2 * progress - 1);
    const Vec2 travel = (columns ? Vec2{0, screen.height} : Vec2{screen.width, 0}) * (apart * apart);
    Collage collage{.cut = progress < 0.5f ? Source::Old : Source::New};
    for (int i = 0; i < kSplitStrips; ++i) {
        const Rect strip = columns ? cell(screen, i, kSplitStrips, 0, 1) : cell(screen, 0, 1, i, kSplitStrips);
        collage.cuttings.push_back({strip, travel * (i % 2 == 0 ? -1.0f : 1.0f)});
    }
    return collage;
}

/// Row by row, what the hand has not swept yet. It crosses the left half first, top to bottom, then the right.
Collage radial(float progress, Size screen) {
    constexpr float kRowHeight = 2;
    const Vec2 centre = Rect::of(screen).centre();
    const bool in_left_half = progress < 0.5f;
    const float angle = 2 * std::numbers::pi_v<float> * progress;
    // Starts straight up and turns left: at progress 0.25 it points to (-1, 0).
    const Vec2 hand{-std::sin(angle), std::cos(angle)};

    std::vector<Cutting> remains;
    for (int row = 0; row < static_cast<int>(screen.height / kRowHeight); ++row) {
        const float bottom = static_cast<float>(row) * kRowHeight;
        const float rise = bottom + kRowHeight / 2 - centre.y;
        // The hand meets a row only when both lie above the centre or both below. This also keeps
        // the division below from being by zero.
        const bool crossed = rise * hand.y > 0;
        const float hand_x = crossed ? std::clamp(centre.x + hand.x * rise / hand.y, 0.0f, screen.width) : centre.x;
        const auto keep = [&](float left, float right) {
            if (left < right) remains.push_back({{left, bottom, right, bottom + kRowHeight}, {}});
        };
        // On a screen of 480 by 320 at progress 0.125, the row 101 above the centre is met at x =
        // 139. It keeps 0 to 139 and 240 to 480, and the swept part between shows the new scene.
        if (rise > 0) {
            if (in_left_half && crossed) keep(0, hand_x);
            keep(centre.x, !in_left_half && crossed ? hand_x : screen.width);
        } else if (in_left_half) {
            // The hand comes to the lower left before the lower right, so the right half is still
            // whole here.
            keep(crossed ? hand_x : 0, screen.width);
        } else if (crossed) {
            keep(hand_x, screen.width);
        }
    }
    return old_over_new(std::move(remains));
}

Collage arrival(const Transition& transition, float progress, Size screen) {
    const Vec2 start{transition.side.x * screen.width, transition.side.y * screen.height};
    // Squaring makes the scene slow down as it arrives: halfway through, only a quarter of the way
    // is left.
    const float to_go = (1 - progress) * (1 - progress);
    const Vec2 shift{std::round(start.x * to_go), std::round(start.y * to_go)};
    return {.whole = Source::Old,
            .whole_shift = transition.kind == Transition::Kind::SlideIn ? shift - start : Vec2{},
            .cut = Source::New,
            .cuttings = {{Rect::of(screen), shift}}};
}

}  // namespace

Collage collage_of(const Transition& transition, float progress, Size screen) {
    using enum Transition::Kind;
    switch (transition.kind) {
        case Cut:
            break;
        case Fade:
            // The veil is fully dark at the middle, just when the scenes are swapped.
            return {.whole = progress < 0.5f ? Source::Old : Source::New, .darkness = 1 - std::abs(2 * progress - 1)};
        case TileFade:
            return tile_wave(progress, screen);
        case MoveIn:
        case SlideIn:
            return arrival(transition, progress, screen);
        case HorizontalWipe:
            return old_over_new(Rect{screen.width * progress, 0, screen.width, screen.height});
        case VerticalWipe:
            return old_over_new(Rect{0, 0, screen.width, screen.height * (1 - progress)});
        case OutInWipe:
            return old_over_new(shrunk(Rect::of(screen), 1 - progress));
        case RadialWipe:
            return radial(progress, screen);
        case SplitColumns:
        case SplitRows:
            return split(progress, screen, transition.kind == SplitColumns);
        case TilesOff:
            return tiles_turning_off(progress, screen);
    }
    return {.whole = Source::New};
}

}  // namespace quill
