// Whatever has become of the store or of a manifest, the game refuses it in good order or plays on.

#include "tests/support/play.h"
#include "tests/support/scratch.h"

namespace mossgate {
namespace {

// MOSSGATE_DAMAGE_ROUNDS=10000 makes a long run of it.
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

TEST(Damage, NoManifestCrashesTheGame) {
    const Scratch scratch;
    std::map<std::string, std::string> manifests;
    for (const std::string& name : bundleNames()) {
        std::filesystem::copy(findContentFolder() / (name + ".json"), scratch.folder());
        std::filesystem::create_symlink(findContentFolder() / (name + ".pack"), scratch / (name + ".pack"));
        manifests[name] = scratch.read(name + ".json");
    }
    std::mt19937 random(1);
    int played = 0;
    for (int round = 0; round < rounds(); ++round) {
        const int level = 1 + round % levelCount;
        const std::vector<std::string> bundles{"shell", numbered("room", level)};
        const std::string harmed = bundles[round % 3 == 0 ? 0 : 1];
        scratch.write(harmed + ".json", damaged(manifests[harmed], random));
        try {
            const ContentFiles content(scratch.folder(), bundles);
            MemoryStorage storage;
            HeadlessDevice device(round);
            Game game(content.library(), {storage, device, device});
            game.root().startAtLevel(level);
            tapAbout(game.stage(), random);
            OffscreenCanvas(content).draw(game.stage().draw(), game.stage().screen());
            ++played;
        } catch (const ContentError&) {
            // Refused in good order.
        }
        scratch.write(harmed + ".json", manifests[harmed]);
    }
    // Both ways were really taken.
    EXPECT_GT(played, 0);
    EXPECT_LT(played, rounds());
    std::printf("%d of %d damaged manifests were played, and the others refused\n", played, rounds());
}

}  // namespace
}  // namespace mossgate
