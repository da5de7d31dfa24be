/*
 * Checks that playtest commands fail when they should and that `look` reports the state of the
 * game. It calls runCommand directly, since play() returns no output.
 */
#include <gmock/gmock.h>

#include "tests/support/play.h"

namespace mossgate {
namespace {

// A walkthrough proves nothing unless its commands can fail.
TEST(Playtest, RefusesWhatDoesNotHoldOrMakesNoSense) {
    // The back key leaves the exit dialog open on the first page, and the list relies on it:
    // play_btn is there but covered. Some commands are false, some name nothing that exists and
    // some are malformed, such as a true condition with a word too many. The shot fails because
    // /dev/null is not a folder.
    Player player({});
    play(player, "until screen playPage; key back");
    for (const char* command :
         {"tap play_btn" /* under the dialog */, "tap nothing", "expect screen levelpage", "expect not screen playPage",
          "until scene bg1", "expect live play_btn", "expect holds 1", "expect screen playPage please",
          "expect frame nothing 1", "select 1", "wait -1", "wait 1e30", "tap 1", "press nan 1", "key home", "dance",
          "shot /dev/null/a.png"}) {
        EXPECT_THROW(runCommand(player, command), std::runtime_error) << command;
    }
}

TEST(Playtest, LookListsWhatShowsAndReportsEachCallOnce) {
    Player player({});
    play(player, "until screen playPage");
    const std::string first = runCommand(player, "look");
    EXPECT_THAT(first,
                testing::StartsWith(R"({"ok":true,"screen":"playPage","scene":"","held":[],"flags":[],"calls":[")"));
    EXPECT_THAT(first,
                testing::ContainsRegex(
                    R"("path":"play_btn","class":"","frame":1,"alpha":1,"text":"","box":\[[0-9,]+\],"live":true)"));
    EXPECT_THAT(first, testing::Not(testing::HasSubstr("yes_btn")));
    // The first look had calls to report and this one has none, so looking empties the list.
    // RoomTest::playUpTo relies on that.
    EXPECT_THAT(runCommand(player, "look"), testing::HasSubstr(R"("calls":[])"));
}

}  // namespace
}  // namespace mossgate
