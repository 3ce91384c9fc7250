#include "platform/desktop/disk_save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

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

// What editors may leave around lines: a byte-order mark, carriage returns, blanks.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kWhiteSpace = " \t\r\v\f\n";
constexpr std::size_t kLongestKeyShown = 40;
constexpr std::size_t kDropsNamed = 5;

/// What a file holds, less the records that could not be read: the first few of those by name, and how many.
struct Contents {
    SavedValues values;
    std::vector<std::string> first_dropped;  ///< each as "\"key\" (line 5)"
    std::size_t dropped = 0;
};

std::string_view trimmed(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// A key as a log line can show it: on one line, and not too long.
std::string shown(std::string_view key, int line) {
    std::string text = "\"";
    for (const char character : key.substr(0, kLongestKeyShown)) {
        const auto byte = static_cast<unsigned char>(character);
        text += byte < 0x20 || byte == 0x7f ? '?' : character;
    }
    text += key.size() > kLongestKeyShown ? "...\"" : "\"";
    return text + " (line " + std::to_string(line) + ")";
}

/// Records are read as they always were: a key, quoted or not, and an integer, apart by white space. One that cannot be
/// read costs only itself, and reading goes on at the next line.
std::optional<Contents> parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Blank lines before the first line count for the line numbers that a dropped record is named by.
    const std::size_t first_line_start = text.find_first_not_of(kWhiteSpace);
    if (first_line_start == std::string_view::npos) return std::nullopt;
    const auto lines_before = static_cast<int>(std::count(text.begin(), text.begin() + first_line_start, '\n'));
    text.remove_prefix(first_line_start);
    const std::size_t first_line_end = text.find('\n');
    if (first_line_end == std::string_view::npos ||
        trimmed(text.substr(0, first_line_end), kBlanks) != trimmed(kFirstLine, kWhiteSpace)) {
        return std::nullopt;
    }
    std::string_view body = text.substr(first_line_end + 1);
    body = body.substr(0, body.find_last_not_of(kWhiteSpace) + 1);
    const std::string_view last_line = trimmed(kLastLine, kWhiteSpace);
    if (!body.ends_with(last_line)) return std::nullopt;
    body.remove_suffix(last_line.size());

    Contents contents;
    std::istringstream lines{std::string(body)};
    std::size_t counted_to = 0;
    int line = lines_before + 2;  // the body's first, as the file counts
    while (!(lines >> std::ws).eof()) {
        const auto start = static_cast<std::size_t>(lines.tellg());
        std::string key;
        // A bare key with a quote in it is a quoted one that lost its opening quote.
        const bool quoted = body[start] == '"';
        if (int value = 0; lines >> std::quoted(key) >> value && (quoted || key.find('"') == std::string::npos)) {
            contents.values[key] = value;
            continue;
        }
        line += static_cast<int>(std::count(body.begin() + counted_to, body.begin() + start, '\n'));
        counted_to = start;
        if (contents.dropped++ < kDropsNamed) contents.first_dropped.push_back(shown(key, line));
        const std::size_t next_line = body.find('\n', start);
        lines.clear();
        lines.seekg(static_cast<std::streamoff>(next_line == std::string_view::npos ? body.size() : next_line + 1));
    }
    return contents;
}

/// "\"a\" (line 2) is", "\"a\" (line 2) and \"b\" (line 3) are", or the first few and how many more.
std::string listed(const Contents& contents) {
    const std::vector<std::string>& named = contents.first_dropped;
    std::string list = named.front();
    for (std::size_t n = 1; n < named.size(); ++n) list += (n + 1 == contents.dropped ? " and " : ", ") + named[n];
    if (contents.dropped > named.size()) list += " and " + std::to_string(contents.dropped - named.size()) + " more";
    return list + (contents.dropped == 1 ? " is" : " are");
}

/// Where a save that is a symbolic link really lies, so that it is the link's target that is replaced.
fs::path followed(const fs::path& path) {
    constexpr int kMostLinks = 40;
    fs::path target = path;
    std::error_code error;
    for (int links = 0; links < kMostLinks && fs::is_symlink(target, error); ++links) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = target.parent_path() / next;
    }
    return target;
}

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : Descriptor(checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    [[nodiscard]] int number() const { return number_; }
    /// Gives the file up to the caller, who closes it.
    int release() { return std::exchange(number_, -1); }

    void write_all(std::string_view text) const {
        while (!text.empty())
            text.remove_prefix(static_cast<std::size_t>(checked(write(number_, text.data(), text.size()))));
    }
    void sync() const { checked(fsync(number_)); }
    /// All of it, or one byte more than `most` if there is more than that.
    [[nodiscard]] std::string read_all(std::size_t most) const {
        std::string text(most + 1, '\0');
        std::size_t length = 0;
        while (length < text.size()) {
            const auto got = static_cast<std::size_t>(checked(::read(number_, &text[length], text.size() - length)));
            if (got == 0) break;
            length += got;
        }
        text.resize(length);
        return text;
    }

private:
    int number_;
};

