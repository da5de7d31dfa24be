// Makes a seamless loop of a rendered score: loop-music SCORE.abc RENDER.raw FOLDER
//
// Writes three files into FOLDER:
//   loop.wav    exactly one turn of the loop
//   padded.wav  one turn and a little more at each end, for MP3, whose decoders disagree about where a file starts
//   bgSound.json  the length of a turn, and where it starts in the padded file

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr float peakLevel = 0.7f;       // 3 dB of headroom, since lossy coding overshoots.
constexpr double longestTail = 15;      // Seconds that the last chord may ring on.
constexpr double seamSearch = 0.05;     // Seconds before the first note in which the seam may lie.
constexpr double paddingSeconds = 0.5;  // Far more than any decoder's delay.

struct Frame {
    float left = 0;
    float right = 0;

    float level() const { return std::max(std::abs(left), std::abs(right)); }
};
using Sound = std::vector<Frame>;

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// The time that the bars of the score's first voice take.
double scoreSeconds(const std::filesystem::path& path) {
    std::ifstream score(path);
    int quartersPerBar = 0;
    int quartersPerMinute = 0;
    int voice = 0;
    double bars = 0;
    for (std::string line; std::getline(score, line);) {
        std::sscanf(line.c_str(), "M:%d/4", &quartersPerBar);
        std::sscanf(line.c_str(), "Q:1/4=%d", &quartersPerMinute);
        std::sscanf(line.c_str(), "V:%d", &voice);
        if (voice == 1 && !line.starts_with('%')) bars += static_cast<double>(std::ranges::count(line, '|'));
    }
    if (quartersPerBar <= 0 || quartersPerMinute <= 0 || bars == 0) {
        throw std::runtime_error(path.string() + ": needs a metre M:n/4, a tempo Q:1/4=n and bars in voice 1");
    }
    return bars * quartersPerBar * 60 / quartersPerMinute;
}

// Reads stereo samples as 32-bit floats, which cannot have clipped.
Sound readSound(const std::filesystem::path& path) {
    Sound sound(std::filesystem::file_size(path) / sizeof(Frame));
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(sound.data()), static_cast<std::streamsize>(sound.size() * sizeof(Frame)));
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return sound;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

std::string littleEndian(long value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

std::string chunk(const std::string& tag, const std::string& body) {
    return tag + littleEndian(std::ssize(body), 4) + body;
}

// A 16-bit stereo WAV file that goes round the loop, with `padding` frames more before it and after it.
std::string encode(const Sound& loop, std::size_t padding) {
    constexpr long pcm = 1, channels = 2, bits = 16, frameBytes = channels * bits / 8;
    const std::string format = littleEndian(pcm, 2) + littleEndian(channels, 2) + littleEndian(sampleRate, 4) +
                               littleEndian(sampleRate * frameBytes, 4) + littleEndian(frameBytes, 2) +
                               littleEndian(bits, 2);
    std::string samples;
    for (std::size_t i = 0; i < loop.size() + 2 * padding; ++i) {
        const Frame& frame = loop[(i + loop.size() - padding) % loop.size()];
        for (const float sample : {frame.left, frame.right}) {
            samples += littleEndian(std::lround(sample * std::numeric_limits<std::int16_t>::max()), 2);
        }
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

// What rings on after the last bar is added to the first, as it would be if the players went round again.
void foldTail(Sound& sound, std::size_t length) {
    if (sound.size() < length || sound.size() > length + framesIn(longestTail)) {
        throw std::runtime_error("the rendered music is not as long as the score's bars");
    }
    for (std::size_t i = length; i < sound.size(); ++i) {
        sound[i % length].left += sound[i].left;
        sound[i % length].right += sound[i].right;
    }
    sound.resize(length);
}

// The first turn starts out of silence, so the loop is turned to start on a silent sample.
void startQuietly(Sound& loop) {
    const auto from = loop.end() - static_cast<std::ptrdiff_t>(std::min(framesIn(seamSearch), loop.size()));
    std::ranges::rotate(loop, std::ranges::min_element(from, loop.end(), {}, &Frame::level));
}

void normalize(Sound& sound) {
    const float peak = std::ranges::max(sound, {}, &Frame::level).level();
    if (peak < 0.001f) throw std::runtime_error("the rendered music is silent: is the sound font installed?");
    for (Frame& frame : sound) {
        frame.left *= peakLevel / peak;
        frame.right *= peakLevel / peak;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: loop-music SCORE.abc RENDER.raw FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[3];
        const std::size_t length = framesIn(scoreSeconds(argv[1]));
        Sound loop = readSound(argv[2]);
        foldTail(loop, length);
        startQuietly(loop);
        normalize(loop);

        writeFile(folder / "loop.wav", encode(loop, 0));
        writeFile(folder / "padded.wav", encode(loop, framesIn(paddingSeconds)));
        writeFile(folder / "bgSound.json", "{\"seconds\": " + std::to_string(static_cast<double>(length) / sampleRate) +
                                               ", \"mp3LoopStart\": " + std::to_string(paddingSeconds) + "}\n");
    } catch (const std::exception& error) {
        std::cerr << "loop-music: " << error.what() << '\n';
        return 1;
    }
}
