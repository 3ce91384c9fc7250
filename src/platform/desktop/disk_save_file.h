#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/backend/console.h"
#include "engine/backend/save_file.h"

namespace quill {

/// Another running game holds the save: this one must not start on it.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The store as a small text file, which a crash or a power cut leaves either old or new but never in between.
class DiskSaveFile final : public SaveFile {
public:
    DiskSaveFile(std::filesystem::path path, Console& console);
    DiskSaveFile(DiskSaveFile&&) noexcept;
    DiskSaveFile& operator=(DiskSaveFile&&) = delete;
    ~DiskSaveFile() override;

    /// Makes the save this game's alone for as long as the object lasts, before anything is read: a game that asks
    /// while another holds it gets SaveInUse, having touched nothing. The hold ends with the game, however it ends.
    /// The drafts beside the save that killed games left are cleared away. Where no lock can be had, on a file system
    /// that cannot lock or with something else in the lock's place, that is said, and the game goes on without.
    void hold();

    /// Reads what editors make of the file too: a byte-order mark, carriage returns, blanks at the ends of lines, and
    /// no last line break. A file that makes no sense is set aside under another name; one with a line that makes none
    /// is kept under that name too, and stays in place until what the rest of it holds is saved over it. A file that
    /// cannot be opened or read is left alone, and never overwritten.
    SavedValues load() override;
    /// A save that is a symbolic link stays one: the file it leads to is replaced.
    bool save(const SavedValues& values) override;

private:
    /// Either moves the file, or gives it a second name and leaves it `in_place` for the next save to replace.
    void set_aside(const std::string& what_is_wrong, std::string_view what_follows, bool in_place);

    class Hold;

    std::filesystem::path path_;
    Console& console_;
    std::unique_ptr<Hold> hold_;
    bool must_not_overwrite_ = false;
    bool failing_ = false;  ///< so that a full disk is reported once, not at every step of a case
};

}  // namespace quill
