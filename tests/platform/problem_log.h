/*
 * Keeps the text of each reported problem, in order, for tests to inspect; debug lines are
 * dropped.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/backend/console.h"

namespace quill {

struct ProblemLog final : Console {
    void debug(std::string_view /*line*/) override {}
    void problem(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

}  // namespace quill
