/*
 * Checks the fourth room by replaying its walkthrough to a chosen step and then departing from it:
 * items offered too early, scenes left in mid-animation, panels closed too soon. The room lives in
 * one `Player`, whose clock moves by the waits in the scripts, so delays can be checked to the
 * millisecond. A step that ends in `tap` rather than `touch` is used where the next command must
 * arrive before the animation is over.
 */
#include "tests/support/play.h"

namespace mossgate {
namespace {

class TeaRoom : public testing::Test {
protected:
    // Stops before the step that `line` names, so the caller's next script plays that step itself.
    void playUntil(std::string_view line) { playWalkthrough(player, "room4", line); }
    // The qualification is needed: inside the class the plain name finds this member, which hides
    // the free function.
    void play(std::string_view commands) { mossgate::play(player, commands); }

    // GoogleTest builds a new fixture for each test, so no test sees the items or flags of
    // another.
    Player player{{.level = 4}};
};

TEST_F(TeaRoom, LocksRefuseTheirCodeUntilTheClueIsFound) {
    play("go bg1 hit3; dial balls.soll1.s 2 3 5 4; expect not flag open1");
    play("go bg1 hit20 zss1; dial soll3.s 1 3 2 4; expect not flag open3");
    play("go bg1 hit21 zss2; dial soll4.s 6 4 3 5; expect not flag open4");
}

TEST_F(TeaRoom, ItemsUsedTooEarlyAreKept) {
    playUntil("examine 8");
    play("examine 8; use 21 panel8.hitstobj17; expect holds 21; expect frame panel8.pl 1");
    play("go bg1 hit11; use 22 hitstobj2; expect holds 22; expect frame place2.pl 1");
    play("go bg1 hit23; use 27 place8.hitstobj12; expect holds 27; expect frame place8 1");
}

// The knife's target is the finished cake: a tap while the rosettes are still being piped cuts nothing.
TEST_F(TeaRoom, TheKnifeWaitsForTheIcingToBeDone) {
    playUntil("use 29 panel2.hitstobj15");
    // The last tap is given as a point because the knife's target is not visible yet and could not
    // be reached by name. It comes 1400 ms after item 29 was applied.
    play("select 29; tap panel2.hitstobj15; wait 1000; tap storagedevice.stobj30; wait 400; tap 560 330");
    play("expect holds 30; expect not flag use16; expect not visible panel2.cake.hitstobj16");
    play("use 30 panel2.cake.hitstobj16; expect flag use16; expect not holds 30");
}

TEST_F(TeaRoom, TheFourthPageWorksWhileAPanelIsOpen) {
    playUntil("examine 12");
    // Choosing item 11 with panel10 open must select it without opening panel11, and item 13 must
    // then still work on the open panel.
    play("examine 10; select 11; expect live storagedevice.stobj11; expect not visible panel11");
    play("use 13 panel10.hitstobj19; expect frame panel10.sh 5");
}

TEST_F(TeaRoom, TheBrushKeepsItsSlotAndComesBackThoughThePanelWasClosed) {
    play("go bg1 hit4 thing13 thing10; examine 10; select 13; tap panel10.hitstobj19; tap panel10.close10");
    // For the 900 ms that the brush is at work its icon is gone, but the held list keeps it in
    // first place, so item 10 does not move up.
    play("wait 899; expect not visible storagedevice.stobj13; expect held 13 10");
    play("wait 1; expect live storagedevice.stobj13");
}

TEST_F(TeaRoom, ABoxGoesOnlyWithItsLastEgg) {
    playUntil("examine 4");
    // Three of the four eggs are taken, so closing the panel leaves the box. The fourth, thing38,
    // lets it go.
    play("examine 3; touch panel3.box.zs4 panel3.box.thing35 panel3.box.thing36 panel3.box.thing37; close");
    play("expect holds 3; examine 3; touch panel3.box.thing38; close; expect not holds 3");
}

TEST_F(TeaRoom, ALockSolvedJustBeforeLeavingStillOpens) {
    playUntil("dial place6");
    // The fifteenth dial is left one tap short of the code. The solving press is therefore
    // followed at once by back_btn, before the lock has finished opening.
    play("dial place6.soll2.s 5 4 5 2 3 5 5 4 5 5 3 5 5 5 1; tap place6.soll2.s15; tap back_btn; tap hit2; settle");
    play("expect not holds 6; go bg1 hit16; expect live place6.thing1");
}

TEST_F(TeaRoom, FarViewsFollowTheCloseUpsAndTakeNoPress) {
    playUntil("go bg1 hit1 place1.thing17");
    // The far view must lose thing17 as soon as the close-up does. It still shows thing20, which
    // can be picked up in the close-up alone.
    play("touch place1.thing17; go bg1; expect not visible top_drawer_view.thing17");
    play("expect visible top_drawer_view.thing20; expect not live top_drawer_view.thing20");
    play("expect frame bottom_drawer_view 1; expect not live place7.hitstobj11; touch hit5");
    play("expect frame top_drawer_view 2");
}

TEST_F(TeaRoom, TheCurtainRisesBehindTheBootsPanel) {
    play("go bg1 hit4 thing10 thing13; go bg1 hit17 zoomcopy_1602.zs18 zoomcopy_1602.thing14; go bg1 hit11");
    play("examine 10; use 13 panel10.hitstobj19; use 14 panel10.sh.hitstobj20; touch panel10.sh.zs181");
    // Item 13 is needed twice, on two targets of the boots. The second use raises the curtain
    // while panel10 still covers the scene.
    play("expect frame curtain 1; use 13 panel10.sh.hitstobj21; expect frame curtain 2");
}

TEST_F(TeaRoom, EachActCountsOnlyItsOwnSwitches) {
    playUntil("use 22");
    // Three touches, but s3 is among them twice, so two switches are on and the act stays on frame
    // 2. The second touch of s3 must neither count again nor put its light out.
    play("use 22 hitstobj2; touch place2.pl.s3 place2.pl.s1 place2.pl.s3");
    play("expect frame place2.pl 2; expect frame place2.pl.ss3 2; expect not visible hitstobj2");
    play("touch place2.pl.s2; expect frame place2.pl 3; use 24 hitstobj2; expect holds 24");

    // The next act starts dark, and no handler of the first sends it back.
    play("use 23 hitstobj2; expect frame place2.pl.ss3 1; touch place2.pl.s1 place2.pl.s2; expect frame place2.pl 4");
    // Leaving forgets the switches thrown so far.
    play("go bg1 hit11 place2.pl.s3; expect frame place2.pl 4; expect not visible hitstobj2");
    // The far copy works too.
    play("go bg1 place2.pl.s1 place2.pl.s2 place2.pl.s3 hit11; expect frame place2.pl 5; expect live hitstobj2");
}

// A player who taps where the first act's levers stood must find levers there in the third act, which has six.
TEST_F(TeaRoom, TheThirdActKeepsTheLeversWhereTheFirstHadThem) {
    playUntil("use 22");
    play("use 22 hitstobj2");
    std::vector<Point> places;
    // The points are noted during the first act, as the same names may stand elsewhere in the
    // third.
    for (int n = 1; n <= 3; ++n) places.push_back(player.reach(player.find(numbered("place2.pl.s", n))).value());
    play("touch place2.pl.s1 place2.pl.s2 place2.pl.s3; use 23 hitstobj2");
    play("touch place2.pl.s1 place2.pl.s2 place2.pl.s3; use 24 hitstobj2");

    // Tapping points instead of names hits whatever lever lies there now.
    for (const Point at : places) player.tap(at);
    int thrown = 0;
    for (int n = 1; n <= 6; ++n) thrown += player.find(numbered("place2.pl.s", n)).frame() == 2 ? 1 : 0;
    // Frame 2 marks a thrown lever. A point that met no lever, or two points on one lever, would
    // bring the count below 3.
    EXPECT_EQ(thrown, 3);
}

TEST_F(TeaRoom, TheTheatresEggsAppearOnTheMainViewWhichSpendsTheBoot) {
    playUntil("go bg1 place2.thing31");
    // In the close-up the theatre has reached frame 3 but shows no eggs, and the boot, item 10, is
    // still held. Picking thing31 up on bg1 is what spends it.
    play("expect frame place2 3; expect not visible place2.thing31; expect holds 10");
    play("go bg1 place2.thing31; expect not holds 10");
    play("go bg1 hit11; expect not visible hitstobj2; go bg1; expect not visible place2.thing31");
}

TEST_F(TeaRoom, TheScrollStaysUntilBothHalvesAreSolved) {
    playUntil("go bg1 hit23 place8.zsss1");
    // The scroll's two halves are separate locks, and dials outside the half being solved take no
    // press.
    play("touch place8.zsss2; expect not live soll7.s1; repeat 5 touch soll7.s7; expect frame soll7.s7 2");
    // A 0 leaves that dial alone: s1 to s6 are not part of this half. Solving it removes zsss2 but
    // keeps item 7 until the other half is done.
    play("dial soll7.s 0 0 0 0 0 0 2 5 4 3 2 4 5 2 5; expect holds 7; expect not visible place8.zsss2");
    play("touch place8.zsss1; dial soll6.s 5 2 5 4 5 3 0 0 0 0 0 0 0 0 0 3 2 5");
    play("expect not holds 7; expect live place8.thing28");
}

TEST_F(TeaRoom, TheEndingRunsOnceAndNothingDisturbsIt) {
    playUntil("use 16 fdoor");
    play("touch grls_1755.zss12; expect frame grls_1755 1");
    // For the 900 ms that the door takes to open, neither the scene nor the inventory may react,
    // or the ending could be disturbed.
    play("select 16; tap fdoor.hitstobj14; wait 899; expect not live hit1; expect not live storagedevice.stobj9");
    play("wait 1; expect frame fdoor 2; expect frame grls_1755.man.pose 2; touch grls_1755.zss12; look");

    play("tap grls_1755.zss13; expect not holds 9; expect not live grls_1755.zss13; expect not live hit1");
    // The interstitial comes 400 + 299 + 1 = 700 ms after zss13 is tapped, and no host call may
    // precede it.
    play("wait 400; expect frame fdoor 5; wait 299; expect calls; wait 1; expect calls onShowInterstitialClick");
    play("wait 2799; expect screen addlevel; wait 1; expect screen levelpage");
}

}  // namespace
}  // namespace mossgate
