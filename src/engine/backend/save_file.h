#pragma once

#include <functional>
#include <map>
#include <string>

namespace quill {

using SavedValues = std::map<std::string, int, std::less<>>;

/// Where the store outlives the process. It reports its own failures.
class SaveFile {
public:
    virtual ~SaveFile() = default;

    /// Empty if there is nothing, or nothing usable.
    virtual SavedValues load() = 0;
    /// All or nothing: after a failure the earlier save is still there.
    virtual bool save(const SavedValues& values) = 0;
};

}  // namespace quill
