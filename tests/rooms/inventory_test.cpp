/*
 * Drives one Inventory on the bare clips of level4, by direct calls and by presses on the two
 * arrows. The tests read back the held list, the icons in sight and the arrows' alphas. Together
 * they pin pages of five slots, gaps that close when an item goes, and a view that stays on its
 * page.
 */
#include "rooms/core/inventory.h"

#include <gmock/gmock.h>

#include "tests/support/play.h"

namespace mossgate {
namespace {

using testing::ElementsAre;

// An inventory on the tea room's clips, with none of the room's code.
struct InventoryTest : testing::Test {
    void fill(int count) {
        for (int item = 1; item <= count; ++item) inventory.add(item);
    }
    void press(const char* arrow) { stage.press(room[arrow].bounds().centre()); }

    // The items whose icons are in sight, from the top.
    std::vector<int> shown() const {
        // Sorted by height, the map yields the icons from the top down. Of two icons at the same
        // height it keeps the later one.
        std::map<double, int> byHeight;
        for (int item = 1; item <= 32; ++item) {
            const Clip icon = inventory.icon(item);
            if (icon.visible() && icon.bounds().overlaps(stageRect)) byHeight[icon.position().y] = item;
        }
        std::vector<int> items;
        for (const auto& [y, item] : byHeight) items.push_back(item);
        return items;
    }
    std::pair<double, double> arrows() const { return {room["prev_inv"].alpha(), room["next_inv"].alpha()}; }

    // The order of these members matters: the root comes from the stage, and the inventory is
    // built on the root.
    Stage stage{gameContent().library(), "level4", [](const std::string& fault) { ADD_FAILURE() << fault; }};
    Clip room = stage.root();
    Inventory inventory{
        room, {.container = "storagedevice", .icon = "stobj", .items = 32, .nextCover = "nhit", .prevCover = "phit"}};
};

TEST_F(InventoryTest, ClosesUpAndIgnoresWhatItDoesNotHold) {
    fill(7);
    // The duplicate, the second removal and the removal of an item never held change nothing. Six
    // items stay, and 7 waits on the second page.
    inventory.add(2);
    inventory.remove(3);
    inventory.remove(3);
    inventory.remove(20);
    inventory.showIcon(3);
    EXPECT_THAT(inventory.held(), ElementsAre(1, 2, 4, 5, 6, 7));
    EXPECT_THAT(shown(), ElementsAre(1, 2, 4, 5, 6));

    inventory.showIcon(20);  // neither of these may spoil an item that is still to be found
    inventory.remove(1);
    inventory.remove(2);
    inventory.add(20);
    EXPECT_THAT(shown(), ElementsAre(4, 5, 6, 7, 20));
}

TEST_F(InventoryTest, ArrowsFollowThePagesUpToTheLast) {
    fill(4);
    press("next_inv");
    EXPECT_EQ(arrows(), std::pair(0.58, 0.58));
    fill(5);
    EXPECT_EQ(arrows(), std::pair(0.58, 0.5));
    fill(32);
    EXPECT_EQ(inventory.held().size(), 30);

    for (int presses = 0; presses < 5; ++presses) press("next_inv");
    EXPECT_THAT(shown(), ElementsAre(16, 17, 18, 19, 20));
    EXPECT_EQ(arrows(), std::pair(1.0, 0.58));
    for (int presses = 0; presses < 5; ++presses) press("prev_inv");
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(arrows(), std::pair(0.5, 1.0));
}

TEST_F(InventoryTest, AnEmptiedPageStaysShown) {
    fill(6);
    press("next_inv");
    // Items 3 to 6 close up on the first page and 9 takes its fifth slot, so 10 is the first to
    // land on the page in view.
    inventory.remove(1);
    inventory.remove(2);
    inventory.add(9);  // to the first page, out of sight
    EXPECT_THAT(shown(), ElementsAre());
    inventory.add(10);
    EXPECT_THAT(shown(), ElementsAre(10));
    EXPECT_EQ(arrows(), std::pair(1.0, 0.5));
}

}  // namespace
}  // namespace mossgate
