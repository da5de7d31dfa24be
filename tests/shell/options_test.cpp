/*
 * Tests the shell around the rooms: the level timer, the options panel and the music. The rooms
 * are the bare ones, where pressing `door` ends the level, so a script can pass through several
 * levels in a few steps. The timer cases each start from a new player, while the music steps run
 * in sequence on a single one.
 */
#include "bare_room.h"

namespace mossgate {
namespace {

TEST(LevelTimer, CountsOnlyWhileTheLevelIsPlayed) {
    // Each case starts with 3 s already counted. A result of 5 means that the final 2 s counted
    // and any pause did not; a result of 3 means that the timer stayed stopped for the whole 10 s
    // at the end.
    const struct {
        const char* what;
        const char* script;
        int seconds;
    } cases[] = {
        {"the options pause it", "touch options; wait 10000; tap optionsPanel.closeOp; wait 2000", 5},
        {"closing twice starts one timer", "touch options; repeat 2 tap optionsPanel.closeOp; wait 2000", 5},
        {"the background and the exit dialog do not pause it", "deactivate; key back; wait 2000", 5},
        {"another attempt counts on",
         "touch options optionsPanel.levelSelectBtn; wait 10000; touch coml.comlevel.levl3; wait 2000", 5},
        {"a replay of an ended level counts on", "touch door coml.comlevel.levl3; wait 2000", 5},
        {"Menu while the panel slides out",
         "touch options; tap optionsPanel.closeOp; wait 50; tap optionsPanel.menuBtn; wait 10000", 3},
        {"Level select while the panel slides out",
         "touch options; tap optionsPanel.closeOp; wait 50; tap optionsPanel.levelSelectBtn; wait 10000", 3},
        {"closing the panel after the level's end",
         "tap door; tap options; wait 500; tap optionsPanel.closeOp; wait 10000", 3},
    };
    for (const auto& [what, script, seconds] : cases) {
        SCOPED_TRACE(what);
        // No storage is passed, and the player is new for each case, so no seconds carry over.
        Player player(withBareRooms(3));
        player.wait(3s);
        play(player, script);
        EXPECT_EQ(progressOf(player).timeCount(3), seconds);
    }
}

TEST(Options, BlockTheRoomAndOpenTheLevelsOwnWalkthrough) {
    Player player(withBareRooms(2));
    play(player, "touch options; expect calls onShowInterstitialClick; expect not live door");
    // The links are indexed from 0, so level 2 has entry 1.
    play(player, "touch optionsPanel.walk_mc; expect called openLink " + buildSettings().walkthroughLinks[1]);
    play(player, "touch optionsPanel.closeOp; expect live door; expect not visible optionsPanel");
}

TEST(Music, OneCopyPlaysUnlessMutedOrInTheBackground) {
    // The order of the rows matters, since each continues from the state the last one left. The
    // mute set in the fourth row, for example, must survive reactivation, the menu and a new level
    // until the button is touched again. Doubled `activate` commands check that a second copy
    // never starts.
    const struct {
        const char* script;
        int copies;
    } steps[] = {
        {"activate; activate", 1},
        {"deactivate", 0},
        {"activate; activate", 1},
        {"touch options optionsPanel.sound; expect frame optionsPanel.sound 2", 0},
        {"deactivate; activate", 0},
        {"touch optionsPanel.menuBtn; expect screen playPage", 0},
        {"touch play_btn coml.comlevel.levl3 options; expect frame optionsPanel.sound 2", 0},
        {"touch optionsPanel.sound; expect frame optionsPanel.sound 1", 1},
        {"touch optionsPanel.menuBtn", 1},
        {"touch play_btn coml.comlevel.levl3 door coml.comlevel.levl4 door coml.comlevel.levl5 door", 1},
        {"expect screen scorepage; deactivate", 1},  // the summary page does not follow the application
        {"activate; touch rate_mc.later_btn Again_btn", 1},
        {"deactivate", 0},
    };
    Player player(withBareRooms(1));
    for (const auto& [script, copies] : steps) {
        play(player, script);
        // The script is printed on failure because the rows have no names.
        EXPECT_EQ(player.device().musicCopies, copies) << script;
    }
}

}  // namespace
}  // namespace mossgate
