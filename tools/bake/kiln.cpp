/*
 * Turns sheets into cropped WebP pictures and keeps them in a cache on disk. `Kiln::add` gives
 * equal SVG text the same ticket, which is the job's index, so equal art is rendered once.
 * `fireAll`, called after the sheets are added, loads what the cache has and spreads the rest over
 * worker threads. There `fire` renders a sheet, finds what shows, undoes the premultiplied alpha
 * and encodes the result, which `save` stores under the sheet's hash.
 */
#include "tools/bake/kiln.h"

#include <librsvg/rsvg.h>
#include <unistd.h>
#include <webp/encode.h>

#include <atomic>
#include <bit>
#include <ctime>
#include <fstream>
#include <future>
#include <sstream>

namespace mossgate::bake {
namespace {

// Part of every hash: change it when the same sheet should give another picture.
constexpr std::string_view recipe = "3";

// Scenes make up most of the download, and show their flaws least.
constexpr double largePixels = 600'000;
constexpr float largeQuality = 63;
constexpr float smallQuality = 76;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { release(pointer); })>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

Surface render(const Sheet& sheet, const std::string& place) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(sheet.pixels.width),
                                               static_cast<int>(sheet.pixels.height)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Set by at most one of the two calls below, as rendering is not tried without a handle.
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sheet.svg.data()), sheet.svg.size(), &error));
    const RsvgRectangle viewport{0, 0, sheet.pixels.width, sheet.pixels.height};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> failure(error);
        throw ContentError(place + ": cannot be rendered: " + failure->message);
    }
    // Needed before the pixels are read directly, as cairo may still hold drawing back.
    cairo_surface_flush(surface.get());
    return surface;
}

// A premultiplied pixel that is fully clear is 0 as a whole word, so no channel needs a look of
// its own. A row with pixels 3 to 7 set gives left 3, right 8 and width 5; a clear row gives width
// 0.
Rect boxOfWhatShows(const std::uint32_t* pixels, int width, int height) {
    Rect box;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + y * width;
        int left = 0;
        int right = width;
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        box = box.joined({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
    }
    return box;
}

// Undoes cairo's premultiplied alpha in one block. The colour of a faint pixel is mostly rounding noise, which would
// cost many bytes and show as nothing, so it gives way to the block's mean colour.
void straightenBlock(std::uint32_t* corner, int stride, int width, int height) {
    constexpr std::uint32_t trustedAlpha = 128;
    const auto forEachPixel = [&](const auto& visit) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) visit(reinterpret_cast<std::uint8_t*>(corner + y * stride + x));
        }
    };
    static_assert(std::endian::native == std::endian::little, "alpha is taken to be a pixel's last byte");
    std::uint32_t sums[4]{};
    forEachPixel([&](const std::uint8_t* pixel) {
        for (int channel = 0; channel < 4; ++channel) sums[channel] += pixel[channel];
    });
    // A wholly clear block has no mean colour, and the division below would be by 0.
    if (sums[3] == 0) return;
    forEachPixel([&](std::uint8_t* pixel) {
        const std::uint32_t weight = std::max<std::uint32_t>(pixel[3], trustedAlpha);
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t mean = sums[channel] * 255 / sums[3];
            // From alpha 128 up this is the plain division by alpha. Below that the mean fills the
            // gap: a channel of 16 at alpha 32 with a mean of 200 gives (16 * 255 + 200 * 96) /
            // 128 = 181, where division alone would give 127. A clear pixel takes the mean itself.
            const std::uint32_t mixed = (pixel[channel] * 255 + mean * (weight - pixel[3])) / weight;
            pixel[channel] = static_cast<std::uint8_t>(std::min(mixed, 255U));
        }
    });
}

void straighten(std::uint32_t* pixels, int stride, const Rect& box) {
    constexpr int block = 8;
    const int right = static_cast<int>(box.right());
    const int bottom = static_cast<int>(box.bottom());
    for (int y = static_cast<int>(box.y); y < bottom; y += block) {
        for (int x = static_cast<int>(box.x); x < right; x += block) {
            straightenBlock(pixels + y * stride + x, stride, std::min(block, right - x), std::min(block, bottom - y));
        }
    }
}

std::string encode(std::uint32_t* pixels, int stride, const Rect& box, const std::string& place) {
    WebPConfig config;
    WebPPicture picture;
    WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, box.width * box.height > largePixels ? largeQuality : smallQuality);
    WebPPictureInit(&picture);
    config.use_sharp_yuv = 1;
    config.method = 5;
    config.sns_strength = 70;
    config.filter_strength = 70;

    std::string webp;
    picture.use_argb = 1;
    picture.width = static_cast<int>(box.width);
    picture.height = static_cast<int>(box.height);
    // Points into the surface at the box's corner, so the stride stays that of the whole surface
    // and nothing is copied. WebPPictureFree leaves these pixels alone, as the picture did not
    // allocate them.
    picture.argb = pixels + std::lround(box.y) * stride + std::lround(box.x);
    picture.argb_stride = stride;
    picture.custom_ptr = &webp;
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(data, data + size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    if (!encoded) throw ContentError(place + ": cannot be encoded");
    return webp;
}

