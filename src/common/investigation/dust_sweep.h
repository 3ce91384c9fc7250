#pragma once

#include <array>
#include <bitset>

#include "common/sprites.h"

namespace quill {

/// The rubbish in a dustbin, swept away one piece to a tap.
class DustSweep {
public:
    static constexpr std::size_t kPieces = 9;

    DustSweep() = default;
    /// Adds the pieces, scaled out.
    DustSweep(Node& parent, const std::array<Vec2, kPieces>& places);

    /// Shows what has not been swept away.
    void show() const;
    void hide() const { scale_out(pieces_); }
    /// Counts every piece as unswept again.
    void refill() { swept_.reset(); }

    /// Sweeps away the first piece under the finger, if there is one.
    bool sweep_at(Vec2 point);
    [[nodiscard]] bool is_clear() const { return swept_.all(); }

private:
    std::array<Sprite*, kPieces> pieces_{};
    std::bitset<kPieces> swept_;
};

}  // namespace quill
