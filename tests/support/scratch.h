/*
 * Gives a test a folder of its own under the system's temporary folder and removes it, with its
 * contents, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mossgate {

// An empty folder that goes when the test ends.
class Scratch {
public:
    Scratch() {
        std::string pattern = std::filesystem::temp_directory_path() / "mossgate-XXXXXX";
        // mkdtemp overwrites the six X in place, so it needs a string that may be changed.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        folder_ = pattern;
    }
    // Two copies would both remove the same folder.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(folder_); }

    const std::filesystem::path& folder() const { return folder_; }
    // A name must be relative, since an absolute path would replace the folder. The same goes for
    // write() and read().
    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const { return readFile(folder_ / name); }
    static std::string readFile(const std::filesystem::path& file) {
        return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    }

private:
    std::filesystem::path folder_;
};

}  // namespace mossgate
