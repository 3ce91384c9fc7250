// Back from the help screen. An opened lock, a turned key and the map are not kept, and have to be done again.

#include "case1/room1/case_1_investigation.h"

namespace quill {

using namespace case1::room1;

// In the order of the story, since later steps use up the icons of earlier ones.
void case_1_investigation::check_userdefault(float) {
    once(0, &case_1_investigation::close_popup);
    restore(phone_, kPhone);
    restore(book_, kBook);
    restore(locker_, kLocker);
    restore(cigarette_, kCigarette);
    restore(small_locker_.key, kKey);
    restore(safe_.wallet, kWallet);
    if (safe_.wallet.taken) safe_.leave_open();
    restore(card_, kCard);
    if (kSteps.is_done(Step::CodeRevealed)) show_code_revealed();
    if (kSteps.is_done(Step::PhoneUnlocked)) show_phone_unlocked();
    if (kSteps.is_done(Step::MessageRead)) phone_screen_.open_message();
    offer_dustbin_if_due();
}

void case_1_investigation::restore(Item& item, const Take& how) {
    if (!kSteps.is_done(how.step)) return;
    item.taken = true;
    if (item.in_room) scale_out(item.in_room);
    scale_in(panel_[how.icon]);
    if (how.replaces) scale_out(panel_[*how.replaces]);
}

void case_1_investigation::show_code_revealed() {
    code_book_.is_revealed = true;
    scale_out(panel_[Icon::Card]);
    arm(panel_[Icon::Phone]);
}

void case_1_investigation::show_phone_unlocked() {
    phone_screen_.unlock();
    scale_out(panel_[Icon::Book], panel_[Icon::Key], panel_[Icon::Card]);
}

void case_1_investigation::offer_dustbin_if_due() const {
    if (phone_screen_.state == PhoneScreen::State::Read && cigarette_.taken) arm(dustbin_.in_room);
}

}  // namespace quill
