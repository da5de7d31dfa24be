#pragma once

#include <filesystem>
#include <fstream>

#include "platform/stage/library.h"

namespace mossgate {

// The baked content beside the program, in the build folder or as installed. Throws ContentError if there is none.
std::filesystem::path findContentFolder();

// Bundles on disk. Manifests are read at once, and pictures when they are asked for. Throws ContentError.
class ContentFiles {
public:
    ContentFiles(const std::filesystem::path& folder, const std::vector<std::string>& bundleNames);

    void add(const std::filesystem::path& folder, const std::string& bundleName);

    // Reads every picture once, so that damage shows at the start and not in the middle of a room.
    void verify() const;

    const Library& library() const { return library_; }
    std::vector<unsigned char> webp(PictureId id) const;

private:
    Library library_;
    mutable std::vector<std::ifstream> packs_;  // by bundle
};

}  // namespace mossgate
