/*
 * Shows three close-ups according to what the player has achieved so far. Each keeps flags from
 * which show() picks the sprites to scale in, while hide() sends them all out. The restoring
 * methods set flags alone, so they work while the close-up is shut; the methods that answer a tap
 * also show the change at once.
 */
#include "case3/investigation/exhibits.h"

namespace quill::case3 {
namespace {

constexpr Vec2 kPointPlaces[] = {{557, 524}, {430, 390}, {711, 412}};
constexpr Vec2 kLabelPlaces[] = {{360, 316}, {483, 487}, {638, 364}};
/// The labels' pictures are not numbered in the order of the points.
constexpr std::size_t kLabelOfPoint[] = {1, 0, 2};

}  // namespace

TownMap::TownMap(Node& parent)
    : icon_(add_scaled_out(parent, "case_3_map-icon.png", {60, 706}, kCloseUpZ)),
      sheet_(add_scaled_out(parent, "case_3_map-1.png", kCentre, kCloseUpZ)) {
    make_frames(sheet_);
    for (std::size_t i = 0; i < kAddresses; ++i) {
        const std::string label = numbered("case_3_map-location-%d.png", static_cast<int>(i) + 1);
        points_[i] = add_scaled_out(parent, "case_3_point.png", kPointPlaces[i], kCloseUpZ);
        labels_[i] = add_scaled_out(parent, label, kLabelPlaces[i], kCloseUpZ);
    }
}

void TownMap::show() const {
    scale_in(sheet_);
    for (std::size_t i = 0; i < kAddresses; ++i) {
        // For the mall i is 1: its point at {430, 390} goes with labels_[0], which is
        // case_3_map-location-1.png at {360, 316}.
        if (known_[i]) scale_in(points_[i], labels_[kLabelOfPoint[i]]);
    }
}

Parcel::Parcel(Node& parent)
    : box_{add_scaled_out(parent, "case_3_parcel_pop_1.png", {409, 299}, kCloseUpZ),
           add_scaled_out(parent, "case_3_parcel_pop_2.png", {421, 361}, kCloseUpZ)},
      lid_(add_scaled_out(parent, "case_3_parcel_pop_3.png", {413, 373}, kCloseUpZ)),
      contents_(add_scaled_out(parent, "case_3_parcel_pop_4.png", {401, 380}, kCloseUpZ)) {}

void Parcel::cut_open(Sprite* opener) {
    constexpr float kUntilCut = 0.49f;
    // Set before the cut is seen, so a parcel closed midway shows its contents when it is opened
    // again.
    opened_ = true;
    opener_ = opener;
    scale_in(opener);
    opener->run(sequence(wait(0.5f), animate({"case_3_opner-2.png"}, 0.5f)));
    // The stroke takes from 0.49 to 0.5 seconds, ending as the opener's picture starts to change;
    // the lid gives way to the contents as the stroke begins.
    opener->run(sequence(wait(kUntilCut), move_to(0.01f, {573, 408}), scale_after(0.5f, 0)));
    lid_->run(scale_after(kUntilCut, 0));
    contents_->run(scale_after(kUntilCut, 1));
}

void Parcel::hide() const {
    // The opener is null unless the parcel was cut on this visit. The actions stop first, or a
    // delayed scaling could still bring the contents in.
    for (Sprite* sprite : {lid_, contents_, opener_}) {
        if (sprite != nullptr) sprite->stop_actions();
    }
    scale_out(box_, lid_, contents_);
    if (opener_ != nullptr) scale_out(opener_);
}

VictimsPhone::VictimsPhone(Node& parent, Sprite* unlock_zone)
    : unlock_zone_(unlock_zone),
      lock_screen_(add_scaled_out(parent, "case_3_mobile_pop_1.png", {531, 380}, kCloseUpZ)),
      message_(add_scaled_out(parent, "case_3_mobile_pop_2.png", {534, 379}, kCloseUpZ)),
      finder_(add_scaled_out(parent, "case_3_mobile_pop_3.png", {534, 382}, kCloseUpZ)),
      found_banner_(add_scaled_out(parent, "case_3_find-mobile.png", {351, 567}, kCloseUpZ)) {}

void VictimsPhone::unlock() {
    restore_unlocked();
    scale_in(message_);
}

void VictimsPhone::locate_murderer() {
    restore_located();
    // The message need not go: the finder was made after it at the same z and is drawn over it.
    scale_in(finder_, found_banner_);
}

void VictimsPhone::restore_located() {
    // With the message no longer waiting, show() brings in the finder alone over the lock screen.
    // The banner belongs to the moment of finding and does not come back.
    message_waiting_ = false;
    located_ = true;
}

void VictimsPhone::show() const {
    scale_in(lock_screen_);
    unlock_zone_->set_scale(0.5f);
    if (message_waiting_) scale_in(message_);
    if (located_) scale_in(finder_);
}

}  // namespace quill::case3
