#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/geometry.h"

// What the bake makes of the content: the definitions from which the stage creates its clips.
namespace mossgate {

// Content that is missing or damaged. The message names the file.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An index into Library::pictures().
using PictureId = int;
inline constexpr PictureId noPicture = -1;

// A WebP image inside a bundle's pack file.
struct Picture {
    int bundle = 0;
    std::uint32_t offset = 0;  // bytes
    std::uint32_t size = 0;    // bytes
    std::uint32_t checksum = 0;
    int width = 0;   // pixels
    int height = 0;  // pixels

    Rect pixels() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
};

// 32-bit FNV-1a. It tells any change of a single byte, and misses other damage once in four billion. Chunks may be
// summed one after another, each from the sum so far.
inline constexpr std::uint32_t checksumStart = 2166136261U;
std::uint32_t checksumOf(std::span<const unsigned char> bytes, std::uint32_t sum = checksumStart);

// The bake lists the files of each folder of content in a file of this name beside them, so that a front end can refuse
// one that changed since. Its first line is a JSON object of FileSums by name, and its second the checksum of the
// first, so that damage to the list shows too.
inline constexpr const char* checksumsFile = "checksums.txt";
struct FileSum {
    std::uint64_t size = 0;  // bytes
    std::uint32_t checksum = checksumStart;
    bool operator==(const FileSum&) const = default;
};
using FileSums = std::map<std::string, FileSum, std::less<>>;  // by file name

FileSum fileSumOf(std::string_view bytes);
std::string textOf(const FileSums& sums);
// Throws ContentError.
FileSums sumsOf(std::string_view text);

// Frames count from 1.
struct FrameSet {
    struct Range {
        int first = 1;
        int last = 1;
        bool operator==(const Range&) const = default;
    };
    std::vector<Range> ranges;

    bool contains(int frame) const;
    bool operator==(const FrameSet&) const = default;
};

struct Art {
    PictureId picture = noPicture;
    Matrix placement;  // from the picture's pixels to the clip's units
};

// Where a clip stands, relative to its placement, on one frame of its parent.
struct Key {
    int frame = 1;
    double x = 0;
    double y = 0;
    double rotate = 0;  // degrees
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool ease = false;  // of the way into this key
};

struct TextField {
    struct Glyph {
        Art art;
        double advance = 0;
    };
    std::map<char, Glyph> glyphs;
    double anchor = 0;  // 0 starts at the origin, 0.5 is centred on it, 1 ends there
    std::string text;
};

struct Symbol {
    // A picture or a child, bottom first.
    struct Layer {
        FrameSet frames;
        Art art;
        const Symbol* child = nullptr;
    };
    struct Touch {
        FrameSet frames;
        Rect box;
    };

    std::string name;
    std::string className;
    std::string source;  // "file:line", for messages
    int length = 1;
    std::map<std::string, int, std::less<>> labels;
    Matrix placement;
    double alpha = 1;
    bool hidden = false;
    bool blocker = false;
    std::optional<Rect> window;
    std::vector<Key> keys;
    std::optional<TextField> field;
    std::vector<Layer> layers;
    std::vector<Touch> touches;

    // Moving art without a name: it shows its parent's frame, and paths pass through it.
    bool anonymous() const { return name.empty() && className.empty(); }
};

class Library {
public:
    struct Bundle {
        std::string name;
        std::uint32_t packSize = 0;  // bytes
    };

    // Checks the whole manifest before it changes anything. Throws a ContentError that starts with the manifest's file
    // name, and names the clip too when the clip has a field that the bake never writes.
    void add(const std::string& bundleName, std::string_view manifest);

    // The symbol at the top of some bundle that has this class, or null.
    const Symbol* find(std::string_view className) const;

    const std::vector<Picture>& pictures() const { return pictures_; }
    const Picture& picture(PictureId id) const { return pictures_[static_cast<std::size_t>(id)]; }
    const std::vector<Bundle>& bundles() const { return bundles_; }

private:
    std::vector<Bundle> bundles_;
    std::vector<Picture> pictures_;
    std::deque<std::deque<Symbol>> symbols_;  // by bundle; deques, because layers point at them
    std::vector<const Symbol*> exported_;
};

}  // namespace mossgate
