// The end of the room: what the player has collected goes through Torvane's x-ray scanner, one thing after the other.

#include "case1/room3/case_1_investigation_3.h"
#include "case1/run_state.h"

namespace quill {

using namespace case1::room3;

namespace {

/// What a tap on one of the scanner's objects does. Only one is armed at a time, and each arms the next.
struct ScanRow {
    Icon object;
    /// Where it is put on the scanner's belt; none that is fed in out of sight.
    std::optional<Vec2> onto;
    /// The x-ray picture of it, with its scale and when it goes; none for what is not scanned.
    std::optional<std::size_t> picture;
    float picture_scale = 0.8f;
    float picture_until = 0;
    /// Whether the scan finds something.
    bool finds = false;
    float input_after = 0;
    std::optional<Icon> next;
};

// In the order they are tested; the player meets them as 13, 14, 8, 15, 16.
// clang-format off
constexpr ScanRow kScans[] = {
    {.object = Icon::Cigarette,      .onto = Vec2{344, 491}, .picture = 0, .picture_until = 7.5f,
     .input_after = 7.5f, .next = Icon::FirstEvidence},
    {.object = Icon::Address,        .onto = Vec2{344, 424}, .picture = 1, .picture_scale = 0.7f, .picture_until = 8.5f,
     .finds = true, .input_after = 8.5f, .next = Icon::SecondEvidence},
    {.object = Icon::FirstEvidence,  .onto = Vec2{346, 354},
     .input_after = 2, .next = Icon::Address},
    {.object = Icon::SecondEvidence, .onto = Vec2{348, 284}, .picture = 3, .picture_until = 7.5f,
     .input_after = 7, .next = Icon::ThirdEvidence},
    {.object = Icon::ThirdEvidence,  .picture = 2, .picture_until = 8.5f,
     .finds = true, .input_after = 11.5f},
};
// clang-format on

constexpr float kPictureAfter = 1;
constexpr float kFoundAt = 7.5f;
constexpr float kFoundUntil = 8.5f;
constexpr float kLastScanEndsAt = 8.7f;

}  // namespace

// Input stays off until the scanner is shown, even when the same tap also hit an opener, whose pause would end sooner.
void case_1_investigation_3::start_scanner() {
    play("hair-colour-done.mp3");
    TouchOff();
    unschedule(&Screen::TouchOn);
    scanner_.running = true;
    scale_out(panel_[Icon::BagItem]);
    once(1, &case_1_investigation_3::close_popup);
    once(2, &case_1_investigation_3::scan);
}

// Called twice: to bring the scanner in, and once the last object has been scanned, to end the room.
void case_1_investigation_3::scan(float) {
    if (scanner_.shown) {
        scale_out(scanner_.bar, scanner_.head);
        scale_in(scanner_.verdict);
        play("scanning over-1.mp3");
        case_1_count_step = Case1Stage::Room3Done;
        once(5.5f, &case_1_investigation_3::move_next);
        return;
    }
    scanner_.shown = true;
    TouchOn();
    spend(help_button_);
    background_->set_picture("case_1_scan-BG.png");
    scale_in(scanner_.bar, scanner_.head, scanner_.body);
}

void case_1_investigation_3::tap_scanner(Vec2 at) {
    const auto row =
        std::ranges::find_if(kScans, [&](const ScanRow& scan) { return reaches_armed(panel_[scan.object], at); });
    if (row == std::end(kScans)) return;
    Sprite* const object = panel_[row->object];
    pause_input(row->input_after);
    play("select_itemicon1.mp3");
    if (row->onto) {
        object->run(move_to(1, *row->onto));
        spend(object);
    } else {
        scale_out(object);
    }
    if (row->next) arm(panel_[*row->next]);
    if (row->picture) {
        Sprite* const picture = scanner_.pictures.at(*row->picture);
        picture->run(sequence(wait(kPictureAfter), scale_to(0.01f, row->picture_scale)));
        picture->run(scale_after(row->picture_until, 0));
        once(kPictureAfter, &case_1_investigation_3::scaning_view);
        scanner_.bar->run(sequence(wait(7), move_to(0.5f, Scanner::kBarRests)));
    }
    if (row->finds) {
        scanner_.found->run(
            sequence(wait(kFoundAt), scale_to(0.01f, 1), wait(kFoundUntil - kFoundAt - 0.01f), scale_to(0.01f, 0)));
        once(kFoundAt, &case_1_investigation_3::currect_sound);
    }
    if (!row->next) once(kLastScanEndsAt, &case_1_investigation_3::scan);
}

void case_1_investigation_3::scaning_view(float) {
    play("x_ray_scan(5).mp3");
    scanner_.bar->run(repeat(3, sequence(move_to(1, {553, 532}), move_to(1, {553, 241}))));
    once(3, &case_1_investigation_3::scane_sound);
}

void case_1_investigation_3::scane_sound(float) {
    play("x_ray_scan(5).mp3");
}

void case_1_investigation_3::currect_sound(float) {
    play("currect.mp3");
}

void case_1_investigation_3::scannig_comp(float) {
    play("scanning over-1.mp3");
}

void case_1_investigation_3::move_next(float) {
    go_to(Route::Case1Hub, vertical_wipe(1));
}

}  // namespace quill
