/*
 * Reads scripts and carries out their commands on a Player. runCommand() splits a line into words,
 * finds the first in a table and hands the others to that entry, which takes what it needs; words
 * left over are an error. The answer is a JSON object to which some commands add what they saw.
 * Failures travel as exceptions to the caller, who can word them with failureAnswer(). Anything
 * that takes several taps is left to the functions in moves.
 */
#include "tools/playtest/script.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "tools/playtest/moves.h"

namespace mossgate {
namespace {

using Json = nlohmann::ordered_json;

// The whole word must be used up, so "12px" is no number. The limit of 1e9 keeps whole() within
// the range of an int and turns away infinity, and NaN fails the comparison too.
std::optional<double> asNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool sound = error == std::errc() && end == word.data() + word.size() && std::abs(value) <= 1e9;
    return sound ? std::optional(value) : std::nullopt;
}

// The words of a command, taken one by one.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // A word that begins with # ends the command, and the remainder of the line is a comment.
        // A # inside a word is kept.
        for (std::string word; stream >> word && !word.starts_with('#');) words_.push_back(word);
    }

    bool more() const { return next_ < words_.size(); }
    bool atNumber() const { return more() && asNumber(words_[next_]); }

    std::string word() {
        if (!more()) throw PlayError("the command is incomplete");
        return words_[next_++];
    }
    double number() {
        if (!atNumber()) throw PlayError("not a number: " + word());
        return *asNumber(word());
    }
    int whole() {
        const double value = number();
        // number() has already moved on, so the word to blame is one back.
        if (value < 0 || value != std::trunc(value)) throw PlayError("not a whole number: " + words_[next_ - 1]);
        return static_cast<int>(value);
    }
    // Braces make the calls run from left to right, so x is read before y. Round brackets would
    // not promise that.
    Point point() { return {number(), number()}; }
    std::vector<int> wholes() {
        std::vector<int> list;
        while (more()) list.push_back(whole());
        return list;
    }
    std::string rest() {
        std::string text;
        while (more()) text += (text.empty() ? "" : " ") + word();
        return text;
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

std::vector<std::string> flagsOf(Player& player) {
    return player.room() ? player.room()->flagNames() : std::vector<std::string>();
}

// Climbs from the clip to its parents for as long as they are visible. Only a chain without a
// hidden link runs out at the top and leaves a null clip, so that is the sign that the clip shows.
bool shows(Clip clip) {
    if (!clip.bounds().overlaps(stageRect)) return false;
    while (clip.visible()) clip = clip.parent();
    return !clip;
}

// The verdict of a test together with the value that was found, which expect() puts into its
// message.
struct Finding {
    bool holds;
    Json actual;
};

Finding check(Player& player, Words& words) {
    const auto equal = [](const auto& actual, const auto& wanted) { return Finding{actual == wanted, actual}; };
    const auto among = [](const auto& list, const auto& wanted) {
        return Finding{std::ranges::count(list, wanted) > 0, list};
    };
    const auto existing = [&](const std::string& path) {
        const Clip clip = player.find(path);
        if (!clip) throw PlayError("there is no " + path);
        return clip;
    };

    const std::string what = words.word();
    // Turns round the verdict of the test that follows and keeps the value found. An error in that
    // test, such as a path that leads nowhere, still throws.
    if (what == "not") {
        const Finding finding = check(player, words);
        return {!finding.holds, finding.actual};
    }
    if (what == "screen") return equal(player.screen(), words.word());
    if (what == "scene") return equal(player.scene(), words.word());
    if (what == "scenes") return equal(static_cast<int>(player.scenesSeen()), words.whole());
    // The list must match in full and in order, while "holds" asks for one item anywhere in it.
    if (what == "held") return equal(player.held(), words.wholes());
    if (what == "holds") return among(player.held(), words.whole());
    if (what == "flag") return among(flagsOf(player), words.word());
    // Asking for the calls empties the list, so the next test sees only newer ones. Under "until"
    // this happens at each poll.
    if (what == "calls")
        return equal(std::exchange(player.device().calls, {}), [&] {
            std::vector<std::string> calls;
            while (words.more()) calls.push_back(words.word());
            return calls;
        }());
    if (what == "called") return among(std::exchange(player.device().calls, {}), words.rest());
    if (what == "visible") return equal(shows(player.find(words.word())), true);
    if (what == "live") return equal(player.live(player.find(words.word())), true);
    if (what != "frame" && what != "alpha" && what != "text") throw PlayError("nothing is known as " + what);

    // These tests need a clip that exists. If it does not, they throw at once, so "until" does not
    // wait for it to appear.
    const Clip clip = existing(words.word());
    if (what == "frame") return equal(clip.frame(), words.whole());
    return what == "alpha" ? equal(clip.alpha(), words.number()) : equal(clip.text(), words.rest());
}

// Tests once and then every 10 ms of game time until the test holds or the patience has run out.
// The limit is looked at after the test, so a patience of 0 means one test and no wait.
void expect(Player& player, Words& words, Millis patience) {
    // Taken from a copy of the words. check() uses words up, so each round needs a fresh set made
    // from this text.
    const std::string wanted = Words(words).rest();
    const Millis limit = player.stage().now() + patience;
    for (;; player.wait(10ms)) {
        Words again(wanted);
        const Finding finding = check(player, again);
        // Comes before the verdict, so a test with a word too many fails even if its first part
        // holds.
        if (again.more()) throw PlayError("too many words: " + again.rest());
        if (finding.holds) break;
        if (player.stage().now() >= limit) throw PlayError("expected " + wanted + ", found " + finding.actual.dump());
    }
    // The command's own words are still unread, and runCommand() would call them too many.
    words.rest();
}

void look(Player& player, Json& answer) {
    answer["screen"] = player.screen();
    answer["scene"] = player.scene();
    answer["held"] = player.held();
    answer["flags"] = flagsOf(player);
    // Empties the list as "expect calls" does, so calls reported here are not found by a later
    // test.
    answer["calls"] = std::exchange(player.device().calls, {});
    answer["clips"] = Json::array();
    for (const auto& [path, clip] : player.visibleClips()) {
        // Only the part of the clip that lies on the stage is reported.
        const Rect box = clip.bounds().intersection(stageRect);
        answer["clips"].push_back(
            {{"path", path},
             {"class", clip.className()},
             {"frame", clip.frame()},
             {"alpha", clip.alpha() == 1 ? Json(1) : Json(clip.alpha())},
             {"text", clip.text()},
             {"box", {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)}},
             {"live", player.live(clip)}});
    }
}

