/*
 * Plays the game from a script or, if none is named, from commands on the standard input, and
 * prints one line of JSON for each command. The arguments fill one structure, from which play()
 * builds a Player; each command then runs, the album looks at the view it left, and the answer
 * goes out. A script ends at its first failed command, while the standard input is read to its
 * end. The exit code is 1 after a failed command and 2 when an exception gets as far as main().
 */
#include <iomanip>
#include <iostream>
#include <sstream>

#include "platform/desktop/file_storage.h"
#include "tools/playtest/script.h"

namespace mossgate {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: playtest [--level N] [--seed N] [--save-dir DIR] [--album DIR] [--record FILE] [SCRIPT]";

struct Arguments {
    Player::Options player;
    // With --save-dir, player.storage points into this optional, so the structure must outlive the
    // Player and must not be copied or moved in between.
    std::optional<FileStorage> storage;
    fs::path album;
    fs::path record;
    fs::path script;
};

// Reading into 64 bits lets a negative or too large number fail the range check instead of
// wrapping round. The test for the end refuses leftovers: "12x" stops at the x and throws.
std::uint32_t numberWithin(const std::string& text, std::uint32_t least, std::uint32_t most) {
    std::istringstream stream(text);
    std::int64_t number = 0;
    if (!(stream >> number) || !stream.eof() || number < least || number > most) throw std::invalid_argument(usage);
    return static_cast<std::uint32_t>(number);
}

void parse(std::span<char*> words, Arguments& arguments) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        // An option that stands last has no value, so it falls through to the usage error.
        const bool valued = i + 1 < words.size();
        if (word == "--level" && valued) {
            arguments.player.level = static_cast<int>(numberWithin(words[++i], 1, levelCount));
        } else if (word == "--seed" && valued) {
            arguments.player.seed = numberWithin(words[++i], 0, UINT32_MAX);
        } else if (word == "--save-dir" && valued) {
            arguments.player.storage = &arguments.storage.emplace(words[++i]);
        } else if (word == "--album" && valued) {
            fs::create_directories(arguments.album = words[++i]);
        } else if (word == "--record" && valued) {
            arguments.record = words[++i];
        } else if (!word.starts_with('-') && arguments.script.empty()) {
            arguments.script = word;
        } else {
            throw std::invalid_argument(usage);
        }
    }
}

// Keeps a shot of each view not seen before. What the inventory holds does not make a view new.
class Album {
public:
    explicit Album(fs::path folder) : folder_(std::move(folder)) {}

    void consider(Player& player) {
        if (folder_.empty()) return;
        constexpr double inventoryLeft = 1160;
        // This is a copy for comparison only. shot() draws the stage afresh, so the picture still
        // shows the inventory.
        DisplayList view = player.stage().draw();
        std::erase_if(view, [&](const auto& item) {
            const auto* sprite = std::get_if<Sprite>(&item);
            return sprite && sprite->matrix.tx >= inventoryLeft;
        });
        if (std::ranges::count(seen_, view) > 0) return;
        // Stored before the name is made, so the first picture gets 001.
        seen_.push_back(std::move(view));
        std::ostringstream name;
        name << std::setfill('0') << std::setw(3) << seen_.size() << '-'
             << (player.room() ? player.scene() : player.screen());
        player.shot(folder_ / (name.str() + ".png"));
    }

private:
    fs::path folder_;
    std::vector<DisplayList> seen_;
};

int play(const Arguments& arguments) {
    Player player(arguments.player);
    player.game().checkNewRooms();
    Album album(arguments.album);
    std::ofstream record;
    if (!arguments.record.empty()) {
        // Set before the opening, so that a record that cannot be opened throws at once.
        record.exceptions(std::ios::failbit);
        record.open(arguments.record);
        player.onInput = [&](const std::string& line) { record << line << std::endl; };
    }

    const auto run = [&](const ScriptLine& line) {
        try {
            const std::string answer = runCommand(player, line.text);
            album.consider(player);
            std::cout << answer << std::endl;
            return true;
        } catch (const std::runtime_error& error) {
            std::cout << failureAnswer(error.what()) << std::endl;
            std::cerr << line.place << ": " << error.what() << '\n';
            return false;
        }
    };
    // all_of stops at the first line for which run gives false.
    if (!arguments.script.empty()) return std::ranges::all_of(readScript(arguments.script), run) ? 0 : 1;

    // Whoever writes to the standard input reads the answers, and may go on after a failure.
    bool sound = true;
    int number = 0;
    for (std::string text; ++number, std::getline(std::cin, text);) {
        // Unlike &&, this still runs the command after an earlier one has failed.
        if (isCommand(text)) sound &= run({text, numbered("line ", number)});
    }
    return sound ? 0 : 1;
}

}  // namespace
}  // namespace mossgate

int main(int argc, char** argv) try {
    mossgate::Arguments arguments;
    mossgate::parse(std::span(argv, argc).subspan(1), arguments);
    return mossgate::play(arguments);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 2;
}
