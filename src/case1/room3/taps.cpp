/*
 * Sends a tap to whatever it hit and starts the reaction or the drag. Once the scanner is running,
 * tap_scanner takes over; before that, one tap goes through tap_room, tap_bag_and_computer and
 * tap_anything in that order. The first two build a chain of tests and run only the first hit,
 * while the last lets its tests react side by side. Each handler tests afresh, so it sees what the
 * one before it has changed.
 */
#include <algorithm>

#include "case1/room3/case_1_investigation_3.h"
#include "common/investigation/help_button.h"

namespace quill {

using namespace case1::room3;

namespace {

// Puts close_popup off until the rest of the same tap has been handled.
constexpr float kClosingDelay = 0.1f;

// hit is worked out while the chain is being built, before any act runs, so no reaction can change
// the outcome of a later test in its own chain.
struct Reaction {
    bool hit;
    std::function<void()> act;
};

/// Runs the first that is hit.
void first_of(std::span<const Reaction> chain) {
    if (const auto first = std::ranges::find_if(chain, &Reaction::hit); first != chain.end()) first->act();
}

}  // namespace

// What a close-up's frame hides of the room is out of reach of taps. Of the room's things only the first that is hit
// reacts, and of the bag's and the computer's too; the rest each react on their own.
void case_1_investigation_3::touch_began(Vec2 at) {
    if (scanner_.running) {
        tap_scanner(at);
    } else {
        tap_room(at);
        tap_bag_and_computer(at);
        tap_anything(at);
    }
    // Tested whatever else the tap has hit, and also while the scanner runs.
    if (reaches_armed(help_button_, at)) open_help();
}

// The order of the entries settles overlaps: a tap that lands on both pipes_.key and key_zone_
// takes the key and does not ask for the close-up.
void case_1_investigation_3::tap_room(Vec2 at) {
    const auto on = [at](const Node* node) { return reaches(node, at); };
    const auto on_armed = [at](const Node* node) { return reaches_armed(node, at); };
    // An opener whose close-up is already marked does not count as hit, which leaves the tap to
    // entries further down the chain.
    const auto on_opener = [&](const Opener& opener, CloseUp close_up) {
        return opener.available && !close_ups_.is_marked(close_up) && on(opener.zone);
    };
    const auto piece = [this](Icon icon) -> const PhotoPiece& { return photo_->piece(icon); };
    // A photo piece has one sprite, both where it is found and in the panel. in_panel, read when
    // the reaction runs, decides between picking the piece up and taking it.
    const auto found = [this](Icon icon, std::string_view sound, void (case_1_investigation_3::*take)()) {
        return [this, icon, sound, take] {
            if (photo_->piece(icon).in_panel) return pick_up(icon, sound);
            (this->*take)();
        };
    };
    using self = case_1_investigation_3;

    // clang-format off
    const Reaction chain[] = {
        {on(room_cutter_),                  [this] { ask_for(CloseUp::Cutter, Input::StaysOn); }},
        {on(close_up_cutter_),              [this] { take_cutter(); }},
        {on_armed(map_book_),               [this] { ask_for(CloseUp::MapBook); }},
        {on_armed(piece(Icon::MapBookPiece).sprite),
                                            found(Icon::MapBookPiece, "select_itemicon1.mp3", &self::take_map_book_piece)},
        {on_armed(piece(Icon::TShirtPiece).sprite),
                                            found(Icon::TShirtPiece, "select_itemicon1.mp3", &self::take_t_shirt_piece)},
        {on(floor_piece_),                  [this] { take_floor_piece(); }},
        {on(window_),                       [this] { ask_for(CloseUp::Window); }},
        {on(window_piece_),                 [this] { take_window_piece(); }},
        {on_armed(pipes_.key),              [this] { take_key(); }},
        {on(t_shirt_zone_),                 [this] { ask_for(CloseUp::TShirt); }},
        {on(key_zone_),                     [this] { ask_for(CloseUp::Pipes); }},
        {on(clock_zone_),                   [this] { ask_for(CloseUp::Clock); }},
        {on(photo_zone_),                   [this] { ask_for(CloseUp::Photo); }},
        {on_opener(bag_opener_, CloseUp::Bag),           [this] { ask_for(CloseUp::Bag); }},
        {on_opener(computer_opener_, CloseUp::Computer), [this] { ask_for(CloseUp::Computer); }},
        {on_opener(last_bag_opener_, CloseUp::LastBag),  [this] { ask_for(CloseUp::LastBag); }},
        {on(panel_[Icon::LastBag]),         [this] { ask_for(CloseUp::OpenedLastBag); }},
        {on(panel_[Icon::Key]) && close_ups_.is_marked(CloseUp::Clock),
                                            [this] { start_drag(Drag::Key, "touchWrong.mp3"); }},
        {on(panel_[Icon::Cutter]) && close_ups_.is_marked(CloseUp::Pipes),
                                            [this] { start_drag(Drag::Cutter, "touchWrong.mp3"); }},
        {on_armed(piece(Icon::ClockPiece).sprite),
                                            found(Icon::ClockPiece, "touchWrong.mp3", &self::take_clock_piece)},
    };
    // clang-format on
    first_of(chain);
}

void case_1_investigation_3::tap_bag_and_computer(Vec2 at) {
    const auto on = [at](const Node* node) { return reaches(node, at); };
    const auto on_armed = [at](const Node* node) { return reaches_armed(node, at); };

    // clang-format off
    const Reaction chain[] = {
        {on_armed(bag_.item),         [this] { take_bag_item(); }},
        {on_armed(bag_.blade),        [this] {
            // The same sprite is first taken, then dragged: take_blade sets blade_taken, and later
            // taps start a drag only while the last bag's close-up is marked. The sound plays
            // either way.
            play("click_3.mp3");
            if (!bag_.blade_taken) return take_blade();
            if (close_ups_.is_marked(CloseUp::LastBag)) drag_ = Drag::Blade;
        }},
        {on(computer_.go_on),         [this] { finish_computer(); }},
        {on(computer_.enter_key),     [this] { press_enter(); }},
        {on_armed(screwdriver_),      [this] { start_drag(Drag::Screwdriver, "click_3.mp3"); }},
        {on_armed(last_bag_.bag),     [this] {
            play("click_3.mp3");
            if (!last_bag_.taken) take_last_bag();
        }},
    };
    // clang-format on
    first_of(chain);
}

void case_1_investigation_3::tap_anything(Vec2 at) {
    if (reaches(panel_[Icon::BagItem], at)) ask_for(CloseUp::Evidence, Input::StaysOn, "touchWrong.mp3");
    if (last_bag_.opened && !last_bag_.item_taken && reaches(last_bag_.item, at)) take_last_bag_item();
    for (const Icon piece : {Icon::FloorPiece, Icon::WindowPiece, Icon::BroughtPiece}) {
        if (reaches_armed(panel_[piece], at)) pick_up(piece, "click_3.mp3");
    }
    if (reaches(close_button_, at)) {
        play("click_3.mp3");
        once(kClosingDelay, &case_1_investigation_3::close_popup);
    }
    turn_bag_wheel(at);
    turn_black_number(at);
    // One tap collects at most one item, the lowest index where several overlap.
    for (std::size_t i = 0; i < Evidence::kItems; ++i) {
        if (reaches(evidence_.items[i], at)) {
            collect(i);
            break;
        }
    }
}

// drag_ goes back to None in cut_pipes, in turn_key and at the fourth bolt in unscrew.
void case_1_investigation_3::start_drag(Drag drag, std::string_view sound) {
    play(sound);
    drag_ = drag;
}

}  // namespace quill