/// Nothing if the file makes no sense; a file that cannot be opened or read at all throws.
std::optional<Contents> read(const fs::path& path) {
    const std::string text = Descriptor(path, O_RDONLY | O_NONBLOCK).read_all(kLargestSave);
    if (text.size() > kLargestSave) return std::nullopt;
    return parse(text);
}

/// A second name for the file, or a copy where the file system has no such names. An aside by that name that is already
/// there, such as one that a game beside this one on a file system without locks has just made, is never removed.
bool kept_as(const fs::path& file, const fs::path& aside) {
    if (link(file.c_str(), aside.c_str()) == 0) return true;
    std::error_code error;
    if (fs::copy_file(file, aside, error)) return true;
    if (error != std::errc::file_exists) fs::remove(aside, error);  // a copy cut short
    return false;
}

// A draft is named for its save, and then for itself: "progress.txt.new-" and six of these letters.
constexpr std::string_view kDraftMark = ".new-";
constexpr std::string_view kDraftLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kDraftUniqueLetters = 6;

/// A new file beside `path` that no one else writes: even where a game could not lock its save, two games on it each
/// write a draft of their own, so that neither truncates nor renames away the other's. It is made as mkstemp makes one,
/// but with a save's usual mode.
int new_draft(const fs::path& path, fs::path& draft) {
    constexpr int kTries = 100;
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kDraftLetters.size() - 1);
    for (int tries = 1;; ++tries) {
        std::string name = path.string() + std::string(kDraftMark);
        for (std::size_t n = 0; n < kDraftUniqueLetters; ++n) name += kDraftLetters[letter(random)];
        draft = name;
        const int number = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (number >= 0 || errno != EEXIST || tries == kTries) return checked(number);
    }
}

/// Whether `copy` holds what `file` does, byte for byte: a copy made where no second name could be given.
bool same_bytes(const fs::path& file, const fs::path& copy) {
    std::error_code error;
    if (!fs::is_regular_file(copy, error)) return false;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || fs::file_size(copy, error) != size || error) return false;
    std::ifstream one(file, std::ios::binary);
    std::ifstream other(copy, std::ios::binary);
    return one && other &&
           std::equal(std::istreambuf_iterator<char>(one), {}, std::istreambuf_iterator<char>(other), {});
}

void replace_durably(const fs::path& path, std::string_view text) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    fs::path draft;
    {
        const Descriptor file(new_draft(path, draft));
        try {
            file.write_all(text);
            file.sync();
            fs::rename(draft, path);
        } catch (...) {
            unlink(draft.c_str());
            throw;
        }
    }
    // The save is in place. Its folder's sync only makes the new name surer to outlast a power cut, and a folder that
    // the game may search and write but not read cannot even be opened for it.
    try {
        Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
    } catch (const std::system_error&) {
    }
}

/// Whether a file by that name beside `save` is one of its drafts.
bool is_draft_of(const fs::path& save, std::string_view name) {
    const std::string start = save.filename().string() + std::string(kDraftMark);
    return name.size() == start.size() + kDraftUniqueLetters && name.starts_with(start) &&
           name.find_first_not_of(kDraftLetters, start.size()) == std::string_view::npos;
}

/// What games killed in the middle of a save left beside it. Only the game that holds the save calls this, so none of
/// them is being written. A folder that may not be listed keeps them.
void clear_drafts(const fs::path& save) {
    std::error_code error;
    for (fs::directory_iterator entry(fs::absolute(save).parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == fs::file_type::regular &&
            is_draft_of(save, entry->path().filename().string())) {
            fs::remove(entry->path(), ignored);
        }
    }
}

/// The file that the games on a save lock. It is opened for writing where it may be, since some network file systems
/// lock only files open for writing, and never waits, should it be a pipe.
int open_lock(const fs::path& lock) {
    constexpr int kHow = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int number = open(lock.c_str(), O_RDWR | kHow, 0644);
    return number >= 0 || (errno != EACCES && errno != EROFS) ? number : open(lock.c_str(), O_RDONLY | kHow, 0644);
}

