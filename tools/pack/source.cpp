/*
 * Finds the files with a given extension and parses each as XML, turning the offset of a parse
 * error into a line number.
 */
#include "source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace pack {

std::vector<Source> load_sources(const std::vector<std::filesystem::path>& folders, const std::string& extension) {
    // Directories are walked in no fixed order; the set sorts the paths and drops one met twice.
    std::set<std::filesystem::path> paths;
    for (const auto& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == extension) paths.insert(entry.path());
        }
    }

    std::vector<Source> sources;
    for (const auto& path : paths) {
        std::ifstream file(path);
        const std::string text(std::istreambuf_iterator<char>(file), {});
        Source& source = sources.emplace_back();
        source.path = path;
        if (const auto result = source.document.load_string(text.c_str()); !result) {
            const auto end = text.begin() + std::min(result.offset, std::ssize(text));
            const auto line = 1 + std::count(text.begin(), end, '\n');
            throw std::runtime_error(path.string() + ":" + std::to_string(line) + ": " + result.description());
        }
    }
    return sources;
}

}  // namespace pack
