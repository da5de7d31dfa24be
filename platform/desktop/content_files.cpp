/*
 * Finds the content folder and gives out its files only after comparing their length and checksum
 * with the list beside them. Adding a bundle checks the manifest and the pack, hands the manifest
 * to the library and keeps the pack open. Pictures are later read from that open pack by offset
 * and checked once more. The two pack lists must stay in the order of the library's bundles, as a
 * picture's bundle number indexes them.
 */
#include "platform/desktop/content_files.h"

#include <sstream>

#include "platform/desktop/sdl.h"

namespace mossgate {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t mostListedBytes = 1 << 20;

std::string whole(const fs::path& file) {
    return fs::absolute(file).lexically_normal().string();
}

// A pipe or a device would hold the start up, or never end.
std::ifstream openRegular(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) throw ContentError(whole(file) + " is missing");
    if (!fs::is_regular_file(status)) throw ContentError(whole(file) + " is not a regular file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(whole(file) + " cannot be read");
    return stream;
}

FileSums listedIn(const fs::path& folder) {
    const fs::path list = folder / checksumsFile;
    std::ifstream stream = openRegular(list);
    std::error_code error;
    // If the size cannot be read, file_size gives the largest value, which fails this test as
    // well.
    if (fs::file_size(list, error) <= mostListedBytes) {
        try {
            return sumsOf((std::ostringstream() << stream.rdbuf()).str());
        } catch (const ContentError&) {
        }
    }
    throw ContentError(whole(list) + " is damaged");
}

FileSum sumOf(std::istream& stream) {
    FileSum sum;
    std::vector<char> chunk(1 << 18);
    // The last chunk may be short: read then fails, but gcount tells what came. A file of 300000
    // bytes gives 262144, then 37856, then 0, which ends the loop.
    while (stream.read(chunk.data(), std::ssize(chunk)) || stream.gcount() > 0) {
        const auto got = static_cast<std::size_t>(stream.gcount());
        sum.size += got;
        sum.checksum = checksumOf({reinterpret_cast<const unsigned char*>(chunk.data()), got}, sum.checksum);
    }
    return sum;
}

std::ifstream openListed(const fs::path& file, const FileSums& sums) {
    std::ifstream stream = openRegular(file);
    const auto listed = sums.find(file.filename().string());
    // A file that exists but is not listed puts the blame on the list.
    if (listed == sums.end()) throw ContentError(whole(file.parent_path() / checksumsFile) + " is damaged");
    std::error_code error;
    if (fs::file_size(file, error) != listed->second.size) throw ContentError(whole(file) + " has the wrong length");
    if (sumOf(stream) != listed->second) throw ContentError(whole(file) + " is damaged");
    // sumOf ran into the end and left the fail bit set, with which seekg would do nothing.
    stream.clear();
    stream.seekg(0);
    return stream;
}

}  // namespace

fs::path findContentFolder() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    const fs::path program = base ? base.get() : ".";
    for (const char* place : {"content", MOSSGATE_INSTALLED_CONTENT}) {
        std::error_code ignored;
        // An absolute place replaces the program's folder when joined to it.
        if (fs::is_directory(program / place, ignored)) return (program / place).lexically_normal();
    }
    throw ContentError("the folder " + (program / "content").string() + " is missing");
}

std::ifstream openContent(const fs::path& file) {
    return openListed(file, listedIn(file.parent_path()));
}

ContentFiles::ContentFiles(const fs::path& folder, const std::vector<std::string>& bundleNames) {
    const FileSums sums = listedIn(folder);
    for (const std::string& name : bundleNames) add(folder, name, sums);
}

void ContentFiles::add(const fs::path& folder, const std::string& bundleName) {
    add(folder, bundleName, listedIn(folder));
}

void ContentFiles::add(const fs::path& folder, const std::string& bundleName, const FileSums& sums) {
    const fs::path manifestFile = folder / (bundleName + ".json");
    const fs::path packFile = folder / (bundleName + ".pack");
    std::ifstream pack = openListed(packFile, sums);
    const std::string manifest = (std::ostringstream() << openListed(manifestFile, sums).rdbuf()).str();
    try {
        library_.add(bundleName, manifest);
    } catch (const ContentError& error) {
        // The library names the manifest by its file name alone, at the start of its message.
        const std::string_view what = error.what();
        throw ContentError(whole(manifestFile) + std::string(what.substr(manifestFile.filename().string().size())));
    }
    // The library has just added this bundle, so its entry is the last one.
    if (pack.seekg(0, std::ios::end).tellg() != library_.bundles().back().packSize) {
        throw ContentError(whole(packFile) + " has the wrong length");
    }
    packFiles_.push_back(packFile);
    packs_.push_back(std::move(pack));
}

std::vector<unsigned char> ContentFiles::webp(PictureId id) const {
    const Picture& picture = library_.picture(id);
    std::vector<unsigned char> bytes(picture.size);
    // Seeking moves a stream that all readers of the bundle share, so two threads must not do this
    // at once. Bytes that a short read leaves at zero are for the checksum to catch.
    packs_[picture.bundle].seekg(picture.offset).read(reinterpret_cast<char*>(bytes.data()), picture.size);
    if (checksumOf(bytes) != picture.checksum) throw ContentError(whole(packFiles_[picture.bundle]) + " is damaged");
    return bytes;
}

}  // namespace mossgate
