/*
 * Turns what a player means to do, such as choosing an item or setting a lock, into taps and
 * waits. A path becomes a clip through find(), the clip becomes a point through reach(), and that
 * point is tapped, so a clip that is wholly covered counts as out of reach. Moves that need
 * several taps make them one after another and let the game settle at the end.
 */
#include "tools/playtest/moves.h"

#include <utility>

namespace mossgate::moves {
namespace {

constexpr Millis patience = 30s;
constexpr int mostPages = 8;
constexpr int deepestCloseUp = 6;
constexpr double bannerTop = 738;

// Tells whether it tapped. A clip that is not armed or not reachable is left alone, which lets
// callers try one button after another.
bool tapIfLive(Player& player, const Clip& clip) {
    const auto at = clip.armed() ? player.reach(clip) : std::nullopt;
    if (at) player.tap(*at);
    return at.has_value();
}

}  // namespace

Point pointOn(Player& player, std::string_view path) {
    const Clip clip = player.find(path);
    if (!clip) throw PlayError("there is no " + std::string(path));
    const auto at = player.reach(clip);
    if (!at) throw PlayError("no press reaches " + std::string(path));
    return *at;
}

void tap(Player& player, std::string_view path) {
    player.tap(pointOn(player, path));
}

void settle(Player& player) {
    Stage& stage = player.stage();
    // Measured on the stage's clock, not in real time.
    const Millis limit = stage.now() + patience;
    while (!stage.settled()) {
        if (stage.now() > limit) throw PlayError("the game does not come to rest");
        // Jumps straight to the next moment at which something is due, so idle time costs no
        // steps. An unsettled stage must therefore have such a moment.
        player.wait(*stage.nextDue() - stage.now());
    }
}

void touch(Player& player, std::string_view path) {
    tap(player, path);
    settle(player);
}

Clip iconOf(Player& player, int item) {
    const Clip icon = player.find(numbered("storagedevice.stobj", item));
    return icon ? icon : player.find(numbered("inventory.obj", item));
}

void select(Player& player, int item) {
    const std::vector<int> held = player.held();
    if (std::ranges::count(held, item) == 0) throw PlayError(numbered("the inventory has no item ", item));
    const Clip icon = iconOf(player, item);
    // The item is tried before each turn of a page, so one already in view needs no turn. After
    // eight turns a further miss throws.
    for (int turns = 0; !tapIfLive(player, icon); ++turns) {
        // An icon that begins above the stage, at a negative y, is reached by turning back, and
        // any other by turning forward.
        const Clip arrow = player.find(icon.bounds().y < 0 ? "prev_inv" : "next_inv");
        if (turns == mostPages || !tapIfLive(player, arrow)) throw PlayError(numbered("no press reaches item ", item));
    }
    settle(player);
}

Clip closeButton(Player& player) {
    for (const Clip& panel : player.room() ? player.room()->clip().children() : std::vector<Clip>()) {
        if (!panel.visible() || !panel.name().starts_with("panel")) continue;
        for (const Clip& button : panel.children()) {
            if (button.name().starts_with("close") && player.live(button)) return button;
        }
    }
    return {};
}

void closePanel(Player& player) {
    // closeButton() accepts only a button that a press reaches, so the game has to be at rest
    // before it looks.
    settle(player);
    if (tapIfLive(player, closeButton(player))) settle(player);
}

void returnTo(Player& player, std::string_view view) {
    closePanel(player);
    const auto tapped = [&](const char* path) { return tapIfLive(player, player.find(path)); };
    // A view that already shows needs no tap. Otherwise the first of the three buttons that can be
    // tapped makes one step, and a seventh step is refused.
    for (int steps = 0; player.scene() != view; ++steps) {
        if (steps == deepestCloseUp || !(tapped("back_btn") || tapped("backbutton") || tapped("pre_btn"))) {
            throw PlayError("nothing leads from " + std::string(player.scene()) + " to " + std::string(view));
        }
        settle(player);
    }
}

// With frames {3, 0, 5} the first part is tapped until it shows frame 3, the second is left alone,
// and the third is tapped until it shows 5.
void dial(Player& player, const std::string& prefix, const std::vector<int>& frames) {
    bool turned = false;
    for (int k = 1; k <= std::ssize(frames); ++k) {
        const std::string path = numbered(prefix, k);
        const int target = frames[k - 1];
        if (target == 0) continue;
        const Clip part = player.find(path);
        // A lock is tested only when a part turns, so one that shows its code already needs a full turn.
        bool fullTurn = !turned && k == std::ssize(frames) && player.live(part);
        if (!part && turned) break;  // the lock opened at once
        // The exchange lets fullTurn count once: it forces a first tap though the frame is right,
        // and the loop goes on until that frame comes round. If each tap moves a part of 10 frames
        // by one, that makes ten taps.
        for (int taps = 0; std::exchange(fullTurn, false) || part.frame() != target; ++taps) {
            if (taps > 0 && !part) break;
            if (taps > part.length()) throw PlayError(path + " never shows " + std::to_string(target));
            tap(player, path);
            turned = true;
        }
    }
    settle(player);
}

// Tapping two tiles swaps them, and each round puts one tile right for good. Frames 3, 1, 2 become
// 1, 3, 2 when tiles 1 and 2 are swapped, and then 1, 2, 3 when tiles 2 and 3 are.
void sortTiles(Player& player, const std::string& prefix, int count) {
    const auto frameOf = [&](int tile) { return player.find(numbered(prefix, tile)).frame(); };
    for (int tile = 1; tile <= count; ++tile) {
        for (int other = tile + 1; other <= count && frameOf(tile) != tile; ++other) {
            if (frameOf(other) != tile) continue;
            tap(player, numbered(prefix, tile));
            tap(player, numbered(prefix, other));
        }
        if (frameOf(tile) != tile) throw PlayError(numbered(prefix, tile) + " did not get its picture");
    }
    settle(player);
}

void drag(Player& player, const std::vector<Point>& points) {
    constexpr double stride = 24;  // units between two reports of a quick finger
    player.press(points.front());
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const Point from = points[leg - 1];
        const Point to = points[leg];
        // A leg of 60 units takes ceil(60 / 24) = 3 moves, 16 ms apart. The least is one, so two
        // equal points still hold the finger in place for a moment.
        const double moves = std::max(1.0, std::ceil(std::hypot(to.x - from.x, to.y - from.y) / stride));
        for (double i = 1; i <= moves; ++i) {
            player.wait(16ms);
            player.move(
                {std::round(std::lerp(from.x, to.x, i / moves)), std::round(std::lerp(from.y, to.y, i / moves))});
        }
    }
    player.release(points.back());
    settle(player);
}

int touchSize(Player& player, const Clip& clip) {
    constexpr int cell = 4;
    const Rect box = clip.bounds().intersection({0, 0, stageRect.width, bannerTop});
    const auto columns = static_cast<std::size_t>(std::lround(box.width / cell));
    // Each entry is the side, in cells, of the largest square that ends at that cell.
    std::vector<int> above(columns + 1);
    int largest = 0;
    // Starts half a cell down, so that each probe falls in the middle of its cell.
    for (double y = box.y + cell / 2.0; y < box.bottom(); y += cell) {
        std::vector<int> row(columns + 1);
        for (std::size_t i = 0; i < columns; ++i) {
            if (player.stage().clipAt({box.x + (static_cast<double>(i) + 0.5) * cell, y}) != clip) continue;
            // The square ending here is one larger than the smallest of those ending to the left,
            // above left and above: 2, 1 and 2 give 2. Entry 0 stays 0 as a border, so the first
            // column needs no case of its own.
            row[i + 1] = 1 + std::min({row[i], above[i], above[i + 1]});
            largest = std::max(largest, row[i + 1]);
        }
        above = std::move(row);
    }
    return largest * cell;
}

}  // namespace mossgate::moves
