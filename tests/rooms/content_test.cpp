// The code and the content of each room fit together, also in the corners that no walkthrough enters.

#include <gmock/gmock.h>

#include "rooms/core/room.h"
#include "tests/support/play.h"
#include "tools/playtest/moves.h"

namespace mossgate {
namespace {

void collectClasses(const Symbol& symbol, std::map<std::string, std::string>& sourceByClass) {
    for (const Symbol::Layer& layer : symbol.layers) {
        if (!layer.child) continue;
        if (!layer.child->className.empty()) sourceByClass.emplace(layer.child->className, layer.child->source);
        collectClasses(*layer.child, sourceByClass);
    }
}

class EachRoom : public testing::TestWithParam<int> {};

TEST_P(EachRoom, ImplementsEveryClassOfItsContentAndPlacesEveryOneThatItImplements) {
    Player player({.level = GetParam()});
    std::map<std::string, std::string> placed;
    collectClasses(*gameContent().library().find(numbered("level", GetParam())), placed);
    std::set<std::string> unplaced = dynamic_cast<Room&>(*player.room()).classNames();
    for (const auto& [name, source] : placed)
        EXPECT_EQ(unplaced.erase(name), 1) << source << ": nothing implements " << name;

    // Beside the first copy of the item-7 device, this one could give item 18 twice.
    unplaced.erase("Symbol2copy2_801");
    EXPECT_THAT(unplaced, testing::IsEmpty());
}

// A finger needs 64 x 64 units. Only on a main view may a far copy of something be smaller.
TEST_P(EachRoom, GivesEveryControlRoomForAFinger) {
    Player player({.level = GetParam()});
    std::set<std::string> checked;
    for (const ScriptLine& line : readScript(numbered(MOSSGATE_TESTS "/walkthroughs/room", GetParam()) + ".play")) {
        runCommand(player, line.text);
        if (!player.room() || !player.stage().settled()) continue;
        for (const auto& [path, clip] : player.visibleClips()) {
            const std::string control = std::string(player.scene()) + ": " + path;
            if (checked.contains(control) || !player.live(clip)) continue;
            checked.insert(control);
            const bool farCopy = player.scene() == "bg1" && path.starts_with("place") && path.find('.') != path.npos;
            EXPECT_GE(farCopy ? 64 : moves::touchSize(player, clip), 64) << control;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EachRoom, testing::Range(1, levelCount + 1));

}  // namespace
}  // namespace mossgate
