// Whatever has become of the store or of the content, the game refuses it in good order or plays on.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/support/play.h"
#include "tests/support/scratch.h"

namespace mossgate {
namespace {

// MOSSGATE_DAMAGE_ROUNDS=10000 makes a long run of each.
int rounds() {
    const char* setting = std::getenv("MOSSGATE_DAMAGE_ROUNDS");
    return setting ? std::atoi(setting) : 60;
}

// Most harm keeps the text valid JSON, so that it gets past the parser to the code behind it.
std::string damaged(std::string text, std::mt19937& random) {
    static const std::vector<std::string> values{"0",    "-1",     "2",          "7",          "0.5",   "1e-320",
                                                 "9999", "999999", "2147483647", "4294967296", "1e308", "null",
                                                 "\"\"", "[]",     "{}",         "true"};
    const auto replaceNext = [&](std::size_t from, const char* characters, const std::string& by) {
        const std::size_t start = text.find_first_of(characters, text.find_first_of(":,[", from));
        if (start != text.npos) text.replace(start, text.find_first_not_of(characters, start) - start, by);
    };
    for (auto wounds = 1 + random() % 4; wounds > 0 && !text.empty(); --wounds) {
        const std::size_t at = random() % text.size();
        // clang-format off
        switch (random() % 16) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(random()); break;
            case 2: text.erase(at, random() % 200); break;
            case 3: case 4: case 5: replaceNext(at, "abcdefghijklmnopqrstuvwxyz_", "x"); break;
            default: replaceNext(at, "-.0123456789", values[random() % values.size()]);
        }
        // clang-format on
    }
    return text;
}

// Taps on the stage itself, since the player would stop at the first fault that the damage causes.
void tapAbout(Stage& stage, std::mt19937& random) {
    for (int taps = 0; taps < 100; ++taps) {
        const Point at{uniformShare(random) * stageRect.width, uniformShare(random) * stageRect.height};
        stage.press(at);
        stage.release(at);
        stage.advanceTo(stage.now() + 200ms);
        stage.draw();
    }
}

TEST(Damage, NoStoreKeepsTheGameFromStarting) {
    std::mt19937 random(1);
    for (int round = 0; round < rounds(); ++round) {
        MemoryStorage storage;
        storage.texts["Mossgate"] = damaged(
            R"({"selectCnt":4,"gameScore1":50000,"timeCount1":100,"gameScore3":8333,"timeCount3":600,"timeCount5":9})",
            random);
        storage.texts["MossgateRating"] = damaged(R"({"ratedVersion":1,"declined":1})", random);
        Player player({.level = 1 + round % levelCount, .storage = &storage});
        play(player, "wait 2000; expect screen addlevel");
        // The calls of a level's end, which read the store again, and the page that adds it all up.
        player.game().root().scoreFunc(1 + round % levelCount);
        player.game().root().incFunc();
        player.game().root().goToScreen("scorepage");
        play(player, "settle");
        ASSERT_EQ(player.find("totalscore_mc").text().find_first_not_of("0123456789"), std::string::npos);
    }
}

// The real content in a scratch folder, as links to it, but for the files that a round writes.
class ContentCopy {
public:
    ContentCopy() {
        for (const auto& [name, sum] : sums_) std::filesystem::create_symlink(real_ / name, scratch_ / name);
        std::filesystem::create_symlink(real_ / checksumsFile, scratch_ / checksumsFile);
    }

    const std::filesystem::path& folder() const { return scratch_.folder(); }
    std::string original(const std::string& name) const { return Scratch::readFile(real_ / name); }

