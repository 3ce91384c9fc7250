/*
 * Splits script text into words, numbers and places. ScriptLine keeps a view of what is left of
 * its line and each reader cuts its part off the front, so the text must outlive it.
 */
#include "replay/script.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/text.h"

namespace quill {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class Number>
Number parse(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12x" fails, as does "3.5" read as an integer. from_chars
    // accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number))
        throw BadScript("'" + word + "' is not a number");
    return number;
}

}  // namespace

std::string Place::text() const {
    return point() ? formatted("%g %g", point()->x, point()->y) : '"' + picture() + '"';
}

bool ScriptLine::at_end() {
    // Also skips the blanks, which word() and place() rely on before they look at the front. With
    // only blanks left the search gives npos, and min cuts that to the length.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    return rest_.empty() || rest_.front() == '#';
}

void ScriptLine::expect_end() {
    if (!at_end()) throw BadScript("unexpected '" + word() + "'");
}

std::string ScriptLine::word() {
    if (at_end()) throw BadScript("the line ends too soon");
    if (rest_.front() != '"') {
        // A # ends a bare word, so a name that contains one needs quotes.
        std::string word(rest_.substr(0, rest_.find_first_of(" \t\r#")));
        rest_.remove_prefix(word.size());
        return word;
    }
    const std::size_t closing = rest_.find('"', 1);
    if (closing == std::string_view::npos) throw BadScript("a quote is not closed");
    std::string word(rest_.substr(1, closing - 1));
    rest_.remove_prefix(closing + 1);
    return word;
}

float ScriptLine::number() {
    return parse<float>(word());
}

int ScriptLine::integer() {
    return parse<int>(word());
}

Place ScriptLine::place() {
    // The quote alone decides: an unquoted close.png is read as a number and throws.
    if (!at_end() && rest_.front() == '"') return word();
    const float x = number();
    return {x, number()};
}

std::vector<std::string> read_script(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file || is_directory(path)) throw BadScript("cannot read " + path.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

}  // namespace quill
