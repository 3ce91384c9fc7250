#pragma once

#include <functional>

#include "replay/replay.h"

namespace quill {

/// Someone at the game. They see what is on the screen, remember which steps are done, and write down every move they
/// make, so that a game can be played again from the notes.
class Player {
public:
    Player(Replay& game, std::uint32_t seed) : game_(game), dice_(seed) {}

    [[nodiscard]] std::string scene() { return game_.scene(); }
    [[nodiscard]] std::vector<SpriteView> sprites() { return game_.sprites(); }
    [[nodiscard]] std::optional<SpriteView> find(std::string_view picture) { return game_.find(picture); }
    [[nodiscard]] bool sees(std::string_view picture) { return game_.shows(picture); }
    [[nodiscard]] bool has_done(int case_number, int step) const;
    [[nodiscard]] int key(std::string_view name) const { return game_.key(name); }
    [[nodiscard]] bool can_act() const { return game_.takes_input(); }

    /// Any command of a replay script.
    void act(const std::string& line);
    // These two do nothing, and say so, if a picture they name is not on the screen.
    bool tap(const Place& place);
    bool drag(const Place& from, const Place& to);
    void wait(double seconds);
    /// Taps the text box, wipes it with a wrong answer, and enters the code.
    void enter_code(Vec2 box, std::string_view code);

    [[nodiscard]] Random& dice() { return dice_; }
    [[nodiscard]] bool one_in(int times) { return dice_.below(times) == 0; }
    [[nodiscard]] const auto& any_of(const auto& choices) {
        return std::data(choices)[dice_.below(static_cast<int>(std::size(choices)))];
    }

    [[nodiscard]] const std::vector<std::string>& notes() const { return notes_; }

    /// Runs after every line once the game is on, until it is called again with an empty check. May throw.
    void watch(std::function<void(Player&)> check) { check_ = std::move(check); }

private:
    [[nodiscard]] bool can_reach(const Place& place) { return place.point() || sees(place.picture()); }

    Replay& game_;
    Random dice_;
    std::vector<std::string> notes_;
    std::function<void(Player&)> check_;
};

}  // namespace quill
