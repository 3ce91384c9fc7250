// Prints a case's walkthrough book by playing its solution, so that the book cannot drift from the game.

#include <span>

#include "books/page.h"
#include "common/routes.h"
#include "common/sprites.h"
#include "engine/text.h"
#include "platform/desktop/command_line.h"
#include "shell/help/book.h"

namespace quill {
namespace {

bool is_page(const std::string& text) {
    ScriptLine line(text);
    return !line.at_end() && line.word() == "page";
}

/// The place that a line taps, if it is a tap.
std::optional<std::string> tapped_on(const std::string& text) {
    ScriptLine line(text);
    if (line.at_end() || line.word() != "tap") return std::nullopt;
    return line.place().text();
}

/// The taps and drags at the start of these lines, as far as their places can be seen now. A tap that is repeated
/// after a wait, as when a card is turned over, counts as one gesture of several taps.
std::vector<Gesture> gestures_in(std::span<const std::string> lines, Replay& game) {
    const auto in_view = [&](const Place& place) { return place.point() || game.shows(place.picture()); };
    std::vector<Gesture> gestures;
    std::optional<std::string> last_tap;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ScriptLine line(lines[i]);
        if (line.at_end()) continue;
        const std::string command = line.word();
        if (command == "wait" && last_tap && i + 1 < lines.size() && tapped_on(lines[i + 1]) == last_tap) {
            ++gestures.back().taps;
            ++i;
            continue;
        }
        if (command != "tap" && command != "drag") break;
        const Place from = line.place();
        const Place to = command == "drag" ? line.place() : from;
        if (!in_view(from) || !in_view(to)) break;
        gestures.push_back({.from = game.locate(from),
                            .to = command == "drag" ? std::optional(game.locate(to)) : std::nullopt,
                            .around = from.point() ? std::nullopt : std::optional(game.find(from.picture())->box)});
        last_tap = command == "tap" ? std::optional(from.text()) : std::nullopt;
    }
    return gestures;
}

/// Plays the script and prints a page at each of its page lines. Returns the number of pages. A case that is still
/// being built may not have all the screens that its walkthrough leads to yet: then the book stops there.
int print_walkthrough(const std::filesystem::path& script, const std::filesystem::path& assets,
                      const BookEdition& book) {
    const std::vector<std::string> lines = read_script(script);
    const auto pages = static_cast<int>(std::ranges::count_if(lines, is_page));
    if (pages > book.pages) {
        throw ReplayFailure(formatted("%s: %d pages, but the book has only %d", script.c_str(), pages, book.pages));
    }
    Replay game({.assets = assets});
    int printed = 0;
    bool played_since_page = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_page(lines[i])) {
            played_since_page = played_since_page || !ScriptLine(lines[i]).at_end();
        } else {
            if (!played_since_page) {
                throw BadScript(formatted("%s:%zu: nothing happens since the page before", script.c_str(), i + 1));
            }
            played_since_page = false;
            try {
                ScriptLine line(lines[i]);
                line.word();
                const Page page{line.word(), gestures_in(std::span(lines).subspan(i + 1), game), ++printed};
                print_page(game, page, assets / numbered(book.page_pattern, printed));
            } catch (const std::exception& error) {
                throw ReplayFailure(formatted("%s:%zu: %s", script.c_str(), i + 1, error.what()));
            }
        }
        try {
            game.run(lines[i], script, i + 1);
        } catch (const MissingScreen& error) {
            std::printf("books: %s; the game goes no further yet, nor does its book\n", error.what());
            return printed;
        }
    }
    return printed;
}

/// The pages that the walkthrough does not reach say so, so that the book still has all its pages.
void print_blank_pages(int from, const std::filesystem::path& assets, const BookEdition& book) {
    Replay game({.assets = assets});
    const std::string sentence = from == 1 ? "This walkthrough is still being written."
                                           : formatted("The walkthrough ends on page %d.", from - 1);
    for (int number = from; number <= book.pages; ++number) {
        print_blank_page(game, {.sentence = sentence, .number = number}, assets / numbered(book.page_pattern, number));
    }
}

void print_book(int case_number, const std::filesystem::path& assets, const std::filesystem::path& script) {
    const BookEdition& book = kBookEditions[case_number - 1];
    const int printed = script.empty() ? 0 : print_walkthrough(script, assets, book);
    if (printed == book.pages) return;
    if (!script.empty()) {
        std::printf("books: %s: %d of the %d pages of the book printed; the rest are left blank\n", script.c_str(),
                    printed, book.pages);
    }
    print_blank_pages(printed + 1, assets, book);
}

}  // namespace
}  // namespace quill

int main(int argc, char** argv) try {
    int case_number = 0;
    std::filesystem::path assets;
    std::filesystem::path script;
    CLI::App app("Prints a case's walkthrough book into the asset folder, from the case's solution if it has one.",
                 "books");
    app.add_option("CASE", case_number, "The case, 1 to 3")->required()->check(CLI::Range(1, 3));
    app.add_option("ASSETS", assets, "The asset folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("SCRIPT", script, "The case's solution; without one, every page is left blank")
        ->check(CLI::ExistingFile);
    if (const auto status = quill::parse_command_line(app, argc, argv)) return *status;
    quill::print_book(case_number, assets, script);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "books: %s\n", error.what());
    return 1;
}