    void write(const std::string& name, const std::string& bytes) {
        std::filesystem::remove(scratch_ / name);
        scratch_.write(name, bytes);
    }
    // As a faulty bake might: what the list says fits the file.
    void writeListed(const std::string& name, const std::string& bytes) {
        write(name, bytes);
        FileSums sums = sums_;
        sums[name] = fileSumOf(bytes);
        write(checksumsFile, textOf(sums));
    }
    void restore(const std::string& name) {
        std::filesystem::remove(scratch_ / name);
        std::filesystem::create_symlink(real_ / name, scratch_ / name);
    }

private:
    std::filesystem::path real_ = findContentFolder();
    FileSums sums_ = sumsOf(Scratch::readFile(real_ / checksumsFile));
    Scratch scratch_;
};

TEST(Damage, NoManifestThatFitsItsChecksumCrashesTheGame) {
    ContentCopy copy;
    std::mt19937 random(1);
    int played = 0;
    for (int round = 0; round < rounds(); ++round) {
        const int level = 1 + round % levelCount;
        const std::vector<std::string> bundles{"shell", numbered("room", level)};
        const std::string harmed = bundles[round % 3 == 0 ? 0 : 1] + ".json";
        copy.writeListed(harmed, damaged(copy.original(harmed), random));
        try {
            const ContentFiles content(copy.folder(), bundles);
            MemoryStorage storage;
            HeadlessDevice device(round);
            Game game(content.library(), {storage, device, device});
            game.checkNewRooms();
            game.root().startAtLevel(level);
            tapAbout(game.stage(), random);
            OffscreenCanvas(content).draw(game.stage().draw(), game.stage().screen());
            ++played;
        } catch (const ContentError&) {
            // Refused in good order.
        }
        copy.restore(harmed);
        copy.restore(checksumsFile);
    }
    // Both ways were really taken.
    EXPECT_GT(played, 0);
    EXPECT_LT(played, rounds());
    std::printf("%d of %d damaged manifests with fitting checksums were played, and the others refused\n", played,
                rounds());
}

// The level select baked onto every screen of the root, so that its buttons stay live over a room: a level chosen
// there makes a new room while the old one's clip is still in the container and pressed.
TEST(Damage, TheLevelSelectLeftOnTheRoomScreenIsRefusedOrPlayed) {
    ContentCopy copy;
    const std::string original = copy.original("shell.json");
    // The level select's own clip: the only one with its window, shown on its own frame of the root.
    const std::string window = R"(","window":[44,0,1192,810]})";
    const std::string frames = R"(,"frames":[[4,4]])";
    const std::size_t end = original.find(window + frames);
    ASSERT_NE(end, std::string::npos);
    const std::size_t start = original.rfind('"', end - 1) + 1;
    const std::string source = original.substr(start, end - start);  // its SVG file and line
    const auto changed = [&](const std::string& by) {
        return std::string(original).replace(end + window.size(), frames.size(), by);
    };

    // A field of another name is none the code reads.
    copy.writeListed("shell.json", changed(R"(,"x":[[4,4]])"));
    try {
        const ContentFiles content(copy.folder(), {"shell", "room1"});
        ADD_FAILURE() << "a renamed field was loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.what(), (copy.folder() / "shell.json").string() + ": " + source +
                                    ": the clip coml has a field x, which the game does not read");
    }

    // Without the field the clip stands on every frame, and a room made over another takes its place.
    copy.writeListed("shell.json", changed(""));
    const ContentFiles content(copy.folder(), bundleNames());
    MemoryStorage storage;
    HeadlessDevice device(1);
    Game game(content.library(), {storage, device, device});
    game.root().startAtLevel(1);
    game.stage().advanceTo(100ms);
    for (const Point at :
         {Point{1056, 541}, Point{245, 460}, Point{1028, 363}, Point{904, 443}, Point{245, 460}, Point{1028, 363}}) {
        game.stage().press(at);
        game.stage().release(at);
        game.stage().advanceTo(game.stage().now() + 200ms);
    }
    EXPECT_EQ(game.stage().root().label(), "addlevel");
    EXPECT_EQ(game.root().bgClip()->clip().className(), "level3");
    std::vector<std::string_view> rooms;
    for (const Clip& room : game.stage().root()["cont_mc"].children()) rooms.push_back(room.className());
    EXPECT_THAT(rooms, testing::ElementsAre("level3"));
}

