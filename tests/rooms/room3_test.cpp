/*
 * Plays scripted attempts at the third room and checks scenes, clip frames, held items, flags and
 * host calls along the way. `playUpTo` replays the room's walkthrough to just before the named
 * step, and `run` then plays that step the test's own way. Where a delay matters, the script waits
 * one millisecond too few, checks that nothing has happened, then waits one more. `expect calls`
 * compares the host calls exactly, so with no name after it, it demands that there were none.
 */
#include "tests/support/room_fixture.h"

namespace mossgate {
namespace {

class Attic : public RoomTest<3> {
protected:
    // Element k - 1 is the frame that tile k shows, so an index found here needs 1 added to become
    // a tile number.
    std::vector<int> tiles() {
        std::vector<int> frames;
        for (int tile = 1; tile <= 16; ++tile) frames.push_back(player.find(numbered("puzz.solu8.s", tile)).frame());
        return frames;
    }
};

// The clock's centre is at (580, 512).
const std::string bigHandTo12 = "drag clock.solu2.big 580 380; ";
// The release point is 110 right of the centre and 63 below it, about 30 degrees under the
// horizontal. That is 120 degrees clockwise from 12, the mark for 4.
const std::string smallHandTo4 = "press 520 583; move 690 575; release 690 575; ";

// The phone's dots are 124 apart about (621, 323). This finger is seen only on the dots.
const std::string mostOfThePattern = "press 497 447; move 497 323; move 621 323; move 621 447; move 745 447; ";
// With dots at x 497, 621, 745 and y 199, 323, 447, the path is bottom left, middle left, centre,
// bottom middle, bottom right, middle right, top right, top middle. The top left dot is left out.
const std::string wholePattern = mostOfThePattern + "move 745 323; move 745 199; release 621 199; ";

// ---- The inventory and its panels

TEST_F(Attic, AnAnimationCoversTheInventoryButAPanelDoesNot) {
    run("go bg1 hit7 thing3; go bg1 hit1 thing9; go bg1 hit4; select 9; tap place1.hitstobj1");
    run("wait 899; expect not live storagedevice.stobj3; expect not live back_btn; expect frame place1 4");
    run("wait 1; expect live back_btn; touch place1.thing7");
    run("examine 3; expect not live back_btn; expect visible ophide; expect live storagedevice.stobj7");
    // Neither does the room start, a moment after the main view is entered, uncover a panel.
    run("close; tap back_btn; tap storagedevice.stobj3; settle; expect not live hit2; expect visible ophide");
}

TEST_F(Attic, AClueSpentWhileItIsExaminedDoesNotComeBack) {
    playUpTo("drag clock.solu2.small");
    // Setting the clock spends item 3 while its panel is open, so closing that panel must not put
    // the icon back.
    run(smallHandTo4 + "select 3; expect not holds 3; close; expect not visible storagedevice.stobj3");
}

TEST_F(Attic, APanelThatIsSlidingAwayCannotCloseTheNext) {
    playUpTo("examine 1");
    // The second tap on close1 falls while panel1 is still leaving. Item 5, hidden from the strip
    // yet still held, and the dead back_btn show that its panel stayed open.
    run("examine 1; tap panel1.close1; tap storagedevice.stobj5; tap panel1.close1; settle");
    run("expect not live back_btn; expect not visible storagedevice.stobj5; close; expect held 1 2 5");
}

TEST_F(Attic, AnEmptiedPageStaysShown) {
    playUpTo("use 17");
    // Item 17 is the last of six and alone on its page. Using it empties the page, and the view
    // must wait for prev_inv before item 5 can be reached again.
    run("expect held 5 21 22 12 6 17; use 17 place4.hitstobj8");
    run("expect not live storagedevice.stobj5; expect not live next_inv; touch prev_inv; examine 5");
}

TEST_F(Attic, AWrongItemOnlyDropsTheSelection) {
    run("go bg1 hit1 thing9; go bg1 hit2; use 9 place2.hitstobj2; expect held 9");
    // This is the right target for item 9, but nothing is selected any more: frame 1 proves that
    // the failed use cleared the selection.
    run("go bg1 hit4 place1.hitstobj1; expect held 9; expect frame place1 1");
}

// ---- Locks

TEST_F(Attic, ADialLockRefusesItsCodeUntilTheClueHasBeenSeen) {
    playUpTo("go bg1 hit5");
    run("go bg1; expect frame cloth 1");
    run("go bg1 hit6 zss1; dial solu1.s 6 4 5 3; expect scene zoom7");
    run("go bg1 hit11 zss3; dial solu4.s 2 4 5 6; expect scene zoom29");
    run("go bg1 hit13 zss5; dial solu3.s 6 5 2 8; expect scene zoom19");
    // Three touches of zs4 do not reveal the clue. The fourth, made below after the panel has been
    // reopened, does, so the count must outlive the panel.
    run("examine 5; repeat 3 touch panel5.blk_1275.zs4; go bg1 hit9 zss2; dial solu7.s 3 3 3 3; expect calls");

    // The dials already stand at 3 3 3 3. Four taps bring the last one round to 3 again, and it is
    // this press that opens the lock.
    run("examine 5; touch panel5.blk_1275.zs4; close; repeat 4 tap solu7.s4; expect calls interAdFun");
    run("wait 299; expect holds 5; wait 1; expect calls interAdFun; expect not holds 5; expect scene zoom10");
}

TEST_F(Attic, TheClockNeedsTheInvitationAndBothHandsOnTheirMarks) {
    playUpTo("go bg1 hit7");
    run("go bg1 hit8; use 8 clock.hitstobj15; " + bigHandTo12 + smallHandTo4 + "settle; expect frame clock 2");

    // The big hand first reaches 12 and is then picked up there and turned to 65 right of and 112
    // above the centre, 30 degrees on. With the small hand right and this one wrong, the clock
    // must stay on frame 2.
    run("go bg1 hit7 thing3; go bg1 hit8; " + bigHandTo12 + "drag 580 380 645 400");  // on to 1
    EXPECT_EQ(player.find("clock.solu2.big").rotation(), -60 + 140);
    run(smallHandTo4 + "settle; expect frame clock 2");
    // The release is 15 right of and 132 above the centre, some 6 degrees past 12, and still
    // counts as 12. The clock opens 500 ms later.
    run("press 645 400; release 595 380; wait 499; expect frame clock 2; wait 1; expect frame clock 3");
}

TEST_F(Attic, TheFarClockTakesItsHandsAndStillLeadsNearer) {
    playUpTo("use 8 clock.hitstobj15");
    run("go bg1 clock.hitstobj15; expect scene zoom9");
    // With item 8 selected the far clock takes the hands and the view stays bg1, whereas the plain
    // press above went to zoom9.
    run("go bg1; use 8 clock.hitstobj15; expect scene bg1; expect frame clock 2; expect calls interAdFun");
}

TEST_F(Attic, ASolvedPuzzleTakesEffectThoughItsSceneIsLeft) {
    playUpTo("drag clock.solu2.small");
    run(smallHandTo4 + "tap back_btn; touch hit5; expect flag open2; expect not holds 3");

    run("go bg1 hit14 zss6");
    for (int tile = 1; tile <= 16; ++tile) {
        // The frames are read again on each pass because the last swap moved them. If frame 1 is
        // on tile 5, tapping tiles 1 and 5 swaps them, and after pass n tiles 1 to n are in place.
        const std::vector<int> shown = tiles();
        const int holder = static_cast<int>(std::ranges::find(shown, tile) - shown.begin()) + 1;
        // A tile already in place is skipped: tapping it twice would swap nothing.
        if (holder != tile) run(numbered("tap puzz.solu8.s", tile) + numbered("; tap puzz.solu8.s", holder));
    }
    // The taps follow each other without settling, so the room is already in another scene when
    // the solved puzzle's delay of 700 ms runs out.
    run("expect called onShowInterstitialClick; tap back_btn; tap back_btn; tap hit5");
    run("wait 699; expect not flag open7; wait 1; go bg1 hit14 zss6; expect not visible puzz.solu8");
    run("expect live puzz.thing13");
}

TEST_F(Attic, TilesAreDealtAnewAndNoneIsLeftWaiting) {
    run("go bg1 hit14 zss6");
    const std::vector<int> first = tiles();
    // An odd number of taps on one tile changes no frame but leaves that tile waiting for a
    // partner when the scene is entered again.
    run("repeat 3 tap puzz.solu8.s1");
    EXPECT_EQ(tiles(), first);

    run("go bg1 hit14 zss6");
    std::vector<int> second = tiles();
    EXPECT_NE(second, first);
    // Were tile 1 still waiting, the tap on tile 2 would swap those two. Instead 2 and 3 change
    // places, which are elements 1 and 2 of the list.
    run("tap puzz.solu8.s2; tap puzz.solu8.s3");
    std::swap(second[1], second[2]);
    EXPECT_EQ(tiles(), second);
}

TEST_F(Attic, OnlyTheSlatesPatternUnlocksThePhone) {
    run("go bg1 hit15 thing4; examine 4; touch panel4.cell.zs1 panel4.cell.zs11 panel4.cell.zs112");
    for (const std::string& wrong : {
             mostOfThePattern + "release 621 199",                                               // skips two dots
             mostOfThePattern + "move 745 199; move 621 199; release 745 199",                   // ends off the goal
             mostOfThePattern + "move 683 323; move 745 323; move 745 199; release 621 199",     // meets a barrier
             std::string("drag 621 199  745 199  745 447  621 447  621 323  497 323  497 447"),  // backwards
         }) {
        SCOPED_TRACE(wrong);
        // Each attempt must leave the phone on frame 12 with the finger's mark gone, since the
        // next one starts from the same state.
        run(wrong + "; settle; expect frame panel4.cell 12; expect not visible panel4.cell.solu6.redball");
    }
    run(wholePattern + "wait 299; expect not flag open20; wait 1; expect frame panel4.cell 19");
}

TEST_F(Attic, ADragEndsWithItsClip) {
    playUpTo("drag clock.solu2.small");
    // The big hand is picked up again after both hands are right and held through the 500 ms until
    // the clock opens. The later move and release must not solve it a second time, so one
    // interAdFun is expected.
    run(smallHandTo4 + "press 580 400; wait 500; move 580 380; release 580 380; settle; expect calls interAdFun");

    run("go bg1 hit15 thing4; examine 4; touch panel4.cell.zs1 panel4.cell.zs11 panel4.cell.zs112");
    // The same for the phone: the finger is pressed on the goal dot while the 300 ms run out.
    run(wholePattern + "press 621 199; wait 300; release 625 199; settle; expect calls interAdFun");
}

TEST_F(Attic, TheBoxCountsOnlyPressesInTurn) {
    run("go bg1 hit19 zss61 solu5.s1 solu5.s2 solu5.s3; expect scene zoom25; expect frame solu5.s1 2");
    run("touch solu5.s1; expect frame solu5.s1 2; expect frame solu5.s3 1");

    run("go bg1 hit15 thing4; examine 4; touch panel4.cell.zs1 panel4.cell.zs11 panel4.cell.zs112");
    run(wholePattern + "go bg1 hit19 zss61");
    // The touches s1 s1 s2 s3 contain the right order but have one press too many, so the box
    // stays shut. The next s1 s2 s3 opens it, which shows that a spoilt round does not spoil the
    // one after.
    run("touch solu5.s1 solu5.s1; expect frame solu5.s1 2; touch solu5.s2 solu5.s3; expect scene zoom25");
    run("touch solu5.s1 solu5.s2; tap solu5.s3; expect scene zoom24; expect frame box 2; expect not holds 4");
}

TEST_F(Attic, TheSwitchesNeedTheDrawingAndWorkFromAfar) {
    playUpTo("examine 22");
    run("go bg1; dial place5.pux.puz.s 2 1 1 2; expect not flag open16");
    // The switches were left at 2 1 1 2, and two touches of s1 take it away and back, entering the
    // code anew now that the drawing has been seen.
    run("examine 22; touch panel7.sth_1283.zs18; close; repeat 2 touch place5.pux.puz.s1; expect scene bg1");
    run("touch place5.pux.puz.thing10; expect held 10; go bg1 hit16; expect not visible place5.zss611");
}

// ---- Things that take items

TEST_F(Attic, TheHenTakesChicksOnlyWhenAllAreHeldAndNotWhileOneSettles) {
    playUpTo("cup5.thing23");
    run("go bg1 hit12 zss4; use 19 place3.hitstobj3; expect frame place3 1");
    // The second chick is offered while the first is still settling. The counter then reads 4, so
    // one of the five was taken, and place3 moved two frames, from 1 to 3.
    run("go bg1 hit9 cup5.thing23; go bg1 hit12 zss4; select 19; tap 580 500; tap storagedevice.stobj19; tap 580 500");
    run("settle; expect frame place3 3; expect text storagedevice.stobj19.txt1 4");
    run("use 19 place3.hitstobj3; go bg1; expect frame place3.pl.pl1 5; go bg1 hit12 zss4; expect frame place3 5");
}

TEST_F(Attic, TheBrushNeedsDyeAndComesBackThoughThePanelIsClosed) {
    playUpTo("use 12");
    run("use 11 panel6.hitstobj12; expect frame panel6.plate1 1; use 12 panel6.hitstobj12");
    // The panel is closed during the painting, yet the brush must return to the strip after 1800
    // ms and the painted result must show on item 6.
    run("select 11; tap panel6.hitstobj12; tap panel6.close6; wait 1799; expect not visible storagedevice.stobj11");
    run("wait 1; expect live storagedevice.stobj11; expect frame storagedevice.stobj6.obj6 9; expect holds 6");
}

TEST_F(Attic, ThePainterLeavesOnlyThroughAnUnlockedDoor) {
    playUpTo("go bg1 hit20");
    run("go bg1 vbnbnb_1204.zss12; go bg1 hit20; use 10 fdoor.hitstobj10; go bg1");
    run("expect not visible hit20; expect frame fdoor 4; tap vbnbnb_1204.zss12; expect not live hit2");
    // The room ends 2000 ms after the painter is tapped: the options go and the interstitial is
    // asked for. The level page follows 2800 ms later.
    run("wait 1999; expect visible options; wait 1; expect not visible options; expect called onShowInterstitialClick");
    run("wait 2799; expect screen addlevel; wait 1; expect screen levelpage");
}

}  // namespace
}  // namespace mossgate
