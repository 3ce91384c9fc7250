/*
 * Works out the {expressions} in a text. substitute() finds the braces and hands what is between
 * them to a Parser, which eats its view of the text from the front while each level of precedence
 * calls the next tighter one. Values pass between the levels as text and become numbers only where
 * arithmetic or an ordering needs them, through to_number() and back through to_text(). Errors are
 * exceptions, and substitute() puts the expression in front of their message.
 */
#include "expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace pack {
namespace {

// Arguments are checked when they are used, so too few throw but extra ones are ignored: min(1, 2,
// 3) is 1.
std::string call(const std::string& function, const std::vector<std::string>& arguments) {
    const auto text = [&](std::size_t i) -> const std::string& {
        if (i >= arguments.size()) throw std::runtime_error("too few arguments for " + function);
        return arguments[i];
    };
    const auto number = [&](std::size_t i) { return to_number(text(i)); };
    // Sheets give angles in degrees: sin(30) is 0.5.
    constexpr double kDegree = std::numbers::pi / 180;

    if (function == "sin") return to_text(std::sin(number(0) * kDegree));
    if (function == "cos") return to_text(std::cos(number(0) * kDegree));
    if (function == "abs") return to_text(std::abs(number(0)));
    if (function == "floor") return to_text(std::floor(number(0)));
    if (function == "min") return to_text(std::min(number(0), number(1)));
    if (function == "max") return to_text(std::max(number(0), number(1)));
    // Repeatable: the same number gives the same fraction between 0 and 1. The sine here takes
    // radians, unlike the function above.
    if (function == "noise")
        return to_text(std::fmod(std::abs(std::sin(number(0) * 12.9898 + 78.233)) * 43758.5453, 1));
    // Argument 0 is the choice itself, so the options count from 1: pick(2, 'a', 'b') is b.
    // Anything below 1 picks the first, and a number past the last throws.
    if (function == "pick") return text(static_cast<std::size_t>(std::max(1.0, number(0))));
    // Counts bytes from 1: letter('abc', 2) is b. Position 4 gives an empty text, and 5 makes
    // substr throw.
    if (function == "letter") return text(0).substr(static_cast<std::size_t>(std::max(1.0, number(1))) - 1, 1);
    throw std::runtime_error("unknown function " + function);
}

/// Recursive descent, one member for each level of precedence.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    std::string whole() {
        std::string value = comparison();
        skip_blanks();
        if (!rest_.empty()) throw std::runtime_error("unexpected '" + std::string(rest_) + "'");
        return value;
    }

private:
    // Equality compares text, so 1.0 == 1 is 0, while 1.0 + 0 == 1 is 1 because the sum has been
    // rewritten as "1". Comparisons do not chain.
    std::string comparison() {
        std::string left = sum();
        if (take("==")) return to_text(left == sum() ? 1 : 0);
        if (take("!=")) return to_text(left != sum() ? 1 : 0);
        // Has to be tried before ">", which would match its first character and leave the "="
        // behind.
        if (take(">=")) return to_text(to_number(left) >= to_number(sum()) ? 1 : 0);
        if (take(">")) return to_text(to_number(left) > to_number(sum()) ? 1 : 0);
        return left;
    }

    // A lone value passes through untouched, so words and forms like 007 survive. With signs it
    // works from the left: 10 - 4 - 3 is 6, then 3.
    std::string sum() {
        std::string value = product();
        while (const char sign = take_one_of("+-")) {
            const double right = to_number(product());
            value = to_text(to_number(value) + (sign == '+' ? right : -right));
        }
        return value;
    }

    std::string product() {
        std::string value = operand();
        while (const char sign = take_one_of("*/%")) {
            const double left = to_number(value);
            const double right = to_number(operand());
            // fmod keeps the sign of the left side: -7 % 3 is -1.
            value = to_text(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right));
        }
        return value;
    }

    std::string operand() {
        if (take("-")) return to_text(-to_number(operand()));
        if (take("(")) return closed_by(")", comparison());
        // No blanks are skipped after the opening quote, so those inside are kept. There is no way
        // to escape a quote.
        if (take("'")) return closed_by("'", take_while([](int c) { return c != '\''; }));

        std::string word = take_while([](int c) { return std::isalnum(c) != 0 || c == '_' || c == '.'; });
        if (word.empty()) throw std::runtime_error("a value is missing");
        // Taken as a literal without a check: 12px is fine as text and fails only where a number
        // is needed. An exponent with a sign is not one word, so 1e-5 is read as 1e less 5 and
        // throws.
        if (std::isalpha(static_cast<unsigned char>(word[0])) == 0) return word;
        if (take("(")) {
            // At least one argument is required, as an empty pair of brackets has no value to
            // read.
            std::vector<std::string> arguments{comparison()};
            while (take(",")) arguments.push_back(comparison());
            return closed_by(")", call(word, arguments));
        }
        const auto variable = scope_.find(word);
        if (variable == scope_.end()) throw std::runtime_error("unknown variable " + word);
        return variable->second;
    }

    // The value is an argument, so it has been parsed by the time the closing token is looked for.
    std::string closed_by(std::string_view token, std::string value) {
        if (!take(token)) throw std::runtime_error(std::string(token) + " is missing");
        return value;
    }

    bool take(std::string_view token) {
        skip_blanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    char take_one_of(std::string_view signs) {
        for (const char sign : signs) {
            if (take({&sign, 1})) return sign;
        }
        return 0;
    }

    // Characters go to the test as unsigned char, since the <cctype> functions are undefined for
    // negative values.
    std::string take_while(bool (*belongs)(int)) {
        std::size_t length = 0;
        while (length < rest_.size() && belongs(static_cast<unsigned char>(rest_[length]))) ++length;
        std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return taken;
    }

    void skip_blanks() {
        take_while([](int c) { return std::isspace(c) != 0; });
    }

    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

// Values are not scanned again, so a brace inside one stays as it is. For example, "{1+2}px"
// becomes "3px".
std::string substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error("} is missing in " + std::string(text));
        const std::string_view expression = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        try {
            result += Parser(expression, scope).whole();
        } catch (const std::exception& error) {
            throw std::runtime_error("{" + std::string(expression) + "}: " + error.what());
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double to_number(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // strtod stops at the end of an empty text just as after a full match, hence the separate
    // test.
    if (text.empty() || *end != '\0') throw std::runtime_error("'" + text + "' is not a number");
    return number;
}

std::string to_text(double number) {
    char text[32];
    // Seven digits hide rounding noise, so 0.1 + 0.2 is 0.3. Tiny results such as sin(180) become
    // a plain 0, never -0.
    std::snprintf(text, sizeof text, "%.7g", std::abs(number) < 1e-9 ? 0.0 : number);
    return text;
}

}  // namespace pack