// A name that the code looks up, under another: refused as the game is put together, and not on a screen that never
// comes or in a room that cannot be played.
TEST(Damage, ANameThatTheCodeLooksUpIsRefusedAtTheStart) {
    struct Case {
        std::string file, name, refusal;
    };
    const std::vector<Case> cases{
        {"shell.json", R"("addlevel":)",
         R"(content/shell/[a-z-]+\.svg:[0-9]+: Mainclass has no frame labelled addlevel)"},
        {"room3.json", R"("name":"hitstobj1")",
         R"(content/room3/[a-z-]+\.svg:[0-9]+: place1 has no child hitstobj1 .*)"},
    };
    ContentCopy copy;
    for (const Case& test : cases) {
        std::string text = copy.original(test.file);
        const std::size_t at = text.find(test.name);
        ASSERT_NE(at, std::string::npos) << test.name;
        copy.writeListed(test.file, text.replace(at, test.name.size(),
                                                 test.name.starts_with(R"("name")") ? R"("name":"x")" : R"("x":)"));
        const ContentFiles content(copy.folder(), {"shell", "room3"});
        MemoryStorage storage;
        HeadlessDevice device(1);
        try {
            Game game(content.library(), {storage, device, device});
            game.checkNewRooms();
            ADD_FAILURE() << test.name << ": the game started";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::MatchesRegex(test.refusal));
        }
        copy.restore(test.file);
        copy.restore(checksumsFile);
    }
}

// Harm of any kind, to any byte: as a disk, a copy or a download might do it.
std::string harmed(const std::string& bytes, std::mt19937& random) {
    std::string result = bytes;
    while (result == bytes) {
        const std::size_t at = random() % bytes.size();
        // clang-format off
        switch (random() % 6) {
            case 0: result[at] = static_cast<char>(result[at] ^ (1 << random() % 8)); break;
            case 1: result[at] = static_cast<char>(result[at] ^ (1 + random() % 255)); break;
            case 2: result.resize(at); break;
            case 3: result += static_cast<char>(random()); break;
            case 4: for (std::size_t i = at; i < std::min(at + 1 + random() % 64, result.size()); ++i) result[i] = 0; break;
            default: result = damaged(result, random);
        }
        // clang-format on
    }
    return result;
}

TEST(Damage, NoDamagedContentFileStarts) {
    ContentCopy copy;
    std::mt19937 random(2);
    std::map<std::string, int> harmedFiles;
    int started = 0;
    for (int round = 0; round < rounds(); ++round) {
        const std::vector<std::string> bundles{"shell", numbered("room", 1 + round % levelCount)};
        const std::string name =
            std::vector{bundles[0] + ".json", bundles[0] + ".pack",       bundles[1] + ".json",
                        bundles[1] + ".pack", std::string("bgSound.ogg"), std::string(checksumsFile)}[random() % 6];
        copy.write(name, harmed(copy.original(name), random));
        ++harmedFiles[name];
        try {
            const ContentFiles content(copy.folder(), bundles);
            openContent(copy.folder() / "bgSound.ogg");
            ++started;
            ADD_FAILURE() << name << " started";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(copy.folder().string() + "/")) << name;
        }
        copy.restore(name);
    }
    EXPECT_EQ(started, 0);
    std::printf("%d of %d damaged content files started:", started, rounds());
    for (const auto& [name, count] : harmedFiles) std::printf(" %s %d,", name.c_str(), count);
    std::printf("\n");
}

TEST(Damage, ContentThatIsNotAFileIsRefusedAtOnce) {
    ContentCopy copy;
    const auto refusal = [&] {
        try {
            const ContentFiles content(copy.folder(), {"shell", "room2"});
            openContent(copy.folder() / "bgSound.ogg");
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string("started");
    };
    for (const std::string name : {"room2.json", "shell.pack", "bgSound.ogg", checksumsFile}) {
        std::filesystem::remove(copy.folder() / name);
        ASSERT_EQ(mkfifo((copy.folder() / name).c_str(), 0644), 0);
        EXPECT_EQ(refusal(), (copy.folder() / name).string() + " is not a regular file");
        std::filesystem::remove(copy.folder() / name);
        std::filesystem::create_directory(copy.folder() / name);
        EXPECT_EQ(refusal(), (copy.folder() / name).string() + " is not a regular file");
        std::filesystem::remove(copy.folder() / name);
        EXPECT_EQ(refusal(), (copy.folder() / name).string() + " is missing");
        copy.restore(name);
    }
    EXPECT_EQ(refusal(), "started");
}

}  // namespace
}  // namespace mossgate
