#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/text.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::IsEmpty;

constexpr float kPanelTop = 84;
constexpr Rect kScreen{0, 0, 1024, 768};

bool is_panel_bar(const std::string& picture) {
    return picture == "case_1_panal.png" || picture == "case_2_pnl.png" || picture == "case_3_pnl.png";
}

/// The police cars park over the panel when they arrive, and case 3's go-arrow waits beside its car: no panel items.
bool is_arrival(const std::string& picture) {
    constexpr std::string_view kArrivals[] = {
        "police_car.png",    "car_tire.png",      "case_2_police-car-tire_1.png", "case_3_police-car.png",
        "case_3_tyre-1.png", "case_3_police.png", "case_3_murder-arrow.png"};
    return std::ranges::find(kArrivals, picture) != std::end(kArrivals);
}

float area_of_overlap(const Rect& a, const Rect& b) {
    const float width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float height = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return width > 0 && height > 0 ? width * height : 0;
}

std::string text_of(const SpriteView& view) {
    return formatted("\"%s\" at %.0f %.0f", view.picture.c_str(), view.centre.x, view.centre.y);
}

/// What a player would trip over in this frame: panel icons whose boxes overlap (a tap meant for one may take the
/// other) or that the edge of the screen cuts, and a close button over the help button.
std::vector<std::string> faults_in_view(const std::vector<SpriteView>& sprites) {
    std::vector<const SpriteView*> panel;
    bool bar_drawn = false;
    for (const SpriteView& view : sprites) {
        if (is_panel_bar(view.picture)) {
            bar_drawn = true;
        } else if (bar_drawn && view.centre.y < kPanelTop && view.opacity > 0 && !is_arrival(view.picture)) {
            panel.push_back(&view);
        }
    }

    std::vector<std::string> faults;
    for (std::size_t i = 0; i < panel.size(); ++i) {
        const Rect& box = panel[i]->box;
        const float area = box.width() * box.height();
        if (area > 0 && area_of_overlap(box, kScreen) < 0.75f * area) {
            faults.push_back(text_of(*panel[i]) + " is cut by the edge of the screen");
        }
        for (std::size_t j = i + 1; j < panel.size(); ++j) {
            if (area_of_overlap(box, panel[j]->box) > 0) {
                faults.push_back(text_of(*panel[i]) + " overlaps " + text_of(*panel[j]));
            }
        }
    }

    for (const SpriteView& help : sprites) {
        if (help.picture != "Description.png") continue;
        for (const SpriteView& close : sprites) {
            if (close.picture == "close.png" && area_of_overlap(close.box, help.box) > 0) {
                faults.push_back(text_of(close) + " covers the help button");
            }
        }
    }
    return faults;
}

class Look : public testing::TestWithParam<int> {};

/// At every page of a case's walkthrough, the frame that its book shows.
TEST_P(Look, NoPanelIconOverlapsAnotherOrLeavesTheScreenAndNoCloseButtonCoversHelp) {
    const std::vector<std::string> script = read_script(walkthrough(GetParam()));
    TestGame game;
    std::map<std::string, std::size_t> first_seen;  // a fault, and the line of its first page
    for (std::size_t line = 0; line < script.size(); ++line) {
        game.run(script[line]);
        if (!script[line].starts_with("page ")) continue;
        for (const std::string& fault : faults_in_view(game.sprites())) first_seen.try_emplace(fault, line + 1);
    }
    std::vector<std::string> faults;
    for (const auto& [fault, line] : first_seen) faults.push_back(formatted("line %zu: %s", line, fault.c_str()));
    EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryCase, Look, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& param) { return "Case" + std::to_string(param.param); });

}  // namespace
}  // namespace quill