/// Whether the name still leads to the open file: a game that held the save removes the name as it closes.
bool still_named(const fs::path& name, const Descriptor& file) {
    struct stat opened {};
    struct stat named {};
    return fstat(file.number(), &opened) == 0 && lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

/// A lock on a file beside the save, which the kernel lets go of when the game ends, however it ends. The holder
/// removes the file as it closes; one that a killed game left is simply locked again by the next.
class DiskSaveFile::Hold {
public:
    Hold(fs::path lock, int number) : lock_(std::move(lock)), file_(number) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    /// The name goes first: a game that opened the file before cannot lock it until it is closed, and then finds the
    /// name gone. A name that leads elsewhere by now, if someone removed the file, is another game's.
    ~Hold() {
        if (still_named(lock_, file_)) unlink(lock_.c_str());
    }

private:
    fs::path lock_;
    Descriptor file_;
};

DiskSaveFile::DiskSaveFile(std::filesystem::path path, Console& console) : path_(std::move(path)), console_(console) {}
DiskSaveFile::DiskSaveFile(DiskSaveFile&&) noexcept = default;
DiskSaveFile::~DiskSaveFile() = default;

void DiskSaveFile::hold() {
    const fs::path save = followed(path_);
    const fs::path lock = save.string() + ".lock";
    const auto unlocked = [this](const std::string& why) {
        console_.problem("the save file " + path_.string() + " cannot be locked (" + why +
                         "); a second game on it at the same time could save over this one's progress");
    };
    std::error_code error;
    fs::create_directories(fs::absolute(save).parent_path(), error);
    constexpr int kTries = 100;
    for (int tries = 0; tries < kTries; ++tries) {
        const int number = open_lock(lock);
        if (number < 0) {
            const int why = errno;
            // Where no lock can be made, no save can be made either, which the save tells when it comes to that.
            if (struct stat there{}; lstat(lock.c_str(), &there) != 0) return;
            return unlocked(lock.filename().string() + ": " + std::strerror(why));
        }
        Descriptor file(number);
        if (struct stat opened{}; fstat(file.number(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
            return unlocked(lock.filename().string() + " is not a file");
        }
        if (flock(file.number(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                throw SaveInUse("the save file " + path_.string() +
                                " is open in another game, so this one does not start");
            }
            return unlocked(std::strerror(errno));
        }
        // Or else the game that held it removed the name as it closed, and the name is to be opened again.
        if (still_named(lock, file)) {
            hold_ = std::make_unique<Hold>(lock, file.release());
            clear_drafts(save);
            return;
        }
    }
    unlocked("it keeps being replaced");
}

SavedValues DiskSaveFile::load() {
    std::error_code error;
    const fs::file_type type = fs::status(path_, error).type();
    if (type == fs::file_type::not_found) return {};
    // Not a damaged save, and perhaps a good one: the player may yet give the game the right to read it.
    const auto left_alone = [this](const std::string& why) {
        must_not_overwrite_ = true;
        console_.problem("the save file " + path_.string() + " cannot be read (" + why +
                         "); it is left alone, and this game will not be saved");
        return SavedValues{};
    };
    // Such as a folder on the way to it that the game may not search.
    if (type == fs::file_type::none) return left_alone(error.message());
    // A pipe or a device would keep the game waiting for what may never come.
    if (type != fs::file_type::regular && type != fs::file_type::directory) return left_alone("it is not a file");
    std::optional<Contents> contents;
    try {
        contents = read(path_);
    } catch (const std::system_error& failure) {
        return left_alone(failure.code().message());
    }
    if (!contents) {
        set_aside("cannot be read", "the game starts afresh", false);
    } else if (contents->dropped > 0) {
        set_aside("cannot be read in full, so " + listed(*contents) + " left out", "the rest is loaded", true);
        // At once, since nothing may change in this game. Until this is written, the file stays where it was, so
        // that the next game finds it if this one never can save.
        save(contents->values);
    }
    return contents ? std::move(contents->values) : SavedValues{};
}

bool DiskSaveFile::save(const SavedValues& values) {
    if (must_not_overwrite_) return false;
    try {
        replace_durably(followed(path_), text_of(values));
        failing_ = false;
    } catch (const std::system_error& failure) {
        if (!failing_) console_.problem("cannot save to " + path_.string() + ": " + failure.code().message());
        failing_ = true;
    }
    return !failing_;
}

void DiskSaveFile::set_aside(const std::string& what_is_wrong, std::string_view what_follows, bool in_place) {
    std::error_code error;
    const fs::path target = followed(path_);
    fs::path aside = target.string() + ".unreadable";
    // A game that could not save what it read left the file in place, and a second name for it beside, or a copy.
    bool kept = false;
    for (int n = 2; !kept && fs::exists(aside, error); ++n) {
        kept = fs::equivalent(target, aside, error) || same_bytes(target, aside);
        if (!kept) aside = target.string() + ".unreadable-" + std::to_string(n);
    }

    // A device was never ours to move or copy.
    kept = kept || (fs::is_regular_file(target, error) &&
                    (in_place ? kept_as(target, aside) : std::rename(target.c_str(), aside.c_str()) == 0));
    must_not_overwrite_ = !kept;
    console_.problem("the save file " + path_.string() + " " + what_is_wrong + "; " +
                     (must_not_overwrite_ ? "it is left alone, and this game will not be saved"
                                          : "it is kept as " + aside.string() + ", and " + std::string(what_follows)));
}

}  // namespace quill
