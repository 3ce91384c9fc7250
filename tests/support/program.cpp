/*
 * Runs a program as a child process, with a pipe to its input and its two outputs sent to files.
 * Waiting is done by polling, so a program that hangs costs a minute at most. status_ is filled
 * once the child has been reaped, and from then on its process number is left alone.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;  // NOLINT: the C library's own

namespace quill {
namespace {

constexpr auto kLongestWait = std::chrono::seconds(60);
constexpr auto kLook = std::chrono::milliseconds(5);

/// Whether `done` came true before a minute was up.
template <class Test>
bool within_a_minute(Test done) {
    for (const auto until = std::chrono::steady_clock::now() + kLongestWait; !done();
         std::this_thread::sleep_for(kLook)) {
        if (std::chrono::steady_clock::now() >= until) return false;
    }
    return true;
}

}  // namespace

Program::Program(std::vector<std::string> arguments) {
    // Otherwise writing to a program that has ended would kill the test itself; now write() fails
    // and say() returns.
    std::signal(SIGPIPE, SIG_IGN);  // a program that has ended is told no more
    int input[2] = {-1, -1};
    // Close-on-exec keeps the child from inheriting the writing end, which would stop it from ever
    // seeing the end of its input. The copy made by adddup2 stays open.
    if (pipe2(input, O_CLOEXEC) != 0) return;
    const std::string out = logs_ / "out";
    const std::string err = logs_ / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // argv points into the strings of the by-value parameter, which outlive the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&process_, argv[0], &actions, nullptr, argv.data(), environ) != 0) process_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    input_ = input[1];
}

Program::~Program() {
    close_input();
    kill();
}

void Program::say(std::string_view lines) const {
    while (!lines.empty()) {
        const ssize_t written = write(input_, lines.data(), lines.size());
        if (written <= 0) return;
        lines.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool Program::has_said_anything() {
    const auto has_said = [this] { return !read_file(logs_ / "out").empty(); };
    within_a_minute([&] { return has_said() || has_ended(); });
    // Looks again, since the program may have printed something just before it ended.
    return has_said();
}

bool Program::has_ended() {
    if (!started()) return true;
    // waitpid() returns 0 while the child runs, and the status emplaced for it is then taken back.
    if (!status_ && waitpid(process_, &status_.emplace(), WNOHANG) == 0) status_.reset();
    return status_.has_value();
}

int Program::finish() {
    close_input();
    if (!within_a_minute([this] { return has_ended(); })) kill();
    // A program that never started or was ended by a signal gives -1.
    return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

void Program::kill() {
    // A reaped process number may already belong to another process, so it must not be signalled.
    if (has_ended()) return;
    ::kill(process_, SIGKILL);
    waitpid(process_, &status_.emplace(), 0);
}

void Program::close_input() {
    if (input_ >= 0) close(input_);
    input_ = -1;
}

}  // namespace quill