// Processor time of the calling thread, so waiting for a core or for other workers does not count.
double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

Kiln::Fired fire(const Sheet& sheet, const std::string& place) {
    if (sheet.pixels.empty()) return {};
    const double start = threadSeconds();
    const Surface surface = render(sheet, place);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    const int width = cairo_image_surface_get_width(surface.get());
    // Must come before `straighten`, which gives clear pixels a colour: their words would no
    // longer be 0 and would count as showing.
    Kiln::Fired fired{boxOfWhatShows(pixels, width, cairo_image_surface_get_height(surface.get()))};
    straighten(pixels, width, fired.pixels);
    if (!fired.pixels.empty()) fired.webp = encode(pixels, width, fired.pixels, place);
    fired.seconds = threadSeconds() - start;
    return fired;
}

}  // namespace

int Kiln::add(Sheet sheet, std::string place) {
    const std::string keyed = std::string(recipe) + sheet.svg;
    const Owned<gchar, g_free> hash(g_compute_checksum_for_string(G_CHECKSUM_SHA1, keyed.data(), keyed.size()));
    // A known hash keeps its old ticket, and the new sheet and place are dropped. A fresh one gets
    // the index that the push below fills, so the two steps belong together.
    const auto [entry, fresh] = tickets_.emplace(hash.get(), static_cast<int>(jobs_.size()));
    if (fresh) jobs_.push_back({std::move(sheet), entry->first, std::move(place)});
    return entry->second;
}

void Kiln::fireAll() {
    std::filesystem::create_directories(cache_);
    std::vector<Job*> due;
    for (Job& job : jobs_) {
        if (!load(job)) due.push_back(&job);
    }
    rendered_ = static_cast<int>(due.size());
    // The largest first, so that no core is left alone with one at the end.
    std::ranges::sort(due, std::greater(),
                      [](const Job* job) { return job->sheet.pixels.width * job->sheet.pixels.height; });

    // Hands each index to one worker, so no two touch the same job and no lock is needed.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency may return 0 when the count is unknown, hence at least one.
    while (workers.size() < std::max(1U, std::thread::hardware_concurrency())) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < due.size(); i = next++) {
                due[i]->fired = fire(due[i]->sheet, due[i]->place);
                save(*due[i]);
            }
        }));
    }
    // Passes on a worker's exception. That worker stops, but the others go on, and the futures
    // wait for them on destruction, before `due` and `next` go. Pictures already saved are there
    // for the next run.
    for (auto& worker : workers) worker.get();
}

double Kiln::seconds() const {
    double total = 0;
    // Cached jobs count with the time stored beside them, so this is the cost of all pictures, not
    // of this run.
    for (const Job& job : jobs_) total += job.fired.seconds;
    return total;
}

bool Kiln::load(Job& job) const {
    std::ifstream file(cache_ / job.hash, std::ios::binary);
    Fired& fired = job.fired;
    std::size_t size = 0;
    file >> fired.pixels.x >> fired.pixels.y >> fired.pixels.width >> fired.pixels.height >> fired.seconds >> size;
    // Skips the newline after the numbers. It also fails if the file is absent or a number did not
    // parse, and the job is then rendered. The size check after it catches a file cut short; an
    // empty picture passes with size 0.
    if (!file.ignore()) return false;
    fired.webp.assign(std::istreambuf_iterator<char>(file), {});
    return fired.webp.size() == size;
}

void Kiln::save(const Job& job) const {
    const Fired& fired = job.fired;
    std::ostringstream bytes;
    bytes << fired.pixels.x << ' ' << fired.pixels.y << ' ' << fired.pixels.width << ' ' << fired.pixels.height << ' '
          << fired.seconds << ' ' << fired.webp.size() << '\n'
          << fired.webp;
    writeFile(cache_ / job.hash, bytes.str());
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The process id keeps two runs from writing to one temporary file. The rename, within one
    // directory, then puts the whole file in place at once, so readers do not meet a half-written
    // one.
    const std::filesystem::path temporary = file.string() + "." + std::to_string(getpid());
    // The flush brings write errors out in time for the test, and the stream is closed before the
    // rename.
    if (!(std::ofstream(temporary, std::ios::binary) << bytes << std::flush)) {
        throw ContentError("cannot write " + file.string());
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace mossgate::bake
