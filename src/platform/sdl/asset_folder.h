#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/backend/console.h"

namespace quill {

/// Where the pictures, sounds and fonts are, and which of them have let us down.
class AssetFolder {
public:
    /// Throws if there is no such folder.
    AssetFolder(std::filesystem::path folder, Console& console);

    /// The folder that the build makes, found from where this program is.
    static std::filesystem::path default_path();

    [[nodiscard]] std::filesystem::path path_of(std::string_view name) const { return folder_ / name; }
    /// Says, once for each name, that the asset is missing or broken.
    void report(std::string_view name);

private:
    std::filesystem::path folder_;
    Console& console_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace quill
