#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry/vec2.h"

namespace quill {

/// The game did not do what a script expected, or an asset is missing.
struct ReplayFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A line that is not a command.
struct BadScript : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A point of the screen, or the centre of the topmost sprite with a picture.
class Place {
public:
    Place(float x, float y) : where_(Vec2{x, y}) {}
    // Implicit, so that a call reads like a script: tap("close.png").
    Place(Vec2 point) : where_(point) {}                          // NOLINT(*-explicit-*)
    Place(std::string picture) : where_(std::move(picture)) {}    // NOLINT(*-explicit-*)
    Place(const char* picture) : where_(std::string(picture)) {}  // NOLINT(*-explicit-*)

    [[nodiscard]] const Vec2* point() const { return std::get_if<Vec2>(&where_); }
    [[nodiscard]] const std::string& picture() const { return std::get<std::string>(where_); }
    /// As a script has it.
    [[nodiscard]] std::string text() const;

private:
    std::variant<Vec2, std::string> where_;
};

/// One line of a script, to be read from left to right. Each reader throws BadScript if the line goes on otherwise.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view line) : rest_(line) {}

    /// Whether nothing but blanks and a comment is left.
    bool at_end();
    void expect_end();

    /// Bare, or in double quotes.
    std::string word();
    float number();
    int integer();
    Place place();

private:
    std::string_view rest_;
};

std::vector<std::string> read_script(const std::filesystem::path& path);

}  // namespace quill
