#pragma once

namespace quill::bench {

/// What this machine's software renderer and picture decoder cost, measured in the same run as the game.
struct Floors {
    double blend_ms;   ///< blending three full-screen pictures with transparency onto a frame
    double decode_ms;  ///< decoding one full-screen PNG
};

/// Measured once, at first use.
const Floors& floors();
/// For the table only: on a machine that others share, the floors move with their load.
void measure_floors_again();

void register_floors();

}  // namespace quill::bench
