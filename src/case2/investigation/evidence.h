#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "case2/investigation/story.h"
#include "common/investigation/item_panel.h"

namespace quill::case2 {

/// The last puzzle: each piece of evidence is dropped on the spot of the suspect's picture that it gives away.
class EvidenceMatch {
public:
    static constexpr std::size_t kSpots = 9;
    static constexpr std::size_t kPairs = 10;

    struct Pair {
        Icon icon;
        std::size_t spot;  ///< from 1, as the spots' pictures are numbered
    };
    /// The order in which drops are judged, and that of the steps.
    static constexpr Pair kMatches[kPairs] = {
        {Icon::PocketItem, 1}, {Icon::Watch, 5}, {Icon::HatItem, 8}, {Icon::HookahItem, 6}, {Icon::Goggles, 9},
        {Icon::Belt, 2},       {Icon::Phone, 4}, {Icon::Muffler, 3}, {Icon::DrawerItem, 7}, {Icon::Bracelet, 2},
    };

    /// Adds the spots, scaled out.
    void add_spots(Node& parent);
    [[nodiscard]] const std::array<Sprite*, kSpots>& spots() const { return spots_; }

    /// The pair that the icon stands for, if it is evidence.
    [[nodiscard]] static std::optional<std::size_t> pair_of(Icon icon);

    /// When the finger lifts: the first pair not yet matched whose icon lies on its spot is matched, whichever icon was
    /// dragged. Says which.
    std::optional<std::size_t> drop(const ItemPanel<Icon>& panel);
    /// For a pair that was matched on an earlier visit.
    void restore_matched(std::size_t pair, const ItemPanel<Icon>& panel);

    [[nodiscard]] bool is_complete() const { return matched_.all(); }

private:
    [[nodiscard]] Sprite* spot_of(std::size_t pair) const { return spots_.at(kMatches[pair].spot - 1); }
    /// Whether the pair's spot takes two icons.
    [[nodiscard]] static bool is_shared(std::size_t pair);
    /// Whether every pair that shares the pair's spot is matched.
    [[nodiscard]] bool spot_done(std::size_t pair) const;

    std::array<Sprite*, kSpots> spots_{};
    std::bitset<kPairs> matched_;
};

}  // namespace quill::case2
