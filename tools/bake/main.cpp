/*
 * Turns a command line into one of two jobs: baking an SVG into a pack and a manifest, or listing
 * the lengths and checksums of files. Both jobs put their results on disk through `writeFile` and
 * report trouble by throwing. `main` turns an exception into a message on stderr and status 1, and
 * answers a command line that fits neither form with the usage and status 2.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/bake/bundle.h"
#include "tools/bake/kiln.h"

namespace {

constexpr const char* usage =
    "usage: bake MAIN.svg OUTPUT CACHE\n"
    "       bake --sums FILE...\n"
    "Writes OUTPUT.json and OUTPUT.pack, or lists the files' lengths and checksums beside the first.\n";

void bake(const char* main, const std::filesystem::path& output, const char* cache) {
    using namespace mossgate::bake;
    const Bundle bundle = bakeBundle(main, cache);
    std::filesystem::create_directories(output.parent_path());
    writeFile(output.string() + ".pack", bundle.pack);
    writeFile(output.string() + ".json", bundle.manifest);
    std::printf("%s: %d pictures, %.2f MB, %.0f s of processor time in all; %d sheets rendered anew\n",
                output.filename().c_str(), bundle.pictures,
                static_cast<double>(bundle.pack.size() + bundle.manifest.size()) / 1e6, bundle.seconds,
                bundle.rendered);
}

// The list goes beside the first file. Each is listed by its name alone, as if all were in that folder.
void listSums(std::span<char*> files) {
    mossgate::FileSums sums;
    for (const std::filesystem::path file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes = (std::ostringstream() << stream.rdbuf()).str();
        // A file that could not be opened leaves this stream failed, so one test after the read is
        // enough. An empty file passes: inserting nothing marks the ostringstream as failed, not
        // this stream.
        if (!stream) throw std::runtime_error("cannot read " + file.string());
        sums[file.filename()] = mossgate::fileSumOf(bytes);
    }
    const std::filesystem::path folder = std::filesystem::path(files[0]).parent_path();
    mossgate::bake::writeFile(folder / mossgate::checksumsFile, textOf(sums));
}

}  // namespace

int main(int argc, char** argv) try {
    const std::span arguments(argv + 1, argc - 1);
    // This has to be tested first: `--sums a b` also makes three arguments and would otherwise be
    // baked, with `--sums` as the SVG.
    if (arguments.size() >= 2 && std::string_view(arguments[0]) == "--sums") {
        listSums(arguments.subspan(1));
    } else if (arguments.size() == 3) {
        bake(arguments[0], arguments[1], arguments[2]);
    } else {
        std::fputs(usage, stderr);
        return 2;
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
