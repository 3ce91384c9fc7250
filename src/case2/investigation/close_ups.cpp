/*
 * Describes to close_ups_ what a close-up shows and which hooks run as it opens and closes, then
 * opens and closes them on timed calls. A request goes through ask_for, which marks the close-up
 * and sets click_pop to run 0.2 seconds later; close_pop takes marked ones down again. The hooks
 * read kSteps when they run, so a scrap or pen drive already taken stays away at the next opening.
 * One close button serves all the close-ups, and the hooks move it about. define_close_ups needs
 * the sprites added and the stills filled beforehand, since it copies their pointers.
 */
#include "case2/investigation/case_2_investigation.h"

namespace quill {

using namespace case2;

namespace {

/// From a tap until its close-up opens.
constexpr float kOpeningTime = 0.2f;

// Where the close button stands, close-up by close-up.
constexpr Vec2 kCloseButtonHome{766, 562};
constexpr Vec2 kCloseOnLaptop{923, 741};
constexpr Vec2 kCloseInLounge{750, 560};
constexpr Vec2 kCloseOnBox{750, 562};
constexpr Vec2 kCloseInDressingRoom{790, 560};

}  // namespace

// The stills are read here and not kept: with_close copies the pointers into the node lists and no
// hook refers to the map, so the caller may let it go out of scope.
void case_2_investigation::define_close_ups(const Stills& stills) {
    Node* const close = close_button_;
    // The layout gives no stills for Laptop and Locker, hence the contains() test before at();
    // their sprites come in through `more` instead. For Belt the list is the close button, the
    // backdrop and the item.
    const auto with_close = [&](CloseUp close_up, std::vector<Node*> more = {}) {
        std::vector<Node*> nodes{close};
        if (stills.contains(close_up)) std::ranges::copy(stills.at(close_up), std::back_inserter(nodes));
        std::ranges::copy(more, std::back_inserter(nodes));
        return nodes;
    };
    // The inner lambda copies the pointer and the place, because it runs after this function's
    // locals are gone.
    const auto move_close = [close](Vec2 to) { return [close, to] { close->set_position(to); }; };

    // These have no hooks and take the close button where they find it, so they rely on the others
    // to bring it back to kCloseButtonHome.
    for (const CloseUp simple : {CloseUp::Belt, CloseUp::Hookah, CloseUp::Watch, CloseUp::Muffler, CloseUp::Bracelet,
                                 CloseUp::Goggles, CloseUp::FirstScrap}) {
        close_ups_.define(simple, {.nodes = with_close(simple)});
    }
    // clang-format off
    close_ups_.define(CloseUp::Laptop, {
        .nodes = with_close(CloseUp::Laptop, laptop_.frame()),
        .on_open = [this] {
            close_button_->set_position(kCloseOnLaptop);
            // Once the pen drive is in, the laptop stays open to the end.
            if (kSteps.is_done(Step::PenDrivePlugged)) scale_out(close_button_);
            laptop_.show_screen();
        },
        .on_close = [this] {
            close_button_->set_position(kCloseButtonHome);
            laptop_.hide_screen();
        },
    });
    close_ups_.define(CloseUp::FirstDrawer, {
        .nodes = with_close(CloseUp::FirstDrawer),
        .on_open = [this] {
            // Two sprites stand for the scrap: the one drawn in the drawer and the one offered for
            // taking, which the layout gives opacity 0. They come and go together, and neither
            // returns once the scrap is taken.
            if (!kSteps.is_done(Step::DrawerScrapTaken)) scale_in(study_.scrap_to_take, study_.scrap_in_drawer);
        },
        .on_close = [this] { scale_out(study_.scrap_in_drawer, study_.scrap_to_take); },
    });
    close_ups_.define(CloseUp::SecondDrawer, {
        .nodes = with_close(CloseUp::SecondDrawer),
        .on_open = [this] {
            if (!kSteps.is_done(Step::DrawerItemTaken)) scale_in(study_.item_to_take, study_.item_in_drawer);
        },
        .on_close = [this] { scale_out(study_.item_in_drawer, study_.item_to_take); },
    });
    close_ups_.define(CloseUp::LoungeDrawer, {
        .nodes = with_close(CloseUp::LoungeDrawer),
        .on_open = [this] {
            // The front is a tap zone that starts at scale 0, too small to be hit, so it can be
            // tapped just while this close-up is up.
            lounge_.drawer_front->set_scale(0.8f);
            close_button_->set_position(kCloseInLounge);
        },
        .on_close = [this] {
            scale_out(lounge_.drawer_front);
            close_button_->set_position(kCloseInLounge);
        },
    });
    // There is no on_open: show_drawer_inside brings the inside up over the lounge drawer and
    // decides whether the key is shown.
    close_ups_.define(CloseUp::DrawerInside, {
        .nodes = {close, lounge_.open_drawer, lounge_.key},
        .on_close = move_close(kCloseButtonHome),
    });
    close_ups_.define(CloseUp::Box, {
        .nodes = with_close(CloseUp::Box),
        .on_open = move_close(kCloseOnBox),
        .on_close = move_close(kCloseButtonHome),
    });
    close_ups_.define(CloseUp::Locker, {
        .nodes = with_close(CloseUp::Locker, locker_.close_up()),
        .on_open = [this] {
            scale_in(locker_.photo());
            close_button_->set_position(kCloseInLounge);
        },
        .on_close = [this] {
            // Once taken, the photo stands in the panel.
            if (!kSteps.is_done(Step::PhotoTaken)) scale_out(locker_.photo());
            close_button_->set_position(kCloseButtonHome);
        },
    });
    close_ups_.define(CloseUp::Dustbin, {
        .nodes = with_close(CloseUp::Dustbin),
        .on_open = [this] {
            // One test for each item, since they can be taken at separate openings.
            if (!kSteps.is_done(Step::BinScrapTaken)) scale_in(lounge_.bin_scrap);
            if (!kSteps.is_done(Step::BinCornerTaken)) lounge_.bin_corner->set_scale(0.5f);
            if (!kSteps.is_done(Step::PenDriveTaken)) scale_in(lounge_.pen_drive);
            lounge_.rubbish.show();
            close_button_->set_position(kCloseInLounge);
        },
        .on_close = [this] {
            scale_out(lounge_.bin_scrap, lounge_.bin_corner, lounge_.pen_drive);
            lounge_.rubbish.hide();
            close_button_->set_position(kCloseButtonHome);
        },
    });
    // The third piece, index 2, is the pocket item. It stays out of this fixed list because
    // on_open must leave it away once it is taken.
    std::vector<Node*> dress = {dressing_room_.dress_pieces[0], dressing_room_.dress_pieces[1],
                                dressing_room_.dress_pieces[3], dressing_room_.dress_pieces[4], dressing_room_.hanger};
    close_ups_.define(CloseUp::Dress, {
        .nodes = with_close(CloseUp::Dress, dress),
        .on_open = [this] {
            if (!kSteps.is_done(Step::PocketItemTaken)) scale_in(dressing_room_.dress_pieces[2]);
            close_button_->set_position(kCloseInDressingRoom);
        },
        .on_close = [this] {
            scale_out(dressing_room_.dress_pieces[2]);
            close_button_->set_position(kCloseButtonHome);
        },
    });
    for (const CloseUp in_dressing_room : {CloseUp::Phone, CloseUp::Hat, CloseUp::DressPart}) {
        close_ups_.define(in_dressing_room, {
            .nodes = with_close(in_dressing_room),
            .on_open = move_close(kCloseInDressingRoom),
            .on_close = move_close(kCloseButtonHome),
        });
    }
    close_ups_.define(CloseUp::Board, {
        .nodes = {close, torn_note_.board(), torn_note_.note()},
        .on_open = [this] {
            // The same rule as for the laptop: with the pen drive in, the close button goes.
            if (kSteps.is_done(Step::PenDrivePlugged)) scale_out(close_button_);
            if (kSteps.is_done(Step::NoteTaken)) torn_note_.note()->set_position({458, 404});
        },
    });
    // clang-format on
}

// The mark is set at once, though nothing opens yet. click_pop learns from the marks what to open,
// as the timed call doesn't say which close-up it is for.
void case_2_investigation::ask_for(CloseUp close_up) {
    close_ups_.mark(close_up);
    once(kOpeningTime, &case_2_investigation::click_pop);
}

// Only the lounge drawer lets another close-up, its inside, open over it.
void case_2_investigation::click_pop(float) {
    // With Belt open and Watch marked this returns without a sound, and the mark isn't cleared
    // here. With the lounge drawer marked it goes on although something is open.
    if (close_ups_.is_open() && !close_ups_.is_marked(CloseUp::LoungeDrawer)) return;
    play("select_itemicon1.mp3");
    close_ups_.open_first_marked();
    // At the drawer's own opening LoungeDrawer is marked alone and this is skipped; asking for the
    // inside while the drawer is up leaves both marked.
    if (close_ups_.is_marked(CloseUp::DrawerInside) && close_ups_.is_marked(CloseUp::LoungeDrawer)) {
        show_drawer_inside();
    }
}

// Does the work of an on_open for DrawerInside. The key is tested apart from the drawer, because
// it may already be in the panel.
void case_2_investigation::show_drawer_inside() {
    scale_in(close_button_, lounge_.open_drawer);
    close_button_->set_position(kCloseInLounge);
    if (!kSteps.is_done(Step::KeyTaken)) scale_in(lounge_.key);
}

void case_2_investigation::close_pop(float) {
    play("Common_close.mp3");
    // The drawer's inside closes after the drawer, so that the close button ends at home.
    close_ups_.close_marked({CloseUp::Belt, CloseUp::Hookah, CloseUp::Watch, CloseUp::Muffler, CloseUp::Bracelet,
                             CloseUp::Goggles, CloseUp::FirstScrap, CloseUp::Laptop, CloseUp::FirstDrawer,
                             CloseUp::SecondDrawer, CloseUp::Box, CloseUp::LoungeDrawer, CloseUp::DrawerInside});
}

// The last scrap is on the board: the scraps give way to the note they make.
void case_2_investigation::delay(float) {
    // touch_ended sets this to run a second after a touch ends with the board complete and the
    // note not yet taken, so the last scrap can be seen in place first.
    torn_note_.join();
}

}  // namespace quill
