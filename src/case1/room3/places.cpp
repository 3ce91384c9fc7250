/*
 * Scales the sprites of the room's pipes, photo, computer, bags and evidence in and out to match
 * the state kept for each. The show methods read the flags and bring in what is still there, and
 * the close-up handlers pair them with a matching hide. Changes made in play set the state at once
 * and let timed actions catch up, while the leave methods jump straight to the end result. Photo
 * numbers its pieces in the order of adding, so they must be added before it is used; laying one
 * also marks its step in kSteps.
 */
#include "case1/room3/places.h"

#include <algorithm>

namespace quill::case1::room3 {
namespace {

// Pipes 1, 2 and 6 to 8 hold the key whatever happens; 9 to 11 are cut, and 3 to 5 are what is left of them.
constexpr std::size_t kFixedPipes[] = {0, 1, 5, 6, 7};
constexpr std::size_t kWholePipes[] = {8, 9, 10};
// Paired by position with kWholePipes: pipe 8 gives way to pipe 2. The lists must stay equally
// long, as cut_through walks them together and Pipes::show chooses between them in one expression.
constexpr std::size_t kCutPipes[] = {2, 3, 4};

constexpr Vec2 kUsedZones{5000, 1000};

}  // namespace

void Pipes::show() const {
    if (!key_taken) scale_in(key);
    for (const std::size_t i : kFixedPipes) scale_in(pipes[i]);
    for (const std::size_t i : cut ? kCutPipes : kWholePipes) scale_in(pipes[i]);
}

void Pipes::hide() const {
    scale_out(key, pipes, saw);
}

void Pipes::cut_through(float seconds_apart) {
    cut = true;
    for (std::size_t i = 0; i < std::size(kWholePipes); ++i) {
        // With seconds_apart at 0.5 the three pipes change at 1.5, 2 and 2.5 s. The flag is
        // already set, so a close-up reopened meanwhile shows the cut ends.
        const float at = 1.5f + seconds_apart * static_cast<float>(i);
        pipes[kWholePipes[i]]->run(scale_after(at, 0));
        pipes[kCutPipes[i]]->run(scale_after(at, 1));
    }
}

void Clock::leave_open() const {
    face->set_picture("case_1_clock_anim_2.png");
    // The open face has its centre 44 further right than the closed one, which was added at {526,
    // 408}.
    face->set_position({570, 409});
}

Photo::Photo(Sprite* frame, const std::array<Sprite*, kPieces>& cells)
    : frame_(frame), cells_(cells), puzzle_(kUsedZones) {}

void Photo::add(PhotoPiece piece, Sprite* zone, std::size_t cell) {
    pieces_.at(added_) = piece;
    cell_of_.at(added_) = cell;
    puzzle_.add(piece.sprite, zone);
    ++added_;
}

PhotoPiece& Photo::piece(Icon icon) {
    // An icon that was not added gives index 6, for which at throws.
    return pieces_.at(index_of(icon));
}

std::size_t Photo::index_of(Icon icon) const {
    return static_cast<std::size_t>(std::ranges::find(pieces_, icon, &PhotoPiece::icon) - pieces_.begin());
}

void Photo::show() {
    open_ = true;
    scale_in(frame_);
    for (std::size_t i = 0; i < kPieces; ++i) {
        if (puzzle_.is_placed(i)) scale_in(cells_[cell_of_[i]]);
    }
}

void Photo::hide() {
    open_ = false;
    for (Sprite* cell : cells_) cell->stop_actions();  // or a piece still settling in would grow over the room
    scale_out(frame_, cells_);
}

void Photo::drop(const Panel& panel) {
    const auto lay = [this](std::size_t i) {
        const PhotoPiece& piece = pieces_[i];
        scale_out(piece.sprite);
        piece.sprite->set_opacity(0);  // no longer to be picked up
        cells_[cell_of_[i]]->run(bounce(1.1f, 1, 0.5f));
        kSteps.mark_done(piece.placed);
    };
    const auto send_back = [this, &panel](std::size_t i) {
        if (pieces_[i].in_panel) panel.put_back(pieces_[i].icon);
    };
    puzzle_.drop(lay, send_back);
}

void Photo::restore(Icon icon) {
    puzzle_.restore(index_of(icon));
    // The icon may have just been scaled in as a found piece, so this has to come after that. The
    // laid picture waits for show, which asks the puzzle what is placed.
    scale_out(piece(icon).sprite);
}

bool Photo::announce_completion() {
    if (announced_ || !puzzle_.is_complete()) return false;
    announced_ = true;
    return true;
}

void Computer::show() {
    screen->set_scale(1.01f);
    if (state == State::Unlocked) {
        scale_in(note, go_on);
    } else if (state == State::Locked) {
        code_box->show_at({517, 387});
        scale_in(enter_key);
    }
}

void Computer::hide() {
    // Or what is still to appear would do so over the room.
    for (Sprite* sprite : {screen, enter_key, note, go_on}) sprite->stop_actions();
    // Stopping the actions may have cut off the change of screen begun by unlock, so its result is
    // set directly.
    if (state == State::Unlocked) screen->set_picture("case_1_computer_item_3.png");
    scale_out(screen, enter_key, note, go_on);
    code_box->park();
}

void Computer::unlock(float items_after) {
    state = State::Unlocked;
    scale_out(code_box->node());
    screen->run(sequence(wait(0.5f), animate({"case_1_computer_item_3.png"}, 0.2f)));
    enter_key->run(scale_after(0.5f, 0));
    for (Sprite* item : {note, go_on}) item->run(scale_after(items_after, 1));
}

void Computer::leave_unlocked() {
    state = State::Unlocked;
    scale_out(code_box->node(), enter_key);
    screen->set_picture("case_1_computer_item_3.png");
}

void Computer::finish() {
    // Leaving Unlocked also keeps hide from putting the previous screen back over the last one.
    state = State::Finished;
    scale_out(note, go_on);
    screen->set_picture("case_1_computer_item_4.png");
}

void Bag::show() const {
    scale_in(bag);
    if (!open) return scale_in(lock.wheels());
    if (!item_taken) scale_in(item);
    if (!blade_taken) scale_in(blade);
}

void Bag::hide() const {
    scale_out(bag, lock.wheels());
    // A taken item is this same sprite, now lying in the panel, so it must not be scaled out with
    // the bag.
    if (!item_taken) scale_out(item);
    if (!blade_taken) scale_out(blade);
}

void Bag::leave_open() const {
    bag->set_picture("case_1_3_bag_anim_3.png");
    arm(item, blade);
}

void LastBag::show() const {
    if (!taken) scale_in(bag);
    if (!partition_off) scale_in(partition);
    scale_in(lock.wheels());
    for (std::size_t i = 0; i < kBolts; ++i) {
        if (!bolt_out[i]) scale_in(bolts[i]);
    }
    if (!cover_cut) scale_in(cover);
}

void LastBag::show_opened() {
    bag->set_position(kPlace);
    scale_in(bag);
    if (opened) {
        if (!item_taken) scale_in(item);
        return;
    }
    // The wheels are put back at their places on the bag each time, as the bag itself is just
    // above.
    for (std::size_t i = 0; i < lock.wheels().size(); ++i) lock.wheels()[i]->set_position(kWheels[i]);
    scale_in(lock.wheels());
}

void LastBag::hide() const {
    scale_out(bag, partition, lock.wheels(), bolts, cover, item);
}

void LastBag::leave_open() {
    opened = true;
    bag->set_picture("case_1_open_last_bag.png");
    scale_out(lock.wheels());
}

void Evidence::show() const {
    for (std::size_t i = 0; i < kItems; ++i) {
        if (!taken[i]) scale_in(items[i]);
    }
}

}  // namespace quill::case1::room3