// Lists the live clips that offer a finger no square of 64 units, each with the side it does
// offer. touchSize() counts in steps of 4, so 60 is the largest side that can appear.
void listSmall(Player& player, Json& answer) {
    constexpr int leastSide = 64;
    answer["small"] = Json::object();
    for (const auto& [path, clip] : player.visibleClips()) {
        if (!player.live(clip)) continue;
        if (const int side = moves::touchSize(player, clip); side < leastSide) answer["small"][path] = side;
    }
}

void drag(Player& player, Words& words) {
    // The first point must be one where a press goes to the clip, or the drag would pick up
    // something else.
    std::vector<Point> points{words.atNumber() ? words.point() : moves::pointOn(player, words.word())};
    while (words.more()) {
        if (words.atNumber()) {
            points.push_back(words.point());
        } else if (const std::string path = words.word(); const Clip clip = player.find(path)) {
            // Later clips need only exist. The finger goes through the middle of their box, even
            // where another clip covers it.
            points.push_back(clip.bounds().centre());
        } else {
            throw PlayError("there is no " + path);
        }
    }
    moves::drag(player, points);
}

void touchAll(Player& player, Words& words) {
    while (words.more()) moves::touch(player, words.word());
}

using Command = void (*)(Player&, Words&, Json&);

// clang-format off
const std::map<std::string, Command> commands{
    {"tap", [](Player& p, Words& w, Json&) { w.atNumber() ? p.tap(w.point()) : moves::tap(p, w.word()); }},
    {"press", [](Player& p, Words& w, Json&) { p.press(w.point()); }},
    {"move", [](Player& p, Words& w, Json&) { p.move(w.point()); }},
    {"release", [](Player& p, Words& w, Json&) { p.release(w.point()); }},
    {"wait", [](Player& p, Words& w, Json&) { p.wait(Millis(w.whole())); }},
    {"key", [](Player& p, Words& w, Json&) {
        if (w.word() != "back") throw PlayError("the only key is back");
        p.send(StageEvent::backKey);
    }},
    {"activate", [](Player& p, Words&, Json&) { p.send(StageEvent::activate); }},
    {"deactivate", [](Player& p, Words&, Json&) { p.send(StageEvent::deactivate); }},
    {"shot", [](Player& p, Words& w, Json&) { p.shot(w.rest()); }},
    {"look", [](Player& p, Words&, Json& answer) { look(p, answer); }},
    {"small", [](Player& p, Words&, Json& answer) { listSmall(p, answer); }},

    {"expect", [](Player& p, Words& w, Json&) { expect(p, w, 0ms); }},
    {"until", [](Player& p, Words& w, Json&) { expect(p, w, 30s); }},
    {"repeat", [](Player& p, Words& w, Json&) {
        const int times = w.whole();
        // The remainder of the line is a command of its own and is looked up and checked afresh
        // each time. Its answers are dropped, and a failure ends the repeat.
        const std::string command = w.rest();
        for (int i = 0; i < times; ++i) runCommand(p, command);
    }},

    {"settle", [](Player& p, Words&, Json&) { moves::settle(p); }},
    {"touch", [](Player& p, Words& w, Json&) { touchAll(p, w); }},
    {"go", [](Player& p, Words& w, Json&) { moves::returnTo(p, w.word()); touchAll(p, w); }},
    {"select", [](Player& p, Words& w, Json&) { moves::select(p, w.whole()); }},
    {"use", [](Player& p, Words& w, Json&) { moves::select(p, w.whole()); moves::touch(p, w.word()); }},
    {"examine", [](Player& p, Words& w, Json&) { moves::closePanel(p); moves::select(p, w.whole()); }},
    {"close", [](Player& p, Words&, Json&) { moves::closePanel(p); }},
    {"dial", [](Player& p, Words& w, Json&) { const auto prefix = w.word(); moves::dial(p, prefix, w.wholes()); }},
    {"sort", [](Player& p, Words& w, Json&) { const auto prefix = w.word(); moves::sortTiles(p, prefix, w.whole()); }},
    {"drag", [](Player& p, Words& w, Json&) { drag(p, w); }},
};
// clang-format on

