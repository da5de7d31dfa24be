#pragma once

#include <filesystem>
#include <map>

#include "tools/bake/compose.h"

namespace mossgate::bake {

// Renders sheets to WebP, side by side, and keeps each result on disk under the hash of its sheet.
class Kiln {
public:
    struct Fired {
        Rect pixels;  // of the sheet, without its transparent margins; empty if nothing was drawn
        double seconds = 0;
        std::string webp;
    };

    explicit Kiln(std::filesystem::path cache) : cache_(std::move(cache)) {}

    // Equal sheets share a ticket. `place` is for messages.
    int add(Sheet sheet, std::string place);
    void fireAll();

    const Fired& result(int ticket) const { return jobs_[ticket].fired; }
    int rendered() const { return rendered_; }  // as against taken from the cache
    double seconds() const;                     // that all the pictures took when they were rendered

private:
    struct Job {
        Sheet sheet;
        std::string hash;
        std::string place;
        Fired fired{};
    };

    bool load(Job& job) const;
    void save(const Job& job) const;

    std::filesystem::path cache_;
    std::vector<Job> jobs_;
    std::map<std::string, int> tickets_;
    int rendered_ = 0;
};

// Replaces the file in one step, so that an interrupted bake leaves nothing half written.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace mossgate::bake
