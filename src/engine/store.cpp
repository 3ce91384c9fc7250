/*
 * Keeps integers by key in memory, loads them once from the save file if there is one, and writes
 * them all back on a flush.
 */
#include "engine/store.h"

namespace quill {

Store::Store(SaveFile* file, Observer& observer) : file_(file), observer_(observer) {
    if (file_) values_ = file_->load();
}

int Store::get(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? 0 : entry->second;
}

bool Store::holds(std::string_view key) const {
    return values_.contains(key);
}

void Store::set(std::string_view key, int value) {
    observer_.key_written(key, value);
    const auto [entry, is_new] = values_.try_emplace(std::string(key), value);
    unsaved_ |= is_new || entry->second != value;
    entry->second = value;
}

void Store::flush() {
    // A save that fails leaves the flag set, so the next flush tries again.
    if (file_ && unsaved_) unsaved_ = !file_->save(values_);
}

}  // namespace quill
