// Everything in Torvane's house, in drawing order.

#include "case1/room3/case_1_investigation_3.h"
#include "common/codes.h"
#include "common/investigation/help_button.h"
#include "common/investigation/tap_zone.h"
#include "shell/bridge/admob_helper.h"

namespace quill {

using namespace case1::room3;

namespace {

// Indexed from zero, while the pictures are numbered from one: kPipes[8] places
// case_1_still_pipe_9.png. places.cpp sorts the same indices into fixed, whole and cut pipes, so
// reordering this table means changing its lists too.
constexpr Vec2 kPipes[Pipes::kCount] = {
    {424, 415}, {608, 415}, {600, 359}, {520, 280},       {435, 327}, {574, 444},
    {526, 461}, {478, 478}, {574, 348}, {526.5f, 365.5f}, {478, 384},
};

/// Where the pieces are laid, with the picture of each laid piece, in the order of the pieces' icons.
struct PhotoPlace {
    Icon piece;
    Step placed;
    // Index into kCellPictures and kCellZones alike. The clock piece has 4, so it is dropped
    // around {418, 362} and its laid picture shows at {432, 354}, the bottom left cell.
    int cell;
};
// Photo numbers the pieces in this order and tests them in it when the finger lifts. Each of the
// six icons and each cell from 0 to 5 has to appear exactly once, since Photo has room for six
// pieces and finds them by icon.
constexpr PhotoPlace kPhotoPlaces[] = {
    {Icon::ClockPiece, Step::ClockPiecePlaced, 4},     {Icon::WindowPiece, Step::WindowPiecePlaced, 2},
    {Icon::MapBookPiece, Step::MapBookPiecePlaced, 5}, {Icon::FloorPiece, Step::FloorPiecePlaced, 0},
    {Icon::TShirtPiece, Step::TShirtPiecePlaced, 3},   {Icon::BroughtPiece, Step::BroughtPiecePlaced, 1},
};
/// The six cells of the photo, top left to bottom right: the picture of the piece, and the zone to drop it on.
constexpr Vec2 kCellPictures[] = {{433, 509}, {526, 509}, {432, 427}, {526, 428}, {432, 354}, {527, 355}};
constexpr Vec2 kCellZones[] = {{419, 515}, {536, 514}, {421, 432}, {525, 439}, {418, 362}, {522, 367}};

constexpr Vec2 kBagWheels[] = {{452, 446}, {497, 446}, {539, 446}, {579, 446}};
constexpr Vec2 kBolts[LastBag::kBolts] = {{263, 542}, {759, 540}, {265, 304}, {758, 306}};
constexpr Vec2 kEvidence[Evidence::kItems] = {{448, 439}, {454, 326}, {589, 392}};
constexpr Vec2 kEvidenceSlots[Evidence::kItems] = {{946, 43}, {869, 40}, {792, 36}};

// Parked exactly 5000 to the right of {517, 387}, where Computer::show puts the box, so the hidden
// box lies far outside the room's coordinates.
constexpr CodeBox::Design kPasswordBox{
    .size = {112, 25},
    .background = "case_1_locked_img_4.png",
    .font_size = 15,
    .max_length = 15,
    .parked_at = {5517, 387},
    .answers = codes::kComputerPasswords,
};

}  // namespace

// The order matters twice: sprites added later are drawn over earlier ones, and later calls use
// what earlier ones made. add_close_ups creates photo_, add_pieces_and_clock the panel icons, and
// add_tap_zones joins the two; define_close_ups copies sprite pointers, so it has to follow the
// sprites it names.
void case_1_investigation_3::set_up() {
    AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN();
    add_room();
    add_close_ups();
    add_pieces_and_clock();
    add_tap_zones();
    add_bag();
    add_computer();
    add_last_bag();
    add_evidence_and_scanner();
    // Runs once pictures_ is complete, as the computer and the evidence add their own entries
    // after add_close_ups. The photo's frame is not in pictures_ and is made a frame where it is
    // added.
    for (const auto& [close_up, picture] : pictures_) make_frames(picture);
    make_frames(backdrop_, bag_.bag, last_bag_.frame);
    close_button_ = add_scaled_out(*this, "close.png", {825, 611});
    help_button_ = add_help_button(*this);
    define_close_ups();
    // Last, because it moves, scales and arms sprites made above to match the steps already done.
    // The float it takes is ignored.
    check_userdefault(1);
}

void case_1_investigation_3::add_room() {
    background_ = add_sprite(*this, "case_1_investigation_3_bg.jpg", kCentre);
    add_panel_bar(*this, "case_1_panal.png");
    scale_in(panel_.add(*this, Icon::Cigarette, {106, 52}));
    screwdriver_ = add_sprite(*this, "case_1_screwdriver.png", {167, 42});
    screwdriver_->set_scale(0.7f);
    spend(screwdriver_);
    room_cutter_ = add_sprite(*this, "case_1_cutter.png", {749, 300});
    seen_on_t_shirt_ = add_sprite(*this, "img_piesc_1.png", {414, 460});
    floor_piece_ = add_sprite(*this, "img_piesc_2.png", {534, 278});
    map_book_ = add_sprite(*this, "img_piesc_3.png", {540, 356});
    seen_on_map_book_ = add_sprite(*this, "img_piesc_4.png", {552, 357});
    window_ = add_sprite(*this, "img_piesc_5.png", {975, 428});
}

void case_1_investigation_3::add_close_ups() {
    const auto add_picture = [this](CloseUp close_up, std::string_view picture, Vec2 at = kCentre) {
        pictures_[close_up] = add_scaled_out(*this, picture, at);
    };
    // One backdrop serves several close-ups, among them the map book, the clock and the opened
    // last bag. It is added before their pictures, so it lies beneath them.
    backdrop_ = add_scaled_out(*this, "case_1_3_popop.png", kCentre);
    Sprite* photo_frame = add_scaled_out(*this, "case_1_img_puzzle_popup.png", kCentre);
    make_frames(photo_frame);
    std::array<Sprite*, Photo::kPieces> cells{};
    for (std::size_t i = 0; i < Photo::kPieces; ++i) {
        // Cell 0 takes picture 2 and cell 5 picture 7. The window piece belongs in cell 2, hence
        // picture 4, the same one that window_piece_ shows in its close-up.
        cells[i] =
            add_scaled_out(*this, numbered("case_1_image_pices_%d.png", static_cast<int>(i) + 2), kCellPictures[i]);
    }
    photo_.emplace(photo_frame, cells);
    add_picture(CloseUp::MapBook, "case_1_map_book.png", {522, 390});
    add_picture(CloseUp::TShirt, "case_1_t-shirt_popup.png");
    add_picture(CloseUp::Window, "case_1_window_img_pop.png");
    add_picture(CloseUp::Clock, "case_1_clock_popup.png");
    add_picture(CloseUp::Pipes, "case_1_key_pop.png");
    pipes_.key = add_scaled_out(*this, "case_1_3_key_pop.png", kCentre);
    // Pipes::show brings the key into view while the pipes still hold it, so it starts out spent
    // and cannot simply be tapped off the wall.
    spend(pipes_.key);
    for (std::size_t i = 0; i < Pipes::kCount; ++i) {
        pipes_.pipes[i] =
            add_scaled_out(*this, numbered("case_1_still_pipe_%d.png", static_cast<int>(i) + 1), kPipes[i]);
    }
    pipes_.saw = add_scaled_out(*this, "case_1_key_pp_cutter.png", {540, 419});
    add_picture(CloseUp::Cutter, "case_1_cutter_popup.png");
    close_up_cutter_ = add_scaled_out(*this, "case_1_pp_cutter.png", {488, 321});
    window_piece_ = add_scaled_out(*this, "case_1_image_pices_4.png", {703, 411});
}

void case_1_investigation_3::add_pieces_and_clock() {
    // Three of the pieces are found as their own icons, inside their close-ups.
    const auto add_found_icon = [this](Icon icon, Vec2 slot, Vec2 found_at) {
        // The panel keeps the slot, and the sprite is then moved away from it. The clock piece
        // starts at {524, 407}, and find later flies it to its slot at {559, 37}.
        Sprite* sprite = panel_.add(*this, icon, slot);
        sprite->set_position(found_at);
        return sprite;
    };
    // Spent until the clock is open; check_userdefault arms it again when Step::ClockOpened is
    // done.
    spend(add_found_icon(Icon::ClockPiece, {559, 37}, {524, 407}));
    panel_.add(*this, Icon::WindowPiece, {339, 42});
    add_found_icon(Icon::MapBookPiece, {283, 41}, {571, 406});
    panel_.add(*this, Icon::FloorPiece, {623, 34});
    add_found_icon(Icon::TShirtPiece, {224, 42}, {432, 390});
    scale_in(panel_.add(*this, Icon::BroughtPiece, {497, 38}));
    panel_.add(*this, Icon::Cutter, {702, 41});
    panel_.add(*this, Icon::Key, {962, 45});
    panel_.add(*this, Icon::LastBag, {295, 40});
    clock_.face = add_scaled_out(*this, "case_1_clock_anim_1.png", {526, 408});
    clock_.keyhole = add_sprite(*this, "case_1_3_key_anim_1.png", {544, 408});
    clock_.keyhole->set_opacity(0);
    Sprite* address = panel_.add(*this, Icon::Address, {409, 44});
    scale_in(address);
    spend(address);
}

void case_1_investigation_3::add_tap_zones() {
    key_zone_ = add_tap_zone(*this, {68, 646}, 0.5f);
    clock_zone_ = add_tap_zone(*this, {223, 595}, 0.5f);
    t_shirt_zone_ = add_tap_zone(*this, {417, 461}, 0.5f);
    photo_zone_ = add_tap_zone(*this, {347, 473}, 0.5f);
    bag_opener_.zone = add_tap_zone(*this, {418, 373}, 0.5f);
    std::array<Sprite*, Photo::kPieces> cell_zones{};
    for (std::size_t i = 0; i < Photo::kPieces; ++i) cell_zones[i] = add_tap_zone(*this, kCellZones[i], 0.4f);
    for (const PhotoPlace& place : kPhotoPlaces) {
        // The number in photo_ follows the table, the zone follows the cell: the clock piece is
        // added first, as piece 0, with zone 4. The panel icons must exist by now, as their
        // sprites go into the puzzle.
        photo_->add({.icon = place.piece, .placed = place.placed, .sprite = panel_[place.piece]},
                    cell_zones[static_cast<std::size_t>(place.cell)], static_cast<std::size_t>(place.cell));
    }
    // This piece is in the panel from the start. Without the flag, Photo::drop would not send it
    // back to its slot after a miss.
    photo_->piece(Icon::BroughtPiece).in_panel = true;
    computer_opener_.zone = add_tap_zone(*this, {155, 133}, 0.8f);
    last_bag_opener_.zone = add_tap_zone(*this, {551, 426}, 0.8f);
    // They lie on the room, though they are drawn over the frames of some close-ups.
    keep_under_frames(key_zone_, clock_zone_, t_shirt_zone_, photo_zone_, bag_opener_.zone, computer_opener_.zone,
                      last_bag_opener_.zone);
}

void case_1_investigation_3::add_bag() {
    bag_.bag = add_scaled_out(*this, "case_1_3_bag_1.png", kCentre);
    bag_.item = add_scaled_out(*this, "case_1_3_bag_anim_1.png", {456, 296});
    bag_.blade = add_scaled_out(*this, "case_1_3_bag_anim_2.png", {564, 317});
    // Bag::leave_open arms both again, so neither can be taken before the lock is open.
    spend(bag_.item, bag_.blade);
    bag_.lock = WheelLock(*this, "%d.png", kBagWheels, codes::kBag);
}

void case_1_investigation_3::add_computer() {
    pictures_[CloseUp::Computer] = add_scaled_out(*this, "case_1_computer_pop.png", kCentre);
    computer_.screen = add_scaled_out(*this, "case_1_computer_item_1.png", {515, 411});
    computer_.enter_key = add_scaled_out(*this, "case_1_computer_item_2.png", {585, 386});
    computer_.note = add_scaled_out(*this, "case_1_computer_item_5.png", {365, 428});
    computer_.go_on = add_scaled_out(*this, "case_1_computer_item_6.png", {660, 488});
    computer_.code_box.emplace(*this, kPasswordBox, [this] { accept_password(); });
}

void case_1_investigation_3::add_last_bag() {
    last_bag_.frame = add_scaled_out(*this, "case_1_last_bag_frame.png", kCentre);
    // From here the layers go on from back to front: bag, wheels, partition, bolts, cover. Adding
    // them in another order would change what hides what.
    last_bag_.bag = add_scaled_out(*this, "case_1_last_bag.png", LastBag::kPlace);
    spend(last_bag_.bag);
    last_bag_.lock = WheelLock(*this, "case_1_black_number_%d.png", LastBag::kWheels, codes::kLastBag);
    last_bag_.partition = add_scaled_out(*this, "case_1_last_bag_partion_1.png", {769, 286});
    // Position and scaling now refer to the lower right corner, so {769, 286} is where that corner
    // stays when the partition shrinks.
    last_bag_.partition->set_anchor({1, 0});
    make_frames(last_bag_.partition);  // until it comes off, the steel case's wheels do not turn under it
    for (std::size_t i = 0; i < LastBag::kBolts; ++i) {
        last_bag_.bolts[i] = add_scaled_out(*this, "case_1_last_bag_ballts.png", kBolts[i]);
    }
    last_bag_.cover = add_scaled_out(*this, "case_1_last_bag_bg.png", {510, 305});
    last_bag_.cover->set_anchor({0.5f, 0});
    last_bag_.tip = add_tap_zone(*this, {270, 70}, 0.2f);
    last_bag_.item = add_scaled_out(*this, "case_1_bag_item.png", {503, 371});
    panel_.add(*this, Icon::BagItem, {199, 43});
}

void case_1_investigation_3::add_evidence_and_scanner() {
    pictures_[CloseUp::Evidence] = add_scaled_out(*this, "case_1_last_avidance_pop.png", kCentre);
    for (std::size_t i = 0; i < Evidence::kItems; ++i) {
        evidence_.items[i] =
            add_scaled_out(*this, numbered("case_1_last_avidance_item_%d.png", static_cast<int>(i) + 1), kEvidence[i]);
    }
    scanner_.bar = add_scaled_out(*this, "scan-1.png", Scanner::kBarRests, 2);
    scanner_.head = add_scaled_out(*this, "scan-2.png", {553, 388}, 1);
    scanner_.body = add_scaled_out(*this, "scan-3.png", kCentre, 0);
    // Evidence::icon adds the item's index to Icon::FirstEvidence, so the three evidence icons
    // must stay consecutive in the enum.
    for (std::size_t i = 0; i < Evidence::kItems; ++i) spend(panel_.add(*this, Evidence::icon(i), kEvidenceSlots[i]));
    for (std::size_t i = 0; i < scanner_.pictures.size(); ++i) {
        scanner_.pictures[i] =
            add_scaled_out(*this, numbered("case_1_scan_obj_%d.png", static_cast<int>(i) + 1), {555, 389});
    }
    scanner_.found = add_scaled_out(*this, "case_1_currect_msg.png", {571, 514});
    scanner_.verdict = add_scaled_out(*this, "case_1_last_msg.png", {551, 380});
}

// What each close-up shows besides its pictures. Things that are found in a close-up and then kept in the panel are
// left alone there once they are in the panel.
void case_1_investigation_3::define_close_ups() {
    // For a piece that is its own panel icon. The icon is kept out of the nodes, since those come
    // and go with the close-up and a piece already in the panel would shrink with them.
    const auto piece_in = [this](Icon icon, std::vector<Node*> nodes) {
        PhotoPiece& piece = photo_->piece(icon);
        return CloseUps<CloseUp>::Group{
            .nodes = std::move(nodes),
            .on_open =
                [&piece] {
                    // The flag is read when the close-up opens, not when it is defined, so pieces
                    // that check_userdefault restores later count as well. The reference points
                    // into photo_'s own array, so photo_ has to outlive these handlers.
                    if (!piece.in_panel) scale_in(piece.sprite);
                },
            .on_close =
                [&piece] {
                    // The take methods set in_panel before the piece starts its flight, so closing
                    // the close-up halfway does not shrink it.
                    if (!piece.in_panel) scale_out(piece.sprite);
                },
        };
    };
    const auto picture = [this](CloseUp close_up) -> Node* { return pictures_.at(close_up); };

    // clang-format off
    close_ups_.define(CloseUp::Cutter, {.nodes = {picture(CloseUp::Cutter), close_up_cutter_, close_button_}});
    close_ups_.define(CloseUp::MapBook,
                      piece_in(Icon::MapBookPiece, {close_button_, backdrop_, picture(CloseUp::MapBook)}));
    close_ups_.define(CloseUp::Window, {.nodes = {close_button_, picture(CloseUp::Window), window_piece_}});
    close_ups_.define(CloseUp::TShirt, piece_in(Icon::TShirtPiece, {close_button_, picture(CloseUp::TShirt)}));
    close_ups_.define(CloseUp::Pipes, {
        .nodes = {close_button_, picture(CloseUp::Pipes)},
        .on_open = [this] { pipes_.show(); },
        .on_close = [this] { pipes_.hide(); },
    });
    close_ups_.define(CloseUp::Clock,
                      piece_in(Icon::ClockPiece, {close_button_, backdrop_, picture(CloseUp::Clock), clock_.face}));
    // Photo::show scales in the frame itself, along with the cells already laid, so neither is
    // listed.
    close_ups_.define(CloseUp::Photo, {
        .nodes = {close_button_},
        .on_open = [this] { photo_->show(); },
        .on_close = [this] { photo_->hide(); },
    });
    close_ups_.define(CloseUp::Bag, {
        .nodes = {close_button_, backdrop_},
        .on_open = [this] { bag_.show(); },
        .on_close = [this] { bag_.hide(); },
    });
    close_ups_.define(CloseUp::Computer, {
        .nodes = {close_button_, picture(CloseUp::Computer)},
        .on_open = [this] { computer_.show(); },
        .on_close = [this] { computer_.hide(); },
    });
    close_ups_.define(CloseUp::LastBag, {
        .nodes = {close_button_, last_bag_.frame},
        .on_open = [this] { last_bag_.show(); },
        .on_close = [this] { last_bag_.hide(); },
    });
    // Shares LastBag::hide with the close-up before it, which works because hide scales out
    // whatever either of them can show.
    close_ups_.define(CloseUp::OpenedLastBag, {
        .nodes = {close_button_, backdrop_},
        .on_open = [this] { last_bag_.show_opened(); },
        .on_close = [this] { last_bag_.hide(); },
    });
    // Taken items can be scaled out with the rest, because the panel has separate icon sprites for
    // them.
    close_ups_.define(CloseUp::Evidence, {
        .nodes = {close_button_, backdrop_, picture(CloseUp::Evidence)},
        .on_open = [this] { evidence_.show(); },
        .on_close = [this] { scale_out(evidence_.items); },
    });
    // clang-format on
}

}  // namespace quill
