/*
 * Keeps each text in a file that is replaced whole: a write goes to a temporary file beside it, is
 * synced, and is then renamed over the old one, so a reader meets either the old text or the new.
 * An update holds a lock on the folder from before the read until dead writers' temporary files
 * are swept up. When the lock stays busy, the text is read without it and nothing is written.
 * Failures travel as a reason in words, where an empty string means success, and end up in one
 * told line.
 */
#include "platform/desktop/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

namespace mossgate {
namespace {

namespace fs = std::filesystem;

// A file of exactly 1,048,576 bytes is still read, and one byte more makes it damaged. The reason
// given in read() states this limit in words, so the two must change together.
constexpr std::uintmax_t mostBytes = 1 << 20;
// Ends the walk in fileOf() when links point at each other, as a to b and b to a.
constexpr int mostLinks = 40;
constexpr const char* notSaved = "it is left as it is, and nothing is saved until the game starts again";

std::string reasonOf(int error) {
    return std::strerror(error);
}

// Owns an open descriptor, and with it any flock taken on it, which ends at the close. It cannot
// be copied, since two owners would close the same number twice. A negative number from a failed
// open is kept for the caller to test.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    int number() const { return number_; }

private:
    int number_;
};

// Stands between the file's name and the writer's process id, as in save.json.new-4711.
// leftBehind() reads the id back from what follows it.
constexpr const char* temporaryMark = ".new-";

// Empty if it was written, and is on the device; otherwise the reason. `mode` is that of the file it replaces.
std::string writeAndSync(const Descriptor& descriptor, std::string_view text, std::optional<mode_t> mode) {
    // The mode is set before the first byte goes in, so the text of a 0600 file is at no time in a
    // wider one.
    if (mode && fchmod(descriptor.number(), *mode) != 0) return reasonOf(errno);
    while (!text.empty()) {
        // A write may take less than it was given: if 4 of 10 bytes go, the other 6 are left for
        // the next round.
        const ssize_t written = ::write(descriptor.number(), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? reasonOf(errno) : "nothing more could be written";
        text.remove_prefix(written);
    }
    // This has to come before the rename in write(), or a power cut could leave the new name on a
    // file whose text never reached the device.
    return fsync(descriptor.number()) == 0 ? "" : reasonOf(errno);
}

// The mask drops the file type and keeps the permission bits. Without an old file there is no mode
// to copy, and the temporary file keeps the one it was created with.
std::optional<mode_t> modeOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return status.st_mode & 07777;
}

// A rename changes the folder, which is synced apart from the file. A failure is passed over,
// since the file already has its new name by then.
void syncFolder(const fs::path& folder) {
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.number() >= 0) fsync(descriptor.number());
}

// While it lives, other copies of the game that write in the folder wait for it.
class FolderLock {
public:
    enum class State { held, busy, failed };

    // Polls, because flock has no timeout of its own. The time left is looked at only after a
    // failed try, so even a wait of zero tries once.
    FolderLock(const fs::path& folder, std::chrono::milliseconds wait)
        : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        if (folder_.number() < 0) {
            failed();
            return;
        }
        while (flock(folder_.number(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) {
                failed();
                return;
            }
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= left.zero()) {
                state_ = State::busy;
                return;
            }
            // With 4 ms left it sleeps 4 and not 10, and then tries a last time.
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, pause));
        }
    }

    State state() const { return state_; }
    const std::string& why() const { return why_; }  // of a lock that failed

private:
    static constexpr std::chrono::milliseconds pause{10};

    void failed() {
        state_ = State::failed;
        why_ = reasonOf(errno);
    }

    Descriptor folder_;  // closing it lets the lock go
    State state_ = State::held;
    std::string why_;
};

// A temporary file that a write left behind: its writer is gone, and no other copy holds its lock.
bool leftBehind(const fs::path& temporary) {
    const std::string name = temporary.filename().string();
    const std::string_view number =
        std::string_view(name).substr(name.rfind(temporaryMark) + std::strlen(temporaryMark));
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
    // The id must fill the whole rest of the name, so "12x" is no number. Zero and negative ids
    // are kept from kill(), which would take them for process groups.
    const bool numbered = error == std::errc() && end == number.data() + number.size() && writer > 0;
    // Signal 0 sends nothing and only asks whether the process exists. EPERM means that it does,
    // under another user.
    if (numbered && (kill(writer, 0) == 0 || errno == EPERM)) return false;
    const Descriptor descriptor(open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    // Only a lock held elsewhere speaks for a living writer here. A file that cannot be opened
    // counts as left behind.
    return descriptor.number() < 0 || flock(descriptor.number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Even under the lock, since a copy that could not take it may be writing.
void removeLeftovers(const fs::path& file) {
    const std::string prefix = file.filename().string() + temporaryMark;
    std::error_code error;
    // A successful increment clears the error of a failed removal, so one stubborn file does not
    // end the sweep, while a folder that cannot be read does.
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.filename().string().starts_with(prefix) && leftBehind(path)) fs::remove(path, error);
    }
}

}  // namespace

