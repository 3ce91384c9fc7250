// The game as a whole: how fast it plays, how much memory it holds, and what it costs while it waits unseen.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "figures.h"
#include "game_frames.h"
#include "platform/desktop/desktop_activity.h"
#include "platform/desktop/desktop_game.h"
#include "replay/replay.h"

extern char** environ;  // NOLINT: the C library's own

namespace quill::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kLeastSpeedUp = 1000;
constexpr double kMostResidentMb = 120;
constexpr double kMostGrowthMb = 4;  // less than one full-screen picture kept for good
constexpr double kMostBackgroundShare = 0.01;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double process_cpu_seconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

void walkthrough_speed(benchmark::State& state, const Walkthrough& walkthrough) {
    std::vector<double> speed_ups;
    for (auto _ : state) {
        Replay game;
        const auto start = Clock::now();
        for (const std::string& line : walkthrough.lines) game.run(line);
        speed_ups.push_back(game.time() / seconds_since(start));
    }
    const double speed_up = median(speed_ups);
    state.counters["x real time"] = speed_up;
    record({"walkthrough without drawing: " + walkthrough.name + (walkthrough.is_whole ? "" : " (as far as built)"),
            speed_up, "x real", speed_up, kLeastSpeedUp, true});
}

/// The replay tool in a process of its own, fed a script line by line.
class ReplayProcess {
public:
    /// `exact` makes what the process holds what it uses, rather than what the allocator happened to keep.
    ReplayProcess(std::vector<std::string> arguments, bool exact) {
        std::array<int, 2> to_game{};
        std::array<int, 2> from_game{};
        if (pipe2(to_game.data(), O_CLOEXEC) != 0 || pipe2(from_game.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipes");
        }
        posix_spawn_file_actions_t pipes;
        posix_spawn_file_actions_init(&pipes);
        posix_spawn_file_actions_adddup2(&pipes, to_game[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&pipes, from_game[1], STDOUT_FILENO);
        arguments.insert(arguments.begin(), QUILLMORA_BIN "/replay");
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Then large blocks, the decoded pictures among them, go back to the system as soon as they are freed.
        std::vector<std::string> settings;
        if (exact) settings.emplace_back("MALLOC_MMAP_THRESHOLD_=65536");
        for (char** setting = environ; *setting; ++setting) settings.emplace_back(*setting);
        std::vector<char*> envp;
        for (std::string& setting : settings) envp.push_back(setting.data());
        envp.push_back(nullptr);
        const int failed = posix_spawn(&process_, argv[0], &pipes, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&pipes);
        close(to_game[0]);
        close(from_game[1]);
        if (failed != 0) throw std::runtime_error("cannot start the replay tool");
        to_ = fdopen(to_game[1], "w");
        from_ = fdopen(from_game[0], "r");
    }
    ReplayProcess(const ReplayProcess&) = delete;
    ReplayProcess& operator=(const ReplayProcess&) = delete;
    ~ReplayProcess() {
        std::fclose(to_);
        std::array<char, 4096> rest{};
        while (std::fgets(rest.data(), rest.size(), from_)) {
        }
        std::fclose(from_);
        waitpid(process_, nullptr, 0);
    }

    /// Sends the lines, and returns once they have been played. False if the game stopped first.
    bool play(const std::string& lines) {
        std::fputs(lines.c_str(), to_);
        std::fputs("\ndump\n", to_);
        std::fflush(to_);
        std::array<char, 4096> line{};
        while (std::fgets(line.data(), line.size(), from_)) {
            if (std::string_view(line.data()).ends_with(" end\n")) return true;
        }
        return false;
    }

    /// From the kernel's account of the process: "VmRSS" now, or "VmHWM" at its highest.
    [[nodiscard]] double resident_mb(std::string_view field) const {
        std::ifstream status("/proc/" + std::to_string(process_) + "/status");
        for (std::string name; status >> name;) {
            double kb = 0;
            if (name.starts_with(field) && status >> kb) return kb / 1024;
        }
        return 0;
    }

private:
    pid_t process_ = 0;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

/// Every case from the loading screen to its end, drawing every step, round after round in one process. The first
/// round plays them all; the others those that can be played again in the same run.
void memory_of_rounds(benchmark::State& state) {
    std::string first_round;
    std::string round;
    for (const Walkthrough& walkthrough : walkthroughs()) {
        std::string lines = "open Loading_Screen\n";
        for (const std::string& line : walkthrough.lines) lines += line + '\n';
        first_round += lines;
        if (walkthrough.plays_again) round += lines;
    }
    std::vector<std::string> arguments{"-"};
    if (budget().draws_walkthroughs) arguments.insert(arguments.begin(), "--draw");
    const auto resident_after_rounds = [&](int rounds, bool exact, double& peak) {
        ReplayProcess game(arguments, exact);
        std::vector<double> resident;
        for (int number = 1; number <= rounds && game.play(number == 1 ? first_round : round); ++number) {
            resident.push_back(game.resident_mb("VmRSS"));
        }
        peak = game.resident_mb("VmHWM");
        return resident;
    };
    for (auto _ : state) {
        // As a player has it, and then as exactly as can be, to see whether anything is kept from round to round.
        double peak = 0;
        double unused = 0;
        const int rounds = budget().rounds;
        const std::vector<double> played = resident_after_rounds(std::min(rounds, 3), false, peak);
        const std::vector<double> resident = resident_after_rounds(rounds, true, unused);
        if (played.size() < std::min<std::size_t>(rounds, 3) || resident.size() < static_cast<std::size_t>(rounds)) {
            return state.SkipWithError("the game stopped in the middle of a round");
        }
        std::string series;
        for (const double mb : resident) series += formatted(" %.1f", mb);
        std::printf("resident after each round, MB:%s\n", series.c_str());
        const double growth = resident.back() - resident[1];
        state.counters["peak MB"] = peak;
        state.counters["growth MB"] = growth;
        record({budget().draws_walkthroughs ? "memory: the whole game drawn, highest resident"
                                            : "memory: the whole game, highest resident",
                peak, "MB", peak, kMostResidentMb});
        record({"memory: growth from round 2 to round " + std::to_string(resident.size()), growth, "MB", growth,
                kMostGrowthMb});
    }
}

void post_window_event(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

/// The real game in a window, which is hidden after a while as when the player turns to something else.
void background_appetite(benchmark::State& state) {
    // Without a display, a window that nobody sees does as well.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path save = fs::temp_directory_path() / ("quillmora-bench-" + std::to_string(getpid()));
    const double seconds = budget().background_seconds;
    for (auto _ : state) {
        double foreground = 0;
        double background = 0;
        std::string video_driver = "no window";
        std::thread player([&] {
            const auto share_over = [&] {
                const double cpu = process_cpu_seconds();
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                return (process_cpu_seconds() - cpu) / seconds;
            };
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            foreground = share_over();
            if (const char* driver = SDL_GetCurrentVideoDriver()) video_driver = driver;
            post_window_event(SDL_WINDOWEVENT_HIDDEN);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            background = share_over();
            post_window_event(SDL_WINDOWEVENT_SHOWN);
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        QuitQuestion question;
        DesktopActivity activity(1, question);
        const int status =
            run_in_window(*create_application(), activity,
                          {.assets = AssetFolder::default_path(), .save = save, .quit_question = &question});
        player.join();
        std::error_code ignored;
        fs::remove(save, ignored);
        if (status != 0) return state.SkipWithError("the game did not run in a window");
        state.counters["foreground %"] = foreground * 100;
        state.counters["background %"] = background * 100;
        // Without a display SDL polls for events every millisecond, so only a real display shows the game's own cost.
        record({"background, " + video_driver + ": share of one core (foreground " +
                    std::to_string(std::lround(foreground * 100)) + " %)",
                background * 100, "%", background * 100, kMostBackgroundShare * 100});
    }
}

}  // namespace

const std::vector<Walkthrough>& walkthroughs() {
    static const std::vector<Walkthrough> found = [] {
        std::vector<fs::path> scripts;
        for (const auto& entry : fs::directory_iterator(QUILLMORA_WALKTHROUGHS)) {
            if (entry.path().extension() == ".replay") scripts.push_back(entry.path());
        }
        std::ranges::sort(scripts);
        std::vector<Walkthrough> tried;
        for (const fs::path& script : scripts) {
            Walkthrough& walkthrough = tried.emplace_back(script.stem().string(), read_script(script), true);
            Replay game;
            for (std::size_t played = 0; played < walkthrough.lines.size(); ++played) {
                try {
                    game.run(walkthrough.lines[played]);
                } catch (const std::logic_error&) {  // a route to a screen that the scene table does not have yet
                    walkthrough.lines.resize(played);
                    walkthrough.is_whole = false;
                }
            }
            try {
                game.run("open Loading_Screen");
                for (const std::string& line : walkthrough.lines) game.run(line);
                walkthrough.plays_again = true;
            } catch (const std::exception&) {
            }
        }
        return tried;
    }();
    return found;
}

void register_whole_game() {
    for (const Walkthrough& walkthrough : walkthroughs()) {
        benchmark::RegisterBenchmark(("walkthrough without drawing/" + walkthrough.name).c_str(), walkthrough_speed,
                                     walkthrough)
            ->Iterations(budget().walkthrough_repeats)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("memory of rounds of the whole game", memory_of_rounds)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("in the background", background_appetite)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace quill::bench
