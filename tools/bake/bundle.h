#pragma once

#include <filesystem>
#include <string>

namespace mossgate::bake {

struct Bundle {
    std::string manifest;  // what Library reads
    std::string pack;      // the WebP files end to end, in the order of their first use

    int pictures = 0;
    int rendered = 0;    // sheets that the cache did not have
    double seconds = 0;  // of processor time that a bake without the cache takes
};

// Throws a ContentError that names the file and line of the first mistake.
Bundle bakeBundle(const std::filesystem::path& mainFile, const std::filesystem::path& cache);

}  // namespace mossgate::bake
