#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pack {

/// The variables in reach at one point of a sheet. Every value is text, and is read as a number where one is needed.
using Scope = std::map<std::string, std::string, std::less<>>;

/// Replaces each {expression} in the text by its value. Throws on a malformed one.
std::string substitute(std::string_view text, const Scope& scope);

/// Throws unless the whole text is a number.
double to_number(const std::string& text);
std::string to_text(double number);

}  // namespace pack
