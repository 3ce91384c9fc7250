#pragma once

#include <filesystem>

#include "engine/backend/console.h"
#include "engine/backend/save_file.h"

namespace quill {

/// The store as a small text file, which a crash or a power cut leaves either old or new but never in between.
class DiskSaveFile final : public SaveFile {
public:
    DiskSaveFile(std::filesystem::path path, Console& console) : path_(std::move(path)), console_(console) {}

    /// A file that makes no sense is set aside under another name.
    SavedValues load() override;
    bool save(const SavedValues& values) override;

private:
    void set_aside();

    std::filesystem::path path_;
    Console& console_;
    bool must_not_overwrite_ = false;
    bool failing_ = false;  ///< so that a full disk is reported once, not at every step of a case
};

}  // namespace quill
