#pragma once

#include <filesystem>
#include <fstream>

#include "platform/stage/library.h"

namespace mossgate {

// The baked content beside the program, in the build folder or as installed. Throws ContentError if there is none.
std::filesystem::path findContentFolder();

// A file of the baked content, if it is a regular file whose length and checksum are those that the bake listed beside
// it: so one changed byte anywhere shows at the start, and not in the middle of a room. Throws a ContentError that
// names the file by its whole path.
std::ifstream openContent(const std::filesystem::path& file);

// Bundles on disk, checked as they are added. Manifests are read at once, and pictures when they are asked for.
// Throws ContentError.
class ContentFiles {
public:
    ContentFiles(const std::filesystem::path& folder, const std::vector<std::string>& bundleNames);

    void add(const std::filesystem::path& folder, const std::string& bundleName);

    const Library& library() const { return library_; }
    std::vector<unsigned char> webp(PictureId id) const;

private:
    void add(const std::filesystem::path& folder, const std::string& bundleName, const FileSums& sums);

    Library library_;
    std::vector<std::filesystem::path> packFiles_;  // by bundle
    mutable std::vector<std::ifstream> packs_;      // by bundle
};

}  // namespace mossgate
