#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/desktop/disk_save_file.h"
#include "platform/problem_log.h"
#include "support/scratch_folder.h"

namespace quill {

/// A player who has opened all three cases and is in the middle of two.
inline const SavedValues kReturningPlayer{
    {"case_1[7]", 2}, {"case_2[30]", 2}, {"case_level", 3}, {"case_level_2", 3}, {"temp", 1},
};

inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// Writes the returning player's save with one record that makes no sense, and gives what it then holds.
inline std::string write_save_read_in_part(const std::filesystem::path& save) {
    ProblemLog unused;
    DiskSaveFile(save, unused).save(kReturningPlayer);
    std::string damaged = replaced(read_file(save), "\"case_1[7]\" 2", "\"case_1[7]\" two");
    write_file(save, damaged);
    return damaged;
}

}  // namespace quill