std::string oneLine(const Json& answer) {
    // An indent of -1 keeps the answer on one line, for readers who take a line as an answer.
    // Bytes that are not valid UTF-8 are replaced, since dump() would otherwise throw on them.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

bool isCommand(std::string_view line) {
    // A \r counts as blank, so an empty line with a Windows line end is skipped as well.
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first != line.npos && line[first] != '#';
}

std::vector<ScriptLine> readScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw PlayError("cannot read " + file.string());
    std::vector<ScriptLine> lines;
    int number = 0;
    // The number goes up before each read, so the first line is 1, and skipped lines count too.
    for (std::string text; ++number, std::getline(stream, text);) {
        if (!isCommand(text)) continue;
        // The lines of the other script take the place of this one and keep their own file and
        // number for messages. The path starts from the folder of the script that names it. All
        // files are read before the list is returned, so one that cannot be read is noticed before
        // any command runs.
        if (Words words(text); words.word() == "play") {
            std::ranges::move(readScript(file.parent_path() / words.word()), std::back_inserter(lines));
        } else {
            lines.push_back({text, file.string() + ":" + std::to_string(number)});
        }
    }
    return lines;
}

std::string runCommand(Player& player, const std::string& line) {
    Words words(line);
    const std::string name = words.word();
    if (!commands.contains(name)) throw PlayError("unknown command " + name);
    Json answer{{"ok", true}};
    commands.at(name)(player, words, answer);
    // Checked after the command has run, so its effects on the game remain even though it is
    // reported as failed.
    if (words.more()) throw PlayError("too many words: " + words.rest());
    return oneLine(answer);
}

// Has the same form as the answer to a command that worked, so a reader can look at "ok" first in
// either case.
std::string failureAnswer(const std::string& error) {
    return oneLine({{"ok", false}, {"error", error}});
}

}  // namespace mossgate
