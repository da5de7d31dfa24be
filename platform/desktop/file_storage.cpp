#include "platform/desktop/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace mossgate {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t mostBytes = 1 << 20;

bool writeAndSync(const fs::path& file, std::string_view text) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        text.remove_prefix(written);
    }
    const bool synced = text.empty() && fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> FileStorage::read(const std::string& name) {
    std::error_code error;
    if (!fs::exists(fileOf(name), error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(fileOf(name), error);
    if (!error && size <= mostBytes) {
        std::string text(size, '\0');
        if (std::ifstream(fileOf(name), std::ios::binary).read(text.data(), std::ssize(text))) return text;
    }
    setAside(name);
    return std::nullopt;
}

bool FileStorage::write(const std::string& name, const std::string& text) {
    std::error_code error;
    fs::create_directories(folder_, error);
    const fs::path temporary = fileOf(name).concat(".new-" + std::to_string(getpid()));
    if (!writeAndSync(temporary, text) || std::rename(temporary.c_str(), fileOf(name).c_str()) != 0) {
        fs::remove(temporary, error);
        return false;
    }
    syncFolder(folder_);
    return true;
}

void FileStorage::setAside(const std::string& name) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = fileOf(name).concat(".damaged-" + std::to_string(++number));
    } while (fs::exists(aside, error));
    fs::rename(fileOf(name), aside, error);
}

}  // namespace mossgate
