#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace quill {

/// An empty folder for as long as a test lasts.
struct ScratchFolder {
    ScratchFolder() { create_directories(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("quillmora-" + std::to_string(getpid()));
};

}  // namespace quill