FileStorage::FileStorage(fs::path folder, Tell tell, std::chrono::milliseconds lockWait)
    : folder_(std::move(folder)), tell_(std::move(tell)), lockWait_(lockWait) {
    if (!tell_) tell_ = [](const std::string& line) { std::fprintf(stderr, "mossgate: %s\n", line.c_str()); };
}

Storage::Found FileStorage::read(const std::string& name) {
    const fs::path file = fileOf(name);
    const auto leftAlone = [&](const std::string& why) {
        tell(file.string() + " cannot be read (" + why + "): " + notSaved);
        return Found{.kind = Found::Kind::unreadable, .why = why};
    };
    // A pipe would otherwise hold the game up.
    Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // ENOTDIR means that a part of the path is a file, so nothing can be stored there, just as
    // with ENOENT.
    if (descriptor.number() < 0) return errno == ENOENT || errno == ENOTDIR ? Found{} : leftAlone(reasonOf(errno));
    struct stat status {};
    if (fstat(descriptor.number(), &status) != 0) return leftAlone(reasonOf(errno));
    if (!S_ISREG(status.st_mode)) return leftAlone("it is not a regular file");
    const Found tooLong{.kind = Found::Kind::damaged, .why = "it holds more than 1 MiB"};
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) return tooLong;

    std::string text;
    char buffer[1 << 14];
    // The size is counted again because the file may grow after fstat. A text exactly at the limit
    // needs one more read, which returns 0 and so proves that it has ended.
    while (text.size() <= mostBytes) {
        const ssize_t got = ::read(descriptor.number(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return leftAlone(reasonOf(errno));
        if (got == 0) return {.kind = Found::Kind::text, .text = std::move(text)};
        text.append(buffer, got);
    }
    return tooLong;
}

bool FileStorage::write(const std::string& name, const std::string& text) {
    const fs::path file = fileOf(name);
    std::error_code error;
    // An error here is not looked at, since a missing folder makes the open below fail with its
    // own reason.
    fs::create_directories(folder_, error);
    // It lies beside the file that links lead to, because a rename cannot cross file systems.
    const fs::path temporary = fs::path(file).concat(temporaryMark + std::to_string(getpid()));
    // Locked until it has its new name, so that no other copy takes it for a killed write's.
    const Descriptor descriptor(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    std::string why = descriptor.number() < 0 ? reasonOf(errno) : "";
    if (why.empty()) {
        flock(descriptor.number(), LOCK_EX | LOCK_NB);
        why = writeAndSync(descriptor, text, modeOf(file));
    }
    if (why.empty() && std::rename(temporary.c_str(), file.c_str()) != 0) why = reasonOf(errno);
    if (!why.empty()) {
        fs::remove(temporary, error);
        tell(file.string() + " could not be written (" + why + "): the game goes on from memory");
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

bool FileStorage::setAside(const std::string& name, const std::string& why) {
    const fs::path file = fileOf(name);
    std::error_code error;
    fs::path aside;
    int number = 0;
    // Takes the first free number: with .damaged-1 and .damaged-2 there, it is 3. The link itself
    // is looked at, so a dangling link also counts as taken and is not replaced.
    do {
        aside = fs::path(file).concat(".damaged-" + std::to_string(++number));
    } while (fs::exists(fs::symlink_status(aside, error)));
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        const std::string failure = reasonOf(errno);
        tell(file.string() + " is damaged (" + why + ") and cannot be set aside (" + failure + "): " + notSaved);
        return false;
    }
    syncFolder(file.parent_path());
    tell(file.string() + " is damaged (" + why + "): it is set aside as " + aside.filename().string());
    return true;
}

bool FileStorage::update(const std::string& name, const Change& change) {
    std::error_code error;
    fs::create_directories(folder_, error);
    const fs::path file = fileOf(name);
    // This is the folder of the real file, so copies that reach it through different links meet at
    // the same lock.
    const FolderLock lock(file.parent_path(), lockWait_);
    if (lock.state() == FolderLock::State::busy) {
        // A write replaces the file whole, so what is there can be read meanwhile.
        Found found = read(name);
        found.guarded = false;
        // The change is still called, so that the caller gets to see the text. Its result only
        // decides which line is told.
        const bool skipped = change(found).has_value();
        tell(file.string() + " is locked by another copy of the game: " +
             (skipped ? "this save is skipped, and the next one tries again" : "it is read without the lock"));
        return false;
    }
    if (lock.state() == FolderLock::State::failed) {
        tell(file.string() + " cannot be locked (" + lock.why() + "): it is read and saved without the lock");
    }
    if (!Storage::update(name, change)) return false;
    removeLeftovers(file);
    return true;
}

// Links are followed by hand because a rename onto a link would replace the link and leave its
// target old.
fs::path FileStorage::fileOf(const std::string& name) const {
    fs::path file = folder_ / (name + ".json");
    std::error_code error;
    for (int links = 0; links < mostLinks && fs::is_symlink(file, error); ++links) {
        const fs::path target = fs::read_symlink(file, error);
        if (error) break;
        // A relative target counts from the link's own folder: /a/save.json to ../b/x.json gives
        // /a/../b/x.json.
        file = file.parent_path() / target;  // an absolute target stands for itself
    }
    return file;
}

void FileStorage::tell(const std::string& line) const {
    tell_(oneLine(line));
}

}  // namespace mossgate
