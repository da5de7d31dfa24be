/*
 * Runs the game in an SDL window: the loop moves the stage to the present time, draws what
 * changed, sleeps until the stage has something due or input comes, and hands that input on. Time
 * counts in milliseconds from the start of the loop, and the stage is moved on before each event
 * too, so timers that are due come before the input. A quit event ends the loop.
 */
#include "platform/desktop/desktop.h"

#include <cstdio>

namespace mossgate {
namespace {

constexpr Millis displayPeriod = 16ms;

SDL_Window* newWindow(bool windowed) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // In a window the stage's own size is used; on the whole screen the display's, or the stage's
    // again if SDL cannot tell it.
    Rect size = stageRect;
    if (SDL_Rect display; !windowed && SDL_GetDisplayBounds(0, &display) == 0)
        size = {0, 0, 1.0 * display.w, 1.0 * display.h};
    return created(SDL_CreateWindow("Mossgate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.width), static_cast<int>(size.height), flags),
                   "the window");
}

void setIcon(SDL_Window* window, const ContentFiles& content, Canvas& canvas) {
    const Symbol* icon = content.library().find("windowIcon");
    if (!icon || icon->layers.empty() || icon->layers[0].child) return;
    const PictureCache::Bitmap bitmap = canvas.bitmapOf(icon->layers[0].art.picture);
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels, bitmap.width(), bitmap.height(), 32,
                                                                4 * bitmap.width(), SDL_PIXELFORMAT_ARGB8888));
    // SDL makes its own copy, so the bitmap may be replaced afterwards.
    SDL_SetWindowIcon(window, surface.get());
}

// Where the user has no home, a folder that takes no files: the game then plays without saving.
std::filesystem::path saveFolder() {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "mossgate"));
    return folder ? folder.get() : "/dev/null";
}

Point sizeOf(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // At least 1, because onScreen divides by it.
    return {1.0 * std::max(width, 1), 1.0 * std::max(height, 1)};
}

}  // namespace

Desktop::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // SDL reports the first finger, and only that, as the mouse
    // Without a display SDL falls back on a driver that shows nothing.
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // X11 takes a finished picture as it is; by default SDL would load a graphics driver just to hand it over.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A driver that shows nothing is accepted only if SDL_VIDEODRIVER is set, as for a run without
    // a display.
    if (started && (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy"))) return;
    // The destructor does not run for a constructor that throws, so SDL is closed here.
    SDL_Quit();
    throw std::runtime_error("there is no display: start the game from a desktop, or set DISPLAY");
}

Desktop::Video::~Video() {
    SDL_Quit();
}

Desktop::Desktop(const ContentFiles& content, const std::filesystem::path& musicFile, Options options)
    : options_(options),
      window_(newWindow(options.windowed)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      canvas_(content),
      storage_(saveFolder()),
      sound_(musicFile),
      screenSize_(sizeOf(window_.get())) {
    setIcon(window_.get(), content, canvas_);
}

std::string Desktop::architecture() const {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#else
    return "x86";
#endif
}

void Desktop::log(std::string_view line) {
    if (options_.verbose) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Desktop::run(Stage& stage) {
    const Uint64 start = SDL_GetTicks64();
    const auto clock = [&] { return Millis(SDL_GetTicks64() - start); };
    while (running_) {
        stage.advanceTo(clock());
        present(stage);

        std::optional<Millis> wake = stage.nextDue();
        // Drawn at 1000 ms, an animating stage is due again at 1016, or sooner if a timer asks. If
        // the clock then says 1005, the wait is 11 ms; if it is late already, 0. With nothing due,
        // -1 waits for input alone.
        if (stage.animating()) wake = std::min(stage.now() + displayPeriod, wake.value_or(Millis::max()));
        const int timeout = wake ? static_cast<int>(std::max(0ms, *wake - clock()).count()) : -1;
        SDL_Event event;
        // Takes all the waiting events before the next frame, so a burst of mouse moves costs one
        // drawing.
        for (bool more = SDL_WaitEventTimeout(&event, timeout); more; more = SDL_PollEvent(&event)) {
            stage.advanceTo(clock());
            handle(event, stage);
        }
    }
}

void Desktop::handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) stage.press(onScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) stage.release(onScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            stage.move(onScreen(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                stage.send(StageEvent::backKey);
            }
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window, stage);
            break;
        case SDL_QUIT:
            running_ = false;
            break;
    }
}

void Desktop::handleWindow(const SDL_WindowEvent& event, Stage& stage) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            stage.send(StageEvent::activate);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may come up over another window and not be reported here, so the press is
            // dropped before the game hears that it is inactive.
            stage.cancelPress();
            stage.send(StageEvent::deactivate);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window's pixels may be lost or of another size, so the next drawing must cover
            // everything.
            canvas_.forget();
            break;
    }
}

// The game was scaled once, to the window as it was then. The picture is stretched from there, and the input back.
Point Desktop::onScreen(int x, int y) const {
    const Point size = sizeOf(window_.get());
    // If the window has grown from 800 to 1600 wide, x 400 becomes 200. Both sizes are in the
    // window's units, as the mouse's are, and not in pixels.
    return {x * screenSize_.x / size.x, y * screenSize_.y / size.y};
}

void Desktop::present(const Stage& stage) {
    SDL_Cursor* cursor = stage.handCursor() ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);

    // Fetched for each frame, as a resize makes the old surface invalid.
    SDL_Surface& surface = *created(SDL_GetWindowSurface(window_.get()), "the window's picture");
    const SDL_Rect change = canvas_.draw(stage.draw(), stage.screen(), surface);
    if (SDL_RectEmpty(&change)) return;
    SDL_UpdateWindowSurfaceRects(window_.get(), &change, 1);
    ++framesDrawn_;
    log("frame");
}

}  // namespace mossgate
