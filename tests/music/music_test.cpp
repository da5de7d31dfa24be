#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

namespace {

const std::string folder = MOSSGATE_MUSIC;

struct Decoded {
    long rate = 0;
    std::vector<std::vector<float>> channels;
};

// Floats, so that a peak above full scale shows instead of being clipped.
Decoded decode(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    Decoded music{.rate = ov_info(&file, -1)->rate};
    music.channels.resize(ov_info(&file, -1)->channels);
    float** block = nullptr;
    for (long count = 0; (count = ov_read_float(&file, &block, 4096, nullptr)) > 0;) {
        for (std::size_t i = 0; i < music.channels.size(); ++i) {
            music.channels[i].insert(music.channels[i].end(), block[i], block[i] + count);
        }
    }
    ov_clear(&file);
    return music;
}

double loudness(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(Music, LoopsAtItsStatedLengthWithNoGapClickOrClipping) {
    const Decoded music = decode(folder + "/bgSound.ogg");
    ASSERT_EQ(music.channels.size(), 2U);
    const double seconds = nlohmann::json::parse(std::ifstream(folder + "/bgSound.json")).at("seconds");
    EXPECT_GE(seconds, 90);

    for (const std::span<const float> samples : music.channels) {
        ASSERT_EQ(std::ssize(samples), std::lround(seconds * static_cast<double>(music.rate)));

        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max(-lowest, highest), 0.9);
        EXPECT_GT(loudness(samples), 0.05);

        // A click is a jump at the seam. This one would be 46 dB below full scale.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 0.005);

        // The last chord still rings at the end, and goes on at the start, before the first note.
        const auto moment = static_cast<std::size_t>(music.rate / 200);
        const double before = loudness(samples.last(moment));
        EXPECT_GT(before, 0.002);
        EXPECT_GT(loudness(samples.first(moment)), before / 4);
    }
}

}  // namespace
