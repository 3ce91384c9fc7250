#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_folder.h"

namespace quill {

/// One of the game's programs in a process of its own: what it is told comes on its standard input, and what it says is
/// kept in files of its own, away from any save. It is killed if it is still running when the object goes.
class Program {
public:
    /// The first argument is the program's path.
    explicit Program(std::vector<std::string> arguments);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    [[nodiscard]] bool started() const { return process_ > 0; }
    void say(std::string_view lines) const;
    /// Whether it has printed anything on its standard output before it ended, waiting a minute at most.
    bool has_said_anything();
    [[nodiscard]] bool has_ended();
    /// Tells it that there is no more to do, and waits for its exit status, a minute at most; -1 if it had to be
    /// killed.
    int finish();
    void kill();
    /// Its standard error so far.
    [[nodiscard]] std::string said() const { return read_file(logs_ / "err"); }

private:
    void close_input();

    ScratchFolder logs_;
    pid_t process_ = 0;
    int input_ = -1;
    std::optional<int> status_;
};

}  // namespace quill
