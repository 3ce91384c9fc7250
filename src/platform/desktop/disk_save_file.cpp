#include "platform/desktop/disk_save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <system_error>

namespace quill {
namespace {

namespace fs = std::filesystem;

// The last line tells a whole file from one that was cut short.
constexpr std::string_view kFirstLine = "quillmora save 1\n";
constexpr std::string_view kLastLine = "end\n";
constexpr std::uintmax_t kLargestSave = 1U << 20U;

std::string text_of(const SavedValues& values) {
    std::ostringstream text;
    text << kFirstLine;
    for (const auto& [key, value] : values) text << std::quoted(key) << ' ' << value << '\n';
    text << kLastLine;
    return text.str();
}

std::optional<SavedValues> parse(const std::string& text) {
    if (!text.starts_with(kFirstLine) || !text.ends_with(kLastLine)) return std::nullopt;
    std::istringstream lines(text.substr(kFirstLine.size(), text.size() - kFirstLine.size() - kLastLine.size()));
    SavedValues values;
    for (std::string key; lines >> std::quoted(key);) {
        if (!(lines >> values[key])) return std::nullopt;
    }
    return values;
}

std::optional<SavedValues> read(const fs::path& path) {
    std::error_code error;
    if (fs::file_size(path, error) > kLargestSave) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return parse(text.str());
}

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number_); }

    void write_all(std::string_view text) const {
        while (!text.empty())
            text.remove_prefix(static_cast<std::size_t>(checked(write(number_, text.data(), text.size()))));
    }
    void sync() const { checked(fsync(number_)); }

private:
    int number_;
};

void replace_durably(const fs::path& path, const fs::path& draft, std::string_view text) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.write_all(text);
    file.sync();
    fs::rename(draft, path);
    Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace

SavedValues DiskSaveFile::load() {
    std::error_code error;
    if (fs::status(path_, error).type() == fs::file_type::not_found) return {};
    if (auto values = read(path_)) return *values;
    set_aside();
    return {};
}

bool DiskSaveFile::save(const SavedValues& values) {
    if (must_not_overwrite_) return false;
    const fs::path draft = path_.string() + ".new";
    try {
        replace_durably(path_, draft, text_of(values));
        failing_ = false;
    } catch (const std::system_error& failure) {
        if (!failing_) console_.problem("cannot save to " + path_.string() + ": " + failure.code().message());
        failing_ = true;
        unlink(draft.c_str());
    }
    return !failing_;
}

void DiskSaveFile::set_aside() {
    std::error_code error;
    fs::path aside = path_.string() + ".unreadable";
    for (int n = 2; fs::exists(aside, error); ++n) aside = path_.string() + ".unreadable-" + std::to_string(n);

    // A folder or a device was never ours to move.
    must_not_overwrite_ = !fs::is_regular_file(path_, error) || std::rename(path_.c_str(), aside.c_str()) != 0;
    console_.problem("the save file " + path_.string() + " cannot be read; " +
                     (must_not_overwrite_ ? "it is left alone, and this game will not be saved"
                                          : "it is kept as " + aside.string() + ", and the game starts afresh"));
}

}  // namespace quill
