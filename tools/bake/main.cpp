#include <cstdio>

#include "tools/bake/bundle.h"
#include "tools/bake/kiln.h"

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::fputs("usage: bake MAIN.svg OUTPUT CACHE\nWrites OUTPUT.json and OUTPUT.pack.\n", stderr);
        return 2;
    }
    using namespace mossgate::bake;
    const std::filesystem::path output = argv[2];
    const Bundle bundle = bakeBundle(argv[1], argv[3]);
    std::filesystem::create_directories(output.parent_path());
    writeFile(output.string() + ".pack", bundle.pack);
    writeFile(output.string() + ".json", bundle.manifest);
    std::printf("%s: %d pictures, %.2f MB, %.0f s of processor time in all; %d sheets rendered anew\n",
                output.filename().c_str(), bundle.pictures,
                static_cast<double>(bundle.pack.size() + bundle.manifest.size()) / 1e6, bundle.seconds,
                bundle.rendered);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
