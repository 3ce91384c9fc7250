#pragma once

#include <string_view>

#include "engine/backend/save_file.h"
#include "engine/observer.h"

namespace quill {

/// The persistent key-value store.
class Store {
public:
    /// Without a file the values live in memory only.
    Store(SaveFile* file, Observer& observer);

    /// 0 for a key that was never written.
    [[nodiscard]] int get(std::string_view key) const;
    /// Whether the key has a value, be it 0.
    [[nodiscard]] bool holds(std::string_view key) const;
    void set(std::string_view key, int value);
    /// Touches no disk unless a value has changed since the last flush that worked.
    void flush();

private:
    SaveFile* file_;
    Observer& observer_;
    SavedValues values_;
    bool unsaved_ = false;
};

}  // namespace quill
