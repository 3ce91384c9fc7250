#pragma once

#include <string>
#include <vector>

namespace pack {

/// Runs a program, without a shell, and returns what it printed. Throws, with its first line, if it fails.
std::string run(std::vector<std::string> command);

/// Splits at white space.
std::vector<std::string> words_of(const std::string& text);

}  // namespace pack
