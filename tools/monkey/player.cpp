#include "monkey/player.h"

#include "common/progress.h"
#include "engine/text.h"

namespace quill {

bool Player::has_done(int case_number, int step) const {
    return StepFlag{case_number, step}.is_set();
}

void Player::act(const std::string& line) {
    notes_.push_back(line);
    game_.run(line);
    // The game launches at the first line that is not a `set`, and a check must not launch it sooner.
    if (check_ && !line.starts_with("set ")) check_(*this);
}

bool Player::tap(const Place& place) {
    if (!can_reach(place)) return false;
    act("tap " + place.text());
    return true;
}

bool Player::drag(const Place& from, const Place& to) {
    if (!can_reach(from) || !can_reach(to)) return false;
    act("drag " + from.text() + " " + to.text());
    return true;
}

void Player::wait(double seconds) {
    act(formatted("wait %g", seconds));
}

void Player::enter_code(Vec2 box, std::string_view code) {
    for (const std::string_view text : {std::string_view("?"), code}) {
        tap(box);
        act("type \"" + std::string(text) + '"');
        act("enter");
    }
}

}  // namespace quill
