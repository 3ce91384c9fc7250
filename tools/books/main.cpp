// Prints a case's walkthrough book by playing its solution, so that the book cannot drift from the game.

#include <span>

#include "books/page.h"
#include "common/sprites.h"
#include "engine/text.h"
#include "platform/desktop/command_line.h"

namespace quill {
namespace {

/// The taps and drags at the start of these lines, as far as their places can be seen now.
std::vector<Gesture> gestures_in(std::span<const std::string> lines, Replay& game) {
    const auto in_view = [&](const Place& place) { return place.point() || game.shows(place.picture()); };
    std::vector<Gesture> gestures;
    for (const std::string& text : lines) {
        ScriptLine line(text);
        if (line.at_end()) continue;
        const std::string command = line.word();
        if (command != "tap" && command != "drag") break;
        const Place from = line.place();
        const Place to = command == "drag" ? line.place() : from;
        if (!in_view(from) || !in_view(to)) break;
        gestures.push_back({game.locate(from), command == "drag" ? std::optional(game.locate(to)) : std::nullopt});
    }
    return gestures;
}

void print_book(const std::filesystem::path& script, const std::filesystem::path& assets, const std::string& pattern) {
    const std::vector<std::string> lines = read_script(script);
    Replay game({.assets = assets});
    int pages = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ScriptLine line(lines[i]);
        if (!line.at_end() && line.word() == "page") {
            try {
                const Page page{line.word(), gestures_in(std::span(lines).subspan(i + 1), game), ++pages};
                print_page(game, page, assets / numbered(pattern, pages));
            } catch (const std::exception& error) {
                throw ReplayFailure(formatted("%s:%zu: %s", script.c_str(), i + 1, error.what()));
            }
        }
        game.run(lines[i], script, i + 1);
    }
    // What an earlier, longer book left behind.
    while (remove(assets / numbered(pattern, ++pages))) {
    }
}

}  // namespace
}  // namespace quill

int main(int argc, char** argv) try {
    std::filesystem::path script;
    std::filesystem::path assets;
    std::string pattern;
    CLI::App app("Prints a walkthrough book into the asset folder.", "books");
    app.add_option("SCRIPT", script, "The case's solution")->required();
    app.add_option("ASSETS", assets, "The asset folder")->required();
    app.add_option("PATTERN", pattern, "The pages' file name, with %d for the number")->required();
    if (const auto status = quill::parse_command_line(app, argc, argv)) return *status;
    quill::print_book(script, assets, pattern);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "books: %s\n", error.what());
    return 1;
}
