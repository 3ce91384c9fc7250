#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace quill::bench {

/// How much of everything to measure. A smoke run measures a little of each, to see that it all still runs.
struct Budget {
    bool smoke = false;
    int frames_per_screen = 600;
    int builds_per_screen = 5;
    int transition_repeats = 3;
    float transition_seconds = 1;
    int floor_repeats = 200;
    int walkthrough_repeats = 3;
    bool draws_walkthroughs = true;
    int rounds = 20;
    double background_seconds = 3;
};

Budget& budget();

/// One line of the table at the end: what was measured, against what, and the most (or least) it may be.
struct Figure {
    std::string measure;
    double value;
    std::string unit;
    double ratio;  ///< to the floor, or the value itself where there is no floor
    double limit;  ///< none for a floor
    bool at_least = false;

    [[nodiscard]] bool is_floor() const { return std::isnan(limit); }
    [[nodiscard]] bool holds() const { return is_floor() || (at_least ? ratio >= limit : ratio <= limit); }
};

void record(Figure figure);
/// Prints the table of all that was recorded. True if every figure holds.
bool print_figures(bool with_verdicts);

/// The 99th percentile, in the same unit.
double percentile_99(std::vector<double> values);
double median(std::vector<double> values);

}  // namespace quill::bench
