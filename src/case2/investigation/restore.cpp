/*
 * Rebuilds the scene from the saved step flags. A table pairs steps with the code that puts back
 * their end state, and one pass at the end runs the entries whose flag is set. The rooms are
 * entered through the same functions as in play, so an entry may rely on what the entries before
 * it have scaled in or out.
 */
#include "case2/investigation/case_2_investigation.h"

namespace quill {

using namespace case2;

// Back from the help screen: each step that is done leaves its end state, in the order of the steps, so that the room
// is that of the last move. What has no step of its own, such as the rubbish swept from the dustbin, starts afresh.
void case_2_investigation::check_userdefault(float) {
    const auto stow_offer = [this](Icon icon) { stow(offers_.at(icon).item, icon); };
    // For the takes that kTakes marks as hiding their room object. A room is entered before its
    // own takes are put back, because entering scales its things in and this has to scale the
    // taken ones out again.
    const auto stow_with_room_object = [this](Icon icon) {
        stow(offers_.at(icon).item, icon);
        scale_out(offers_.at(icon).room_object);
    };

    // clang-format off
    std::vector<std::pair<Step, std::function<void()>>> end_states = {
        {Step::BeltTaken,        [&] { stow_with_room_object(Icon::Belt); }},
        {Step::HookahItemTaken,  [&] { stow_with_room_object(Icon::HookahItem); }},
        {Step::WatchTaken,       [&] { stow_with_room_object(Icon::Watch); }},
        {Step::MufflerTaken,     [&] { stow_with_room_object(Icon::Muffler); }},
        {Step::FirstScrapTaken,  [&] { stow_with_room_object(Icon::FirstScrap); }},
        {Step::InStudy,          [&] { enter_study(); }},
        {Step::BraceletTaken,    [&] { stow_with_room_object(Icon::Bracelet); }},
        {Step::GogglesTaken,     [&] { stow_with_room_object(Icon::Goggles); }},
        {Step::DrawerScrapTaken, [&] { stow_offer(Icon::DrawerScrap); }},
        {Step::DrawerItemTaken,  [&] { stow_offer(Icon::DrawerItem); }},
        {Step::InLounge,         [&] { enter_lounge(); }},
        {Step::BoxScrapTaken,    [&] { stow_with_room_object(Icon::BoxScrap); }},
        {Step::KeyTaken,         [&] { stow_offer(Icon::Key); }},
        {Step::PhotoTaken,       [&] { scale_out(panel_[Icon::Key]);
                                       locker_.restore_opened();
                                       Sprite* photo = locker_.photo();
                                       // The same point as kPhotoInPanel in taking.cpp, where the
                                       // flight of the photo ends; the two have to change
                                       // together.
                                       photo->set_position({760, 42});
                                       spend(photo);
                                       scale_in(photo);
                                       lounge_.wall_picture->set_picture("case_2_hide-pic-1.png"); }},
        {Step::BinScrapTaken,    [&] { stow_offer(Icon::BinScrap); }},
        {Step::BinCornerTaken,   [&] { stow_offer(Icon::BinCorner); }},
        {Step::PenDriveTaken,    [&] { stow_offer(Icon::PenDrive); }},
        {Step::InDressingRoom,   [&] { enter_dressing_room(); }},
        {Step::HatItemTaken,     [&] { stow_with_room_object(Icon::HatItem); }},
        {Step::PhoneTaken,       [&] { stow_with_room_object(Icon::Phone); }},
        {Step::DressScrapTaken,  [&] { stow_with_room_object(Icon::DressScrap); }},
        {Step::PocketItemTaken,  [&] { stow_offer(Icon::PocketItem); }},
        {Step::BackInStudy,      [&] { return_to_study(!kSteps.is_done(Step::NoteTaken)); }},
    };
    // FirstScrapPlaced is 27, so scraps 0 to 5 use the flags 27 to 32, right below NoteTaken at
    // 33. The index is captured by value, since the entry runs after this loop has ended.
    for (std::size_t scrap = 0; scrap < TornNote::kScraps; ++scrap) {
        end_states.emplace_back(nth(Step::FirstScrapPlaced, scrap), [this, scrap] {
            torn_note_.restore_placed(scrap); });
    }
    // Kept apart so that it can be appended after the scraps: restore_placed scales a board piece
    // in, and NoteTaken has to scale all of them out afterwards.
    const std::pair<Step, std::function<void()>> laptop_stage[] = {
        {Step::NoteTaken,        [&] { scale_out(torn_note_.note(), torn_note_.board_pieces());
                                       torn_note_.note_icon()->set_scale(0.3f);
                                       arm(study_.laptop); }},
        {Step::LaptopUnlocked,   [&] { laptop_.unlock();
                                       // Undoes the icon that NoteTaken has just scaled in, so the
                                       // two entries cannot swap places.
                                       scale_out(torn_note_.note_icon()); }},
        {Step::PenDrivePlugged,  [&] { set_pen_drive_in_port();
                                       scale_in(laptop_.folder);
                                       // The laptop is open again on the first frame.
                                       close_ups_.mark(CloseUp::Laptop);
                                       once(0, &case_2_investigation::click_pop); }},
        {Step::FolderOpened,     [&] { show_folder(); }},
        {Step::SuspectChosen,    [&] { scale_out(locker_.photo());
                                       show_second_suspect(); }},
    };
    // clang-format on
    for (const auto& end_state : laptop_stage) end_states.push_back(end_state);
    // Last of all, when the takes above have already put their icons in the panel that is passed
    // on here.
    for (std::size_t pair = 0; pair < EvidenceMatch::kPairs; ++pair) {
        end_states.emplace_back(nth(Step::FirstEvidenceMatched, pair),
                                [this, pair] { evidence_.restore_matched(pair, panel_); });
    }

    // A gap does not end the pass, as the items of a room can be taken in any order: WatchTaken
    // (5) may be set while BeltTaken (3) is not.
    for (const auto& [step, put_back] : end_states) {
        if (kSteps.is_done(step)) put_back();
    }
}

}  // namespace quill
