/*
 * Runs a program found on the PATH while collecting its output and errors through a single pipe,
 * and splits text into words.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace pack {

std::string run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    // The list must end in a null pointer. Its entries point into `command`, which has to stay
    // unchanged until the program is started.
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&redirections);
    // With this end still open here, the reading loop would never see the end of the output.
    close(ends[1]);

    std::string output;
    char buffer[4096];
    // Reading comes before waiting, since a child that fills the pipe blocks until someone empties
    // it.
    for (ssize_t length = 0; (length = read(ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(length));
    }
    close(ends[0]);

    if (!started) throw std::runtime_error("cannot run " + command[0] + "; is it installed?");
    int status = 0;
    waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error(command[0] + " failed: " + output.substr(0, output.find('\n')));
    return output;
}

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace pack
