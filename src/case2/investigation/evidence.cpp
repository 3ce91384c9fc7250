/*
 * Judges where evidence is dropped on the suspect's picture and keeps in matched_ which pairs are
 * done. add_spots must run first, as drop and restore_matched reach the spots' sprites through
 * spot_of. drop tests for overlap pair by pair in table order, then spot_done decides whether the
 * spot goes too. restore_matched marks a pair done without sound or movement.
 */
#include "case2/investigation/evidence.h"

#include <algorithm>

#include "common/sound.h"

namespace quill::case2 {
namespace {

constexpr Vec2 kSpotPlaces[EvidenceMatch::kSpots] = {{437, 574}, {542, 528}, {654, 583}, {628, 631}, {676, 519},
                                                     {368, 623}, {322, 537}, {352, 656}, {434, 651}};
constexpr int kSpotZ = 2;

// Far apart, so that no used icon lies on a used spot.
constexpr Vec2 kUsedSpot{5000, 5000};
constexpr Vec2 kUsedSharedSpot{3000, 5000};
constexpr Vec2 kWaitingIcon{5000, 5000};

}  // namespace

void EvidenceMatch::add_spots(Node& parent) {
    for (std::size_t i = 0; i < kSpots; ++i) {
        spots_[i] =
            add_scaled_out(parent, numbered("case_2_hint_img_%d.png", static_cast<int>(i) + 1), kSpotPlaces[i], kSpotZ);
    }
}

std::optional<std::size_t> EvidenceMatch::pair_of(Icon icon) {
    const auto* found = std::ranges::find(kMatches, icon, &Pair::icon);
    if (found == std::end(kMatches)) return std::nullopt;
    return static_cast<std::size_t>(found - std::begin(kMatches));
}

bool EvidenceMatch::is_shared(std::size_t pair) {
    return std::ranges::count(kMatches, kMatches[pair].spot, &Pair::spot) > 1;
}

// Spot 2 belongs to both Belt and Bracelet: with just Belt matched this is false, and the spot
// stays up for the other.
bool EvidenceMatch::spot_done(std::size_t pair) const {
    for (std::size_t other = 0; other < kPairs; ++other) {
        if (kMatches[other].spot == kMatches[pair].spot && !matched_[other]) return false;
    }
    return true;
}

std::optional<std::size_t> EvidenceMatch::drop(const ItemPanel<Icon>& panel) {
    for (std::size_t pair = 0; pair < kPairs; ++pair) {
        // A matched icon may still lie on its spot while it shrinks away; it counts once.
        if (matched_[pair]) continue;
        Sprite* icon = panel[kMatches[pair].icon];
        Sprite* spot = spot_of(pair);
        if (!overlaps(icon, spot)) continue;

        // Set before spot_done is asked, which counts this pair too; otherwise no spot would ever
        // be done.
        matched_.set(pair);
        play("sfx_complete.mp3");
        icon->run(sequence(scale_to(0.5f, 1.3f), scale_to(1, 0)));
        if (spot_done(pair)) {
            scale_out(spot);
            park(spot, is_shared(pair) ? kUsedSharedSpot : kUsedSpot);
        } else {
            // Runs beside the shrinking, which takes 1.5 seconds: after half a second the icon is
            // moved off, leaving the shared spot clear for its partner.
            icon->run(sequence(wait(0.5f), move_to(0.01f, kWaitingIcon)));
        }
        return pair;
    }
    return std::nullopt;
}

// Must come after show_second_suspect, which scales all the spots in and would bring a finished
// one back.
void EvidenceMatch::restore_matched(std::size_t pair, const ItemPanel<Icon>& panel) {
    matched_.set(pair);
    scale_out(panel[kMatches[pair].icon]);
    if (spot_done(pair)) scale_out(spot_of(pair));
}

}  // namespace quill::case2
