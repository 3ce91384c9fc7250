/*
 * Gives a test a folder of its own, removed with its contents when the object goes, and small
 * helpers to read, list and write files.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quill {

/// An empty folder that goes when the test ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        // mkdtemp() replaces the six X in place, so it needs a writable string, and two objects in
        // one process get different folders.
        std::string pattern = parent / "quillmora-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // Taking the error code keeps remove_all() from throwing out of a destructor.
        std::error_code ignored;
        remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string read_file(const std::filesystem::path& path) {
    std::ostringstream text;
    // A missing file reads as empty text.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// The names of what a folder holds, in no particular order.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

inline void write_file(const std::filesystem::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace quill
