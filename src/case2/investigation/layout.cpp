/*
 * Builds the scene in set_up: the panel, the rooms, the close-ups, the tap zones and the buttons
 * over them. Many sprites are added scaled out and wait for a hook or a step to scale them in.
 * Along the way the add functions record two things: in a local Stills map, the sprites that a
 * close-up consists of, and through offer, the item that goes with a panel icon. define_close_ups
 * then turns the map into definitions. Later calls use pointers set by earlier ones, so the order
 * of calls matters for more than drawing.
 */
#include "case2/investigation/case_2_investigation.h"
#include "common/investigation/help_button.h"
#include "common/investigation/tap_zone.h"

namespace quill {

using namespace case2;

namespace {

constexpr int kAboveCloseUps = 10;
constexpr int kOnLaptopZ = 2;

// The slots lie close together: each icon is small enough that no other covers its centre.
constexpr Vec2 kSlots[] = {
    {758, 42},  // the locker photo's corner; it stands there itself
    {683, 63},  // item from the study's second drawer
    {571, 44},  // pocket item of the dress
    {520, 46},  // key
    {299, 58},  // scraps of the note: from the dustbin,
    {287, 12},  // the dustbin's corner,
    {625, 53},  // the bedroom,
    {364, 56},  // the box,
    {984, 59},  // the dress part,
    {494, 55},  // and the study's first drawer
    {899, 64},  // pen drive
    {228, 67},  // belt
    {220, 33},  // hookah item
    {929, 27},  // watch
    {53, 44},   // muffler
    {124, 60},  // bracelet
    {127, 26},  // goggles
    {426, 28},  // item from the hat
    {672, 29},  // phone
};

// The first four are the bedroom's and the last two the study's; the picture numbers follow the
// same order from 1.
constexpr Vec2 kEvidence[] = {{423, 487}, {388, 333}, {292, 297}, {252, 449}, {97, 214}, {310, 305}};

constexpr std::array<Vec2, DustSweep::kPieces> kRubbish = {
    {{496, 384}, {509, 415}, {509, 333}, {562, 333}, {588, 375}, {535, 285}, {458, 345}, {563, 413}, {546, 443}}};

}  // namespace

// The order is the order of drawing, among sprites of one z.
void case_2_investigation::set_up() {
    level_complete_ = LevelCompletePopup::add_to(*this, {.menu_sound = "touch-on-hair-layer.mp3",
                                                         .to_case_map = move_in(kFromLeft, 1),
                                                         .walkthrough_parked_x = 51200000});
    background_ = add_sprite(*this, "case_2_room-bg-2.png", kCentre);
    panel_bar_ = add_panel_bar(*this, "case_2_pnl.png");
    // add_all gets bare positions, so the order of kSlots decides which icon stands where. The six
    // entries for scraps must stay together, as the torn note finds its icons by counting on from
    // Icon::BinScrap. The panel also has to be filled before add_tap_zones, which reads those
    // icons.
    panel_.add_all(*this, kSlots);

    Stills stills;
    // Comes before the close-ups, whose table copies the pointers to the room objects set here.
    add_bedroom_and_study();
    add_close_ups_of_bedroom_and_study(stills);
    laptop_.add(*this, evidence_, [this] { unlock_laptop(); });
    add_study_drawers(stills);
    add_lounge(stills);
    add_dressing_room(stills);
    torn_note_.add_board(*this);
    add_tap_zones();
    // Added after the board, so that at the same z the note is drawn over it.
    torn_note_.add_note(*this);
    // At scale 0 the zone can't be hit; touch_moved gives it its size once the pen drive is
    // dragged with the laptop unlocked.
    port_zone_ = add_tap_zone(*this, {833, 227}, 0, kOnLaptopZ);
    match_banner_ = add_scaled_out(*this, "case_2_match-found.png", {512, 42}, kAboveCloseUps);
    next_arrow_ = add_scaled_out(*this, "next_arrow.png", {980, 416});
    previous_arrow_ = add_scaled_out(*this, "prev_arrow.png", {50, 416});
    // The same place as kCloseButtonHome in close_ups.cpp. The two must agree, since close-ups
    // without hooks don't move the button. It must also be added before define_close_ups, which
    // copies the pointer.
    close_button_ = add_scaled_out(*this, "close.png", {766, 562});
    large_image_close_ = add_scaled_out(*this, "case_2_img_Close_btn.png", {760, 648}, kAboveCloseUps);
    help_button_ = add_help_button(*this, kAboveCloseUps);

    define_close_ups(stills);
    // Comes last, so that it finds the sprites added and the close-ups defined.
    check_userdefault();
}

// Records which sprite is the item for an icon and, where there is one, the object in the room
// that it belongs to. Returns the item, so that a call can wrap the adding of the sprite. A second
// call for the same icon replaces the first entry.
Sprite* case_2_investigation::offer(Icon icon, Sprite* item, Sprite* room_object) {
    offers_[icon] = {item, room_object};
    return item;
}

void case_2_investigation::add_bedroom_and_study() {
    std::array<Sprite*, std::size(kEvidence)> evidence{};
    for (std::size_t i = 0; i < evidence.size(); ++i) {
        evidence[i] = add_scaled_out(*this, numbered("case_2_avidance_%d.png", static_cast<int>(i) + 1), kEvidence[i]);
    }
    bedroom_ = {.belt = evidence[0], .hookah = evidence[1], .watch = evidence[2], .muffler = evidence[3]};
    study_.bracelet = evidence[4];
    study_.goggles = evidence[5];
    bedroom_.scrap = add_sprite(*this, "case_2_part_1.png", {745, 195});
    scale_in(bedroom_.belt, bedroom_.hookah, bedroom_.watch, bedroom_.muffler);

    study_.laptop = add_scaled_out(*this, "case_2_laptop.png", {457, 350});
    spend(study_.laptop);
    study_.laptop_button = add_scaled_out(*this, "case_2_lp_button.png", {523, 318});
}

void case_2_investigation::add_close_ups_of_bedroom_and_study(Stills& stills) {
    struct Simple {
        CloseUp close_up;
        std::string_view backdrop;
        std::string_view item;
        Vec2 item_at;
        Icon icon;
        Sprite* room_object;
    };
    const Simple simple[] = {
        {CloseUp::Belt, "case_2_belt-BG.png", "case_2_belt-1.png", {510, 362}, Icon::Belt, bedroom_.belt},
        {CloseUp::Hookah, "case_2_hukka-BG.png", "case_2_hukka-1.png", {520, 453}, Icon::HookahItem, bedroom_.hookah},
        {CloseUp::Watch, "case_2_watch-BG.png", "case_2_watch-1.png", {508, 364}, Icon::Watch, bedroom_.watch},
        {CloseUp::Muffler, "case_2_maflar-BG.png", "case_2_maflar-1.png", {478, 369}, Icon::Muffler, bedroom_.muffler},
        {CloseUp::FirstScrap,
         "case_2_part-1-BG.png",
         "case_2_paper-piece-1.png",
         {625, 325},
         Icon::FirstScrap,
         bedroom_.scrap},
        {CloseUp::Bracelet,
         "case_2_breslate_pop.png",
         "case_2_breslate_in_pop.png",
         {428, 390},
         Icon::Bracelet,
         study_.bracelet},
        {CloseUp::Goggles, "case_2_gogals-BG.png", "case_2_gogals-1.png", {625, 325}, Icon::Goggles, study_.goggles},
    };
    for (const Simple& each : simple) {
        Sprite* backdrop = add_scaled_out(*this, each.backdrop, kCentre);
        make_frames(backdrop);
        Sprite* item = offer(each.icon, add_scaled_out(*this, each.item, each.item_at), each.room_object);
        stills[each.close_up] = {backdrop, item};
    }
}

void case_2_investigation::add_study_drawers(Stills& stills) {
    // Just the backdrops: what lies in the drawers depends on steps, so the hooks in
    // define_close_ups show it.
    stills[CloseUp::FirstDrawer] = {add_scaled_out(*this, "case_2_drowar-BG-1.png", kCentre)};
    stills[CloseUp::SecondDrawer] = {add_scaled_out(*this, "case_2_drowar-BG_2.png", kCentre)};
    make_frames(stills[CloseUp::FirstDrawer], stills[CloseUp::SecondDrawer]);
    study_.scrap_in_drawer = add_scaled_out(*this, "case_2_drawer_1_in_pop_2.png", {512, 447});
    study_.item_in_drawer = add_scaled_out(*this, "case_2_drawer_2_in_pop_2.png", {499, 403});
    study_.scrap_to_take = offer(Icon::DrawerScrap, add_scaled_out(*this, "case_2_pnl_item_10.png", {511, 505}));
    study_.item_to_take = offer(Icon::DrawerItem, add_scaled_out(*this, "case_2_pnl_item_2.png", {470, 451}));
    // The sprites to take bear the panel's pictures and must not be seen in the drawer, where
    // scrap_in_drawer and item_in_drawer are drawn for them.
    set_opacity_of(0, study_.scrap_to_take, study_.item_to_take);
}

void case_2_investigation::add_lounge(Stills& stills) {
    lounge_.box = add_scaled_out(*this, "case_2_box_use-part.png", {904, 193});
    lounge_.wall_picture = add_scaled_out(*this, "case_2_pic-1.png", {277, 619});
    // Added before the open box and the scrap so as to lie under them; its place at the end of the
    // stills has no bearing on that.
    Sprite* box_backdrop = add_scaled_out(*this, "case_2_box_popup-4.png", kCentre);
    make_frames(box_backdrop);
    Sprite* open_box = add_scaled_out(*this, "case_2_box-1.png", kCentre);
    Sprite* box_scrap =
        offer(Icon::BoxScrap, add_scaled_out(*this, "case_2-box_use-part-4.png", {575, 335}), lounge_.box);
    stills[CloseUp::Box] = {open_box, box_scrap, box_backdrop};

    stills[CloseUp::LoungeDrawer] = {add_scaled_out(*this, "case_2_drower-bg_4.png", kCentre)};
    make_frames(stills[CloseUp::LoungeDrawer]);
    lounge_.open_drawer = add_scaled_out(*this, "case_2_drower-open_4.png", {476, 387});
    lounge_.key = offer(Icon::Key, add_scaled_out(*this, "case_2_key.png", {500, 412}));

    // Assigned before the offer, which stores a pointer to this locker's photo; replacing the
    // locker later would leave the old photo on record.
    locker_ = Locker(*this);
    offer(Icon::LockerPhoto, locker_.photo());

    lounge_.dustbin = add_scaled_out(*this, "case_2_dustbin-1.png", {68, 221});
    keep_under_frames(lounge_.dustbin);
    Sprite* bin_backdrop = add_scaled_out(*this, "case_2_dustbin_bg.png", kCentre);
    make_frames(bin_backdrop);
    stills[CloseUp::Dustbin] = {bin_backdrop, add_scaled_out(*this, "case_2_dustbin-2.png", {566, 379})};
    lounge_.bin_scrap = offer(Icon::BinScrap, add_scaled_out(*this, "case_2_dust_part-1.png", {473, 420}));
    lounge_.bin_corner = offer(Icon::BinCorner, add_scaled_out(*this, "case_2_dust_paper-piece-5.png", {566, 379}));
    lounge_.pen_drive = offer(Icon::PenDrive, add_scaled_out(*this, "case_2_pen-drive.png", {510, 310}));
    // Out of reach until the rubbish has been swept away: touch_ended arms the three together, so
    // showing them in the close-up isn't enough for them to be taken.
    spend(lounge_.bin_scrap, lounge_.bin_corner, lounge_.pen_drive);
    lounge_.rubbish = DustSweep(*this, kRubbish);
}

void case_2_investigation::add_dressing_room(Stills& stills) {
    DressingRoom& room = dressing_room_;
    room.phone = add_scaled_out(*this, "case_2_mobile.png", {799, 258});
    room.hat = add_scaled_out(*this, "case_2_hat.png", {463, 250});
    room.dress_part = add_scaled_out(*this, "case_2_use-part-5.png", {200, 289});
    room.dress = add_scaled_out(*this, "case_2_drs.png", {652, 526});
    keep_under_frames(room.phone, room.hat, room.dress_part, room.dress);

    constexpr Vec2 kPopup{562, 384};
    constexpr Vec2 kDressPieces[] = {{410, 367}, {463, 383}, {491, 380}, {492, 425}, {529, 390}};
    stills[CloseUp::Dress] = {add_scaled_out(*this, "case_2__drs-popup.png", kPopup)};
    make_frames(stills[CloseUp::Dress]);
    for (std::size_t i = 0; i < room.dress_pieces.size(); ++i) {
        room.dress_pieces[i] =
            add_scaled_out(*this, numbered("case_2_dress_pop_%d.png", static_cast<int>(i) + 1), kDressPieces[i]);
    }
    // Index 2 is the piece that counts as the pocket item. It starts spent, so being shown doesn't
    // let it be taken until it is armed.
    offer(Icon::PocketItem, room.dress_pieces[2]);
    spend(room.dress_pieces[2]);
    room.hanger = add_scaled_out(*this, "case_2_drs-popup-pipe.png", {511, 509});

    // The same pattern as the table for the bedroom and study, with kPopup in place of kCentre.
    // Here too the backdrop goes in before the item, to lie under it.
    const auto add_simple = [&](CloseUp close_up, std::string_view backdrop, std::string_view item, Vec2 item_at,
                                Icon icon, Sprite* room_object) {
        Sprite* shown = add_scaled_out(*this, backdrop, kPopup);
        make_frames(shown);
        stills[close_up] = {shown, offer(icon, add_scaled_out(*this, item, item_at), room_object)};
    };
    add_simple(CloseUp::Phone, "case_2_mobile-popup.png", "case_2_mobile-in-popup-.png", {620, 480}, Icon::Phone,
               room.phone);
    add_simple(CloseUp::Hat, "case_2_hat-popup.png", "case_2_hat-popup-1.png", {549, 439}, Icon::HatItem, room.hat);
    add_simple(CloseUp::DressPart, "case_2_dress_part_pop.png", "case_2_dress_part_in_pop.png", {624, 370},
               Icon::DressScrap, room.dress_part);
}

void case_2_investigation::add_tap_zones() {
    // Zones of scale 0 can't be hit until something scales them up; drawer_front gets its size
    // from the lounge drawer's on_open.
    study_.first_drawer = add_tap_zone(*this, {884, 393}, 0);
    study_.second_drawer = add_tap_zone(*this, {747, 408}, 0);
    lounge_.drawer = add_tap_zone(*this, {556, 230}, 0);
    lounge_.drawer_front = add_tap_zone(*this, {545, 452}, 0);
    // The drawers lie in the rooms; the drawer's front is that of the lounge drawer's close-up.
    keep_under_frames(study_.first_drawer, study_.second_drawer, lounge_.drawer);
    constexpr Vec2 kBoardSlots[TornNote::kScraps] = {{383, 441}, {474, 437}, {548, 438},
                                                     {383, 370}, {467, 373}, {554, 369}};
    for (std::size_t i = 0; i < TornNote::kScraps; ++i) {
        // Scrap i belongs to slot i: BinScrap, with i = 0, goes to {383, 441}. touch_ended counts
        // on from Step::FirstScrapPlaced by the scrap's number, so the order of slots, icons and
        // steps must stay the same.
        torn_note_.add_slot(panel_[nth(Icon::BinScrap, i)], add_tap_zone(*this, kBoardSlots[i], 0));
    }
}

}  // namespace quill
