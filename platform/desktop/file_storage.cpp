#include "platform/desktop/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>

namespace mossgate {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t mostBytes = 1 << 20;
constexpr int mostLinks = 40;
constexpr const char* notSaved = "it is left as it is, and nothing is saved until the game starts again";

std::string reasonOf(int error) {
    return std::strerror(error);
}

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    int number() const { return number_; }
    // The reason, if closing failed.
    std::string close() { return ::close(std::exchange(number_, -1)) == 0 ? "" : reasonOf(errno); }

private:
    int number_;
};

// Empty if it was written, and is on the device; otherwise the reason.
std::string writeAndSync(const fs::path& file, std::string_view text) {
    Descriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (descriptor.number() < 0) return reasonOf(errno);
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor.number(), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? reasonOf(errno) : "nothing more could be written";
        text.remove_prefix(written);
    }
    if (fsync(descriptor.number()) != 0) return reasonOf(errno);
    return descriptor.close();
}

void syncFolder(const fs::path& folder) {
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.number() >= 0) fsync(descriptor.number());
}

// While it lives, other copies of the game wait for the lock on the folder.
class Hold {
public:
    explicit Hold(int folder) : folder_(folder) {
        while (folder_ >= 0 && flock(folder_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        if (folder_ >= 0) flock(folder_, LOCK_UN);
    }

private:
    int folder_;
};

// Under the lock, no other copy is writing one of them.
void removeLeftovers(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".new-";
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with(prefix)) fs::remove(entry->path(), error);
    }
}

}  // namespace

FileStorage::FileStorage(fs::path folder, Tell tell) : folder_(std::move(folder)), tell_(std::move(tell)) {
    if (!tell_) tell_ = [](const std::string& line) { std::fprintf(stderr, "mossgate: %s\n", line.c_str()); };
}

FileStorage::~FileStorage() {
    if (lock_ >= 0) close(lock_);
}

Storage::Found FileStorage::read(const std::string& name) {
    const fs::path file = fileOf(name);
    const auto leftAlone = [&](const std::string& why) {
        tell(file.string() + " cannot be read (" + why + "): " + notSaved);
        return Found{.kind = Found::Kind::unreadable, .why = why};
    };
    // A pipe would otherwise hold the game up.
    Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (descriptor.number() < 0) return errno == ENOENT || errno == ENOTDIR ? Found{} : leftAlone(reasonOf(errno));
    struct stat status {};
    if (fstat(descriptor.number(), &status) != 0) return leftAlone(reasonOf(errno));
    if (!S_ISREG(status.st_mode)) return leftAlone("it is not a regular file");
    const Found tooLong{.kind = Found::Kind::damaged, .why = "it holds more than 1 MiB"};
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) return tooLong;

    std::string text;
    char buffer[1 << 14];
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
    fs::create_directories(folder_, error);
    const fs::path temporary = fs::path(file).concat(".new-" + std::to_string(getpid()));
    std::string why = writeAndSync(temporary, text);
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
    if (lock_ < 0) {
        std::error_code error;
        fs::create_directories(folder_, error);
        lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    // Where the file system takes no locks, the game goes on without.
    const Hold hold(lock_);
    if (!Storage::update(name, change)) return false;
    removeLeftovers(fileOf(name));
    return true;
}

fs::path FileStorage::fileOf(const std::string& name) const {
    fs::path file = folder_ / (name + ".json");
    std::error_code error;
    for (int links = 0; links < mostLinks && fs::is_symlink(file, error); ++links) {
        const fs::path target = fs::read_symlink(file, error);
        if (error) break;
        file = file.parent_path() / target;  // an absolute target stands for itself
    }
    return file;
}

void FileStorage::tell(const std::string& line) const {
    tell_(oneLine(line));
}

}  // namespace mossgate
