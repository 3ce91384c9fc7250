#pragma once

#include <gmock/gmock.h>

#include "common/routes.h"
#include "monkey/monkey.h"
#include "replay/replay.h"

namespace quill {

/// What the game has done so far. A base of its own, so that it is there before the game starts to report.
class EventLog {
public:
    /// Forgets the events so far. Times count from here.
    void clear_events();
    /// As the replay tool prints them, without the time; of one kind, or all.
    [[nodiscard]] std::vector<std::string> events(std::string_view kind = {}) const;
    /// The names of the effects that were started.
    [[nodiscard]] std::vector<std::string> sounds() const;
    /// The events of these kinds as "2.500 input on", a sound by its bare name: "0.100 sound Tap.mp3".
    [[nodiscard]] std::vector<std::string> timeline(std::initializer_list<std::string_view> kinds) const;

protected:
    EventSink sink();

private:
    std::vector<Event> events_;
    double start_ = 0;
};

/// The real game, played through the front door: touches, keys and time in; scenes, sounds, keys and sprites out.
class TestGame : public EventLog, public Replay {
public:
    explicit TestGame(const ReplayOptions& options = {}) : Replay(options, sink()) {}

    /// Launches, marks these steps of a case as done, and opens a screen, with the events cleared just before.
    void start_at(std::string_view scene, int case_number = 1, const std::vector<int>& steps_done = {});
    [[nodiscard]] bool has_done(int case_number, int step) const;
    /// The pictures in view, in drawing order.
    [[nodiscard]] std::vector<std::string> pictures();
    /// The centre of a picture, to the nearest unit.
    [[nodiscard]] Vec2 place_of(const std::string& picture);
};

std::filesystem::path walkthrough(int case_number);

/// Called back in the case, with what was in view before the trip.
using AfterHelpTrip = std::function<void(TestGame& game, const std::vector<SpriteView>& before)>;

/// For each page of the case's walkthrough at which the help button works: plays up to it, goes to the help screen and
/// back, lets `check` compare, and then plays on to the goal (by default, the case solved). Returns the number of
/// trips.
int take_every_help_trip(int case_number, const AfterHelpTrip& check, const Goal& goal = {});

/// The pictures, sorted, of those sprites that lie in the item panel.
std::vector<std::string> panel_of(const std::vector<SpriteView>& sprites);

/// The frame as it is drawn now, inside the box (in design units), row by row from the top.
std::vector<std::uint32_t> pixels_in(TestGame& game, const Rect& box);
/// How many pixels differ between two such pieces of frames of the same box.
std::size_t pixels_changed(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after);

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace quill
