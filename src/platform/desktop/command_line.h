#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace quill {

inline constexpr int kBadUsage = 2;

/// The options that the game and its tools share.
inline void add_game_options(CLI::App& app, std::filesystem::path& assets, std::filesystem::path& save, float& banner,
                             bool& log) {
    const auto is_share = [](const std::string& text) {
        const float share = std::strtof(text.c_str(), nullptr);
        return share > 0 && share <= 1 ? "" : "'" + text + "' is not a number above 0 and at most 1";
    };
    app.add_option("--assets", assets, "The folder of pictures, sounds and fonts")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option("--save", save, "The file that keeps the player's progress")->type_name("FILE");
    app.add_option("--banner", banner, "The share of the height that a banner ad leaves to the game")
        ->type_name("SHARE")
        ->check(is_share);
    app.add_flag("--log", log, "Write the debug log");
}

/// The exit status if the program should stop here, having shown its help or one line about a mistake.
inline std::optional<int> parse_command_line(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return kBadUsage;
    }
}

}  // namespace quill
