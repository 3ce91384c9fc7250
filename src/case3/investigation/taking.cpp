#include <algorithm>

#include "case3/investigation/case_3_investigation.h"
#include "common/investigation/flight.h"

namespace quill {

using namespace case3;

namespace {

/// A clue on the body turns into its icon at once, and the icon travels.
struct BodyClue {
    Icon icon;
    Step step;
};

constexpr BodyClue kBodyClues[MurderScene::kClues] = {
    {Icon::CarKey, Step::CarKeyTaken},
    {Icon::Card, Step::CardTaken},
    {Icon::Knife, Step::KnifeTaken},
};

/// The order in which a take plays its sound, turns input off and writes its step down, before the item sets off.
/// Each item keeps its own.
enum class TakeOrder {
    SoundInputOffStep,
    InputOffSoundStep,
    SoundStepInputOff,
};

/// Any other item travels itself, and gives way to its icon when it lands.
struct Find {
    Icon icon;
    Step step;
    Flight flight;
    std::string_view sound = "select_itemicon1.mp3";
    float vanish_time = 0.001f;
    float icon_delay = 2.4f;
    float icon_growth_time = 0.1f;
    float input_pause = 2.5f;
    TakeOrder order = TakeOrder::SoundInputOffStep;
    bool needs_arming = false;
};

// clang-format off
constexpr Find kFinds[] = {
    {.icon = Icon::HouseKey,       .step = Step::HouseKeyTaken,       .flight = {}, .sound = "select.mp3",
     .vanish_time = 0.01f, .icon_delay = 2.5f, .icon_growth_time = 0.01f, .input_pause = 3,
     .order = TakeOrder::InputOffSoundStep, .needs_arming = true},
    {.icon = Icon::Parcel,         .step = Step::ParcelTaken,         .flight = {},
     .order = TakeOrder::InputOffSoundStep},
    {.icon = Icon::Opener,         .step = Step::OpenerTaken,         .flight = {.arrives_at = 0.6f},
     .order = TakeOrder::SoundStepInputOff},
    {.icon = Icon::Phone,          .step = Step::PhoneTaken,          .flight = {.arrives_at = 0.7f}},
    {.icon = Icon::Glass,          .step = Step::GlassTaken,          .flight = {.peak = 1.8f, .settled = 1.5f,
                                                                                 .arrives_at = 1}},
    {.icon = Icon::MurderersPhone, .step = Step::MurderersPhoneTaken, .flight = {.settled = 1.5f, .arrives_at = 0.5f},
     .needs_arming = true},
    {.icon = Icon::Licence,        .step = Step::LicenceTaken,        .flight = {.settled = 1.5f, .arrives_at = 0.3f}},
};
// clang-format on

}  // namespace

void case_3_investigation::take_from_body(Sprite* clue, Icon icon) {
    play("select_itemicon1.mp3");
    pause_input(3);
    panel_[icon]->set_position(clue->position());
    scale_out(clue);
    panel_[icon]->run(sequence(scale_to(0.001f, 1), wait(1), move_to(1.5f, panel_.slot(icon))));
    kSteps.mark_done(std::ranges::find(kBodyClues, icon, &BodyClue::icon)->step);
    ++murder_scene_.clues_taken;
}

void case_3_investigation::take_card() {
    spend(panel_[Icon::Card]);
    take_from_body(murder_scene_.card, Icon::Card);
}

void case_3_investigation::offer_card() {
    if (murder_scene_.clues_taken != MurderScene::kClues || murder_scene_.card_offered) return;
    murder_scene_.card_offered = true;
    arm(panel_[Icon::Card]);
}

// Input comes back as the item reaches its slot, where it stays a moment longer before it gives way to its icon.
bool case_3_investigation::can_take(const Sprite* item, Icon icon, Vec2 at) const {
    const Find& find = *std::ranges::find(kFinds, icon, &Find::icon);
    if (find.needs_arming && !is_armed(item)) return false;
    return reaches(item, at) && !kSteps.is_done(find.step);
}

void case_3_investigation::take(Sprite* item, Icon icon) {
    const Find& find = *std::ranges::find(kFinds, icon, &Find::icon);
    switch (find.order) {
        case TakeOrder::SoundInputOffStep:
            play(find.sound);
            pause_input(find.input_pause);
            kSteps.mark_done(find.step);
            break;
        case TakeOrder::InputOffSoundStep:
            pause_input(find.input_pause);
            play(find.sound);
            kSteps.mark_done(find.step);
            break;
        case TakeOrder::SoundStepInputOff:
            play(find.sound);
            kSteps.mark_done(find.step);
            pause_input(find.input_pause);
            break;
    }
    item->run(sequence(fly_to(panel_.slot(icon), find.flight), scale_to(find.vanish_time, 0)));
    panel_[icon]->run(scale_after(find.icon_delay, 1, find.icon_growth_time));
}

void case_3_investigation::take_parcel() {
    take(parking_.parcel, Icon::Parcel);
    point_out_of_parking();
    arrow_.beckon_after(2.5f);
}

void case_3_investigation::point_out_of_parking() {
    arrow_.set_pose(GoArrow::kAtCarParkExit);
    arrow_.set_stage(Stage::ToMall);
}

void case_3_investigation::take_licence() {
    cinema_.licence_taken = true;
    take(cinema_.licence, Icon::Licence);
}

}  // namespace quill
