// Everything in the study, in drawing order.

#include "case1/random_order.h"
#include "case1/room1/case_1_investigation.h"
#include "common/codes.h"
#include "common/investigation/help_button.h"

namespace quill {

using namespace case1::room1;

namespace {

/// Of icons 1 to 24.
constexpr Vec2 kSlots[] = {
    {171, 46}, {256, 47}, {333, 43}, {389, 44}, {434, 46}, {48, 47},  {514, 49}, {409, 44},
    {521, 40}, {628, 35}, {738, 39}, {162, 51}, {106, 52}, {826, 41}, {892, 42}, {959, 43},
    {451, 44}, {514, 43}, {576, 43}, {635, 41}, {694, 44}, {748, 43}, {861, 42}, {344, 46},
};
// Must have a place for each icon from FirstMapPiece to LastMapPiece, as add_icons indexes it by
// shuffled position without a check.
constexpr Vec2 kMapPieceSlots[] = {{528, 36}, {584, 40}, {737, 45}, {649, 38}, {807, 39}};

constexpr std::array<Vec2, DustSweep::kPieces> kRubbish = {
    {{496, 393}, {516, 373}, {590, 414}, {532, 440}, {477, 461}, {455, 427}, {421, 437}, {514, 489}, {555, 482}}};
constexpr Vec2 kWheels[] = {{518, 479}, {553, 477}, {587, 475}};

// The box waits at x = 5510, exactly 5000 to the right of {510, 407}, where PhoneScreen::show puts
// it.
constexpr CodeBox::Design kCodeBox{
    .size = {100, 30},
    .background = "case_1_locked_img_4.png",
    .font_size = 25,
    .max_length = 4,
    .parked_at = {5510, 407},
    .answers = {&codes::kPhone, 1},
};

// Keeps a reference to the thing, which must therefore outlive the group and stay where it is; the
// callers pass members of the screen.
CloseUps<Detail>::Group showing(auto& thing) {
    return {.on_open = [&thing] { thing.show(); }, .on_close = [&thing] { thing.hide(); }};
}

/// A backdrop with things on it to take.
CloseUps<CloseUp>::Group offering(Sprite* backdrop, const auto&... items) {
    // The sprites are looked up when the group opens or closes, not now, so a close-up may be
    // defined before its items have their sprites. Opening skips what was taken, while closing
    // shrinks all of the items.
    return {.nodes = {backdrop},
            .on_open = [&items...] { (items.show(), ...); },
            .on_close = [&items...] { scale_out(items.sprite...); }};
}

}  // namespace

// Order matters twice: what is added later is drawn on top, so the close buttons come after the
// details, and the torn map takes panel_, which add_details has filled by then. The restoring is
// queued with a delay of 0, so that it finds everything in place.
void case_1_investigation::set_up() {
    add_room();
    add_close_ups();
    add_details();
    torn_map_.emplace(*this, panel_);
    close_button_ = add_scaled_out(*this, "close.png", {825, 611});
    detail_close_button_ = add_scaled_out(*this, "close.png", {825, 549});
    help_button_ = add_help_button(*this);
    once(0, &case_1_investigation::check_userdefault);
}

void case_1_investigation::add_room() {
    add_sprite(*this, "case_room_bg.jpg", kCentre);
    phone_.in_room = add_sprite(*this, "case_1_hidde_mobile.png", {314, 230});
    safe_.in_room = add_sprite(*this, "case_1_wallate_loker.png", {446, 460});
    dustbin_.in_room = add_sprite(*this, "case_1_dustbin.png", {119, 270});
    // Out of play until the message is read and the cigarette taken; offer_dustbin_if_due arms it
    // then.
    spend(dustbin_.in_room);
    book_.in_room = add_sprite(*this, "case_1_book.png", {695, 360});
    cigarette_.in_room = add_sprite(*this, "case_1_cigarate.png", {479, 289});
    locker_.in_room = add_sprite(*this, "case_1_loker.png", {827, 339});
    add_panel_bar(*this, "case_1_panal.png");
}

// Each backdrop is added before the things that lie on it, because drawing follows the order of
// adding.
void case_1_investigation::add_close_ups() {
    const auto add_backdrop = [this](std::string_view picture) {
        Sprite* backdrop = add_scaled_out(*this, picture, kCentre);
        make_frames(backdrop);
        return backdrop;
    };

    close_ups_.define(CloseUp::Phone, offering(add_backdrop("case_1_mobile_popup.png"), phone_));
    phone_.sprite = add_scaled_out(*this, "case_1_hidde_mobile_2.png", {512, 481});

    // Written out instead of using offering, as the rubbish must come back with the map, and
    // closing must arm the safe that open_dustbin spent.
    close_ups_.define(CloseUp::Dustbin, {.nodes = {add_backdrop("case_1_dustbin_popup.png")},
                                         .on_open = [this] { dustbin_.show(); },
                                         .on_close = [this] { close_dustbin(); }});
    dustbin_.map.sprite = add_scaled_out(*this, "case_1_dustbin_map.png", {527, 428});
    // After the map, so that the pieces cover it.
    dustbin_.rubbish = DustSweep(*this, kRubbish);

    close_ups_.define(CloseUp::Cigarette, offering(add_backdrop("case_1_cigarate_popup.png"), cigarette_));
    cigarette_.sprite = add_scaled_out(*this, "case_1_cigarate_in_popup.png", {426, 460});

    close_ups_.define(CloseUp::Shelf, offering(add_backdrop("case_1_book&loker_popup.png"), book_, locker_));
    book_.sprite = add_scaled_out(*this, "case_1_book_popup.png", {266, 467});
    locker_.sprite = add_scaled_out(*this, "case_1_loker_popup.png", {756, 405});

    auto safe = offering(add_backdrop("case_1_main_loker_popup.png"), safe_.wallet);
    // The wallet goes in before the door, which is drawn over it, and stays spent until
    // unlock_with arms it; otherwise it could be taken through the shut door.
    safe_.wallet.sprite = add_scaled_out(*this, "case_1_wallet.png", {529, 290});
    spend(safe_.wallet.sprite);
    safe_.door = add_scaled_out(*this, "case_1_main_loker_anim_1.png", {535, 364});
    safe_.keyhole = add_scaled_out(*this, "case_1_key_anim_main_loker_1.png", {557, 367});
    // offering lists only the backdrop as a node, so the door is added here to open and close with
    // it.
    safe.nodes.push_back(safe_.door);
    close_ups_.define(CloseUp::Safe, std::move(safe));

    number_area_ = add_hidden(*this, "case_1_number.png", {688, 468});
    keep_under_frames(number_area_);  // the note on the pin board, drawn over the frames before it
    close_ups_.define(CloseUp::Number, {.nodes = {add_backdrop("case_1_code_popup.png")}});
}

void case_1_investigation::add_icons() {
    panel_.add_all(*this, kSlots);
    // Spent until the code has been revealed, when show_code_revealed arms it.
    spend(panel_[Icon::Phone]);

    constexpr int kFirst = static_cast<int>(Icon::FirstMapPiece);
    constexpr int kLast = static_cast<int>(Icon::LastMapPiece);
    const std::vector<int> order = case1::random_order(kFirst, kLast);
    for (int icon = kFirst; icon <= kLast; ++icon) {
        // An icon's place is its position in the shuffled order. If the third number of order is
        // kFirst, the first map piece goes to index 2, which is {737, 45}.
        panel_.add(*this, static_cast<Icon>(icon), kMapPieceSlots[std::ranges::find(order, icon) - order.begin()]);
    }
}

void case_1_investigation::add_details() {
    detail_backdrop_ = add_scaled_out(*this, "case_1_panel_popup.png", kCentre);
    make_frames(detail_backdrop_);
    phone_screen_.screen = add_scaled_out(*this, "lvl_5-46.png", kCentre);
    code_book_.covers = add_scaled_out(*this, "case_1_panel_book.png", kCentre);
    code_book_.page = add_scaled_out(*this, "case_1_panel_book_code.png", {572, 398});

    add_icons();  // here, so that the card is dragged over the book and not under it

    phone_screen_.lock_screen = {add_scaled_out(*this, "case_1_locked_img_1.png", {510, 434}),
                                 add_scaled_out(*this, "case_1_locked_img_2.png", {508, 469}),
                                 add_scaled_out(*this, "case_1_locked_img_3.png", {509, 366})};
    small_locker_.body = add_scaled_out(*this, "case_1_loker_anim_1.png", {516, 400});
    small_locker_.key.sprite = add_scaled_out(*this, "case_1_key.png", {528, 342});
    // Added after the key and so drawn over it; the wheels then lie on the shut door.
    small_locker_.shut_door = add_scaled_out(*this, "case_1_loker_anim_2.png", {548, 401});
    small_locker_.lock = WheelLock(*this, "%d.png", kWheels, codes::kSmallLocker);
    small_locker_.open_door = add_scaled_out(*this, "case_1_loker_anim_3.png", {580, 384});
    Sprite* open_wallet = add_scaled_out(*this, "case_1_panal_wallate.png", {481, 393});
    card_.sprite = add_scaled_out(*this, "case_1_wallate_code.png", {481, 459});
    // Comes after the icons, so the revealed code shows above the dragged card.
    code_book_.code = add_scaled_out(*this, "case_1_hidden_code.png", {573, 398});
    phone_screen_.message = add_scaled_out(*this, "case_1_mobile_message.png", {510, 367});
    phone_screen_.code_box.emplace(*this, kCodeBox, [this] { accept_code(); });

    details_.define(Detail::Phone, showing(phone_screen_));
    details_.define(Detail::Book, showing(code_book_));
    details_.define(Detail::Locker, showing(small_locker_));
    details_.define(Detail::Wallet, {.nodes = {open_wallet, card_.sprite}});
}

}  // namespace quill
