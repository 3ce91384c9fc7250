/*
 * Gathers results in one list while the benchmarks run, then prints them as a table in the order
 * they were recorded. A limit of NaN marks a floor, which holds by definition. Both statistics
 * share one selection helper that reorders its own copy of the samples.
 */
#include "figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace quill::bench {
namespace {

std::vector<Figure>& figures() {
    static std::vector<Figure> recorded;
    return recorded;
}

double nth_of(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    // Nearest rank, counted from zero: 10 samples at 0.99 give ceil(9.9) - 1 = 9, the largest; 4
    // at 0.5 give 1, the lower middle value, not an average. The share must be above 0, or the
    // index wraps round.
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(index));
    return values[index];
}

}  // namespace

Budget& budget() {
    static Budget chosen;
    return chosen;
}

void record(Figure figure) {
    figures().push_back(std::move(figure));
}

bool print_figures(bool with_verdicts) {
    const char* verdict_head = with_verdicts ? " verdict |" : "";
    std::printf("\n| %-56s | %14s | %8s | %9s |%s\n", "measure", "figure", "x floor", "limit", verdict_head);
    std::printf("|%s|%s|%s|%s|%s\n", std::string(58, '-').c_str(), std::string(16, '-').c_str(),
                std::string(10, '-').c_str(), std::string(11, '-').c_str(), with_verdicts ? "---------|" : "");
    bool all_hold = true;
    for (const Figure& figure : figures()) {
        std::array<char, 32> value{};
        std::array<char, 32> limit{};
        std::snprintf(value.data(), value.size(), "%.2f %s", figure.value, figure.unit.c_str());
        std::snprintf(limit.data(), limit.size(), "%s %g", figure.at_least ? ">=" : "<=", figure.limit);
        // Overwrites the whole array, zeros after the dash, so "<= nan" is not shown.
        if (figure.is_floor()) limit = {'-'};
        const char* verdict = !with_verdicts      ? ""
                              : figure.is_floor() ? "         |"
                              : figure.holds()    ? " ok      |"
                                                  : " FAILS   |";
        std::printf("| %-56s | %14s | %8.2f | %9s |%s\n", figure.measure.c_str(), value.data(), figure.ratio,
                    limit.data(), verdict);
        // The limit bounds the ratio, not the value: 12 ms over a floor of 5 ms is 2.4, which
        // holds under a limit of 3.
        all_hold = all_hold && figure.holds();
    }
    return all_hold;
}

double percentile_99(std::vector<double> values) {
    return nth_of(std::move(values), 0.99);
}

double median(std::vector<double> values) {
    return nth_of(std::move(values), 0.5);
}

}  // namespace quill::bench
