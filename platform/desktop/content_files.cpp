#include "platform/desktop/content_files.h"

#include <sstream>

#include "platform/desktop/sdl.h"

namespace mossgate {

namespace fs = std::filesystem;

fs::path findContentFolder() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    const fs::path program = base ? base.get() : ".";
    for (const char* place : {"content", MOSSGATE_INSTALLED_CONTENT}) {
        std::error_code ignored;
        if (fs::is_directory(program / place, ignored)) return (program / place).lexically_normal();
    }
    throw ContentError("the folder " + (program / "content").string() + " is missing");
}

ContentFiles::ContentFiles(const fs::path& folder, const std::vector<std::string>& bundleNames) {
    for (const std::string& name : bundleNames) add(folder, name);
}

void ContentFiles::add(const fs::path& folder, const std::string& bundleName) {
    const auto open = [&](const char* extension) {
        const fs::path file = folder / (bundleName + extension);
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw ContentError(file.string() + " is missing");
        return stream;
    };
    packs_.push_back(open(".pack"));
    library_.add(bundleName, (std::ostringstream() << open(".json").rdbuf()).str());
    if (packs_.back().seekg(0, std::ios::end).tellg() != library_.bundles().back().packSize) {
        throw ContentError(bundleName + ".pack has the wrong length");
    }
}

void ContentFiles::verify() const {
    for (PictureId id = 0; id < std::ssize(library_.pictures()); ++id) webp(id);
}

std::vector<unsigned char> ContentFiles::webp(PictureId id) const {
    const Picture& picture = library_.picture(id);
    std::vector<unsigned char> bytes(picture.size);
    packs_[picture.bundle].seekg(picture.offset).read(reinterpret_cast<char*>(bytes.data()), picture.size);
    if (checksumOf(bytes) != picture.checksum) {
        throw ContentError(library_.bundles()[picture.bundle].name + ".pack is damaged");
    }
    return bytes;
}

}  // namespace mossgate
