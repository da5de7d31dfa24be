/*
 * Plays the screens around the rooms, from the preloader to the summary page, and checks their
 * timing, what can be pressed and what is saved. Most steps are script commands, but a test reads
 * the stage or presses a bare point where a command would not do. Tests that concern saving hand
 * one MemoryStorage to players in turn, so that progress can reach the later one through the store
 * alone.
 */
#include "bare_room.h"

namespace mossgate {
namespace {

// At 30 frames a second, 100 frames take 3333.3 ms, and the second after them makes 4333.3 ms. So
// 4333 ms is just too early and 4334 ms is enough.
TEST(Preloader, LeavesASecondAfterItsHundredthFrame) {
    Player player(withBareRooms(0));
    player.wait(4333ms);
    EXPECT_EQ(player.stage().root().frame(), 1);
    player.wait(1ms);
    EXPECT_EQ(player.stage().root().frame(), 2);
    play(player, "wait 34; expect screen playPage; wait 5000; expect screen playPage");
}

// With 600 of 1000 bytes the count stops at 60, however long the wait. The 40 frames left take
// 1333.3 ms, and with the second that makes 2333.3 ms. Had the count run on during the minute, the
// page would change sooner.
TEST(Preloader, CountsNoFurtherThanTheLoadingHasCome) {
    Player player(withBareRooms(0));
    player.device().loading = {.loadedBytes = 600, .totalBytes = 1000};
    player.wait(60s);
    player.device().loading.loadedBytes = 1000;
    player.wait(2333ms);  // just short of 40 frames and a second
    EXPECT_EQ(player.stage().root().frame(), 1);
    play(player, "wait 40; expect screen playPage");
}

TEST(Preloader, WaitsForTheLastByte) {
    Player player(withBareRooms(0));
    // One byte short is 99.99999 percent, which must not be rounded up to a hundred.
    player.device().loading = {.loadedBytes = 18'299'999, .totalBytes = 18'300'000};
    player.wait(60s);
    EXPECT_EQ(player.stage().root().frame(), 1);
    player.device().loading.loadedBytes = 18'300'000;
    play(player, "wait 1100; expect screen playPage");
}

// Two seconds are 60 frames, which take the picture from frame 1 to 61. In the slow case 3.0 of
// 18.36 million bytes are 16.3 percent and hold it at frame 17.
TEST(Preloader, ItsPictureRunsNoFurtherThanTheBytesAndThenSaysHowFarTheyHaveCome) {
    Player player(withBareRooms(0));
    // Complete from the start, as on a desktop: the picture runs on at the frame rate and says nothing.
    play(player, "wait 2000; expect frame PreloaderClass 61; expect not visible PreloaderClass.loaded_txt");

    Player slow(withBareRooms(0));
    slow.device().loading = {.loadedBytes = 3'000'000, .totalBytes = 18'360'000};
    play(slow, R"(
        wait 10000; expect frame PreloaderClass 17
        expect visible PreloaderClass.loaded_txt; expect text PreloaderClass.loaded_txt 3.0 MB OF 18.4 MB)");
    // The total of 18.36 is shown as 18.4, but the loaded amount is cut to 18.3, so the text does
    // not claim the whole a byte early. The picture likewise waits at 99.
    slow.device().loading.loadedBytes = 18'359'999;
    play(slow, R"(
        wait 3000; expect frame PreloaderClass 99; expect text PreloaderClass.loaded_txt 18.3 MB OF 18.4 MB
        wait 60000; expect frame PreloaderClass 99)");
    slow.device().loading.loadedBytes = 18'360'000;
    play(slow, R"(
        wait 34; expect frame PreloaderClass 100; expect text PreloaderClass.loaded_txt 18.4 MB OF 18.4 MB
        until screen playPage)");
}

TEST(Root, IsStretchedToTheScreenOnTheFirstResizeOnly) {
    MemoryStorage storage;
    HeadlessDevice device(1);
    device.screen = {2560, 405};
    Game game(shellWithFixture("bare-rooms").library(), {storage, device, device});
    device.screen = {640, 810};
    game.stage().resize(device.screen);
    // The expected scale means a stage of 1280 by 810: 2560 / 1280 is 2 and 405 / 810 is 0.5. Had
    // the second size counted, it would be 0.5 and 1.
    EXPECT_EQ(game.stage().root().scale(), (Point{2, 0.5}));
}

TEST(Root, NamesTheNewRoomBeforeItsFirstScriptRuns) {
    Mainclass* root = nullptr;
    std::vector<bool> named;
    Player::Options options = withBareRooms(3);
    // The factory runs when the player enters level 4, by which time `root` has been set below. It
    // still finds no background clip, yet the clip's first frame script must find the new one. The
    // script holds its own copy of `clip`, because it runs after the factory has returned.
    options.rooms["level4"] = [&](RoomHost& host, Clip clip) {
        EXPECT_EQ(root->bgClip(), nullptr);
        clip.onFrame(1, [&, clip] { named.push_back(root->bgClip() && root->bgClip()->clip() == clip); });
        return std::make_unique<BareRoom>(host, clip, 4);
    };
    Player player(options);
    root = &player.game().root();
    play(player, "touch door coml.comlevel.levl4");
    EXPECT_THAT(named, testing::ElementsAre(true));
}

// The door starts the end of level 1, and the player leaves for level 3 before it is through. Ten
// seconds later the old ending must not have changed the screen.
TEST(Root, ALevelsEndCannotPullThePlayerOutOfALaterRoom) {
    Player player(withBareRooms(1));
    play(player, R"(
        tap door; tap options; wait 500; expect not visible options
        tap optionsPanel.levelSelectBtn; tap coml.comlevel.levl3
        wait 10000; expect screen addlevel; expect live options)");
}

TEST(Root, ALevelThatEndsUnderTheOptionsPanelLeavesNothingBlocked) {
    Player player(withBareRooms(1));
    play(player, "tap door; touch options; expect screen levelpage; expect live coml.comlevel.levl3");
}

TEST(LevelSelect, NothingBehindTheCurtainsTakesAPress) {
    MemoryStorage storage;
    storage.texts["Mossgate"] = R"({"selectCnt": 5})";
    Player player(withBareRooms(0, &storage));
    play(player, "settle; tap play_btn; settle");
    // Each page in turn, from the last: beside the arrows, down both curtains.
    for (int page = 3; page >= 1; --page) {
        SCOPED_TRACE(page);
        for (const double y : {150.0, 200.0, 260.0, 480.0, 560.0}) {
            for (const double x : {60.0, 110.0, 1170.0, 1220.0}) {
                player.tap({x, y});
                // Stops at the first failure, because the later points would be pressed on another
                // screen.
                ASSERT_EQ(player.screen(), "levelpage") << x << ", " << y;
            }
        }
        if (page > 1) play(player, "touch nextlevel");
    }
}

// The three levels last 3600, 100 and 25 seconds, together 3725 or 62:05. The score fits 5000000
// divided by each level's seconds and cut to a whole number: 1388 + 50000 + 200000 = 251388.
TEST(Saving, ProgressSurvivesARestart) {
    MemoryStorage storage;
    {
        Player player(withBareRooms(3, &storage));
        play(player, "wait 3600000; touch door coml.comlevel.levl4; wait 100000; touch door");
    }
    Player player(withBareRooms(0, &storage));
    // A copy of the store as the second player found it, to compare with after level 5.
    const auto before = storage.texts;
    play(player, R"(
        settle; tap play_btn; expect live nextlevel; expect not visible prevlevel
        touch coml.comlevel.levl5; wait 25000; touch door
        expect screen scorepage; expect text totaltime_mc 62:05; expect text totalscore_mc 251388)");
    EXPECT_EQ(storage.texts, before) << "level 5's end saves nothing";
}

TEST(Saving, TheGamePlaysOnWhateverTheStore) {
    for (const bool writable : {true, false}) {
        for (const char* text : {"", "\xff\xfe garbage", "[3, 4]", "{\"selectCnt\": 5", "{}"}) {
            SCOPED_TRACE(text);
            MemoryStorage storage;
            storage.texts = {{"Mossgate", text}, {"MossgateRating", text}};
            storage.writable = writable;
            Player player(withBareRooms(0, &storage));
            play(player, R"(
                settle; tap play_btn; expect not live coml.comlevel.levl4
                touch coml.comlevel.levl3; wait 5000; touch door; expect live coml.comlevel.levl4)");
            // A fresh Progress sees just what reached the store. When writing fails it still says
            // 3, although level 4 was open to the running player, who keeps progress in memory.
            EXPECT_EQ(Progress(storage).selectCnt(), writable ? 4 : 3);
        }
    }
}

TEST(Summary, PadsTheTimeAndDoesNotCapItsMinutes) {
    for (const auto& [seconds, shown] : {std::pair{0s, "00:00"}, {59s, "00:59"}, {6000s, "100:00"}}) {
        Player player(withBareRooms(5));
        player.wait(seconds);
        play(player, "touch door");
        EXPECT_EQ(player.find("totaltime_mc").text(), shown);
    }
}

// Level 5 starts from its stored 100 seconds, so 100 more show as 03:20, and the score falls from
// 50000 to 25000. Again_btn then puts the stored pair back in place of this run's results.
TEST(Summary, OffersMoreGamesAndAgainTakesBackTheStoredResults) {
    MemoryStorage storage;
    storage.texts["Mossgate"] = R"({"gameScore5": 50000, "timeCount5": 100})";
    Player player(withBareRooms(5, &storage));
    play(player, R"(
        wait 100000; touch door; expect text totaltime_mc 03:20; expect text totalscore_mc 25000
        touch rate_mc.later_btn more_btn gamesPanel_mc.close_mc
        expect called showRatePrompt; tap Again_btn; expect screen playPage; expect calls stopAll playMusic)");
    EXPECT_EQ(progressOf(player).timeCount(5), 100);
    EXPECT_EQ(progressOf(player).gameScore(5), 50000);
}

TEST(ExitDialog, AFadingDialogIsDeafAndReopeningCancelsTheFade) {
    Player player(withBareRooms(1));
    play(player, "key back");
    // Taken while the dialog is open, so that the same point can be pressed during the fade, when
    // a tap by name would be refused.
    const Point yes = player.find("gamesClose_mc.yes_btn").bounds().centre();
    play(player, "tap gamesClose_mc.no_btn; wait 300");
    player.tap(yes);
    EXPECT_FALSE(player.device().exited);

    // The wait gives the first fade time to finish, had reopening not cancelled it.
    play(player, "key back; wait 2000; expect visible gamesClose_mc; expect alpha gamesClose_mc 1");
    player.tap(yes);
    EXPECT_TRUE(player.device().exited);
}

// Three links can be reached at first and each step brings one more, so 17 links need 14 steps.
TEST(MoreGames, ScrollsFourteenStepsEachWayPastAllSeventeenLinks) {
    Player player(withBareRooms(0));
    play(player, "settle; touch more_btn; expect not visible gamesPanel_mc.down_mc");
    const auto expectLink = [&](int link) {
        player.device().calls.clear();
        play(player, numbered("tap gamesPanel_mc.clip_mc.link", link));
        EXPECT_THAT(player.device().calls, testing::ElementsAre("openLink " + buildSettings().storeLinks[link - 1]));
    };
    for (int link = 1; link <= 3; ++link) expectLink(link);
    for (int link = 4; link <= 17; ++link) {
        play(player, "touch gamesPanel_mc.up_mc");
        expectLink(link);
    }
    play(player, R"(
        expect not visible gamesPanel_mc.up_mc
        repeat 14 touch gamesPanel_mc.down_mc; expect not visible gamesPanel_mc.down_mc)");
    EXPECT_EQ(player.find("gamesPanel_mc.clip_mc").position().y, 1175);

    // The second press comes 200 ms into the first scroll and is ignored: the clip has moved by
    // one step of 162 and not by two.
    play(player, "tap gamesPanel_mc.up_mc; wait 200; touch gamesPanel_mc.up_mc");
    EXPECT_EQ(player.find("gamesPanel_mc.clip_mc").position().y, 1175 - 162) << "one scroll at a time";
}

}  // namespace
}  // namespace mossgate
