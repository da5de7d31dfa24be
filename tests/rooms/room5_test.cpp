/*
 * Checks the fifth and last room, mostly for what happens when the player leaves, turns back or
 * presses again while something is moving. The walkthrough is replayed to a chosen step by
 * `playUpTo`, after which `run` takes another course. `jumpTo` changes the scene directly, even at
 * a moment when the player could not leave by a button. Many things in this room appear twice, in
 * a close-up and as a twin in a wider view, and the tests go to and fro to see that both agree.
 */
#include "tests/support/room_fixture.h"

namespace mossgate {
namespace {

class Room5 : public RoomTest<5> {
protected:
    // Carries the bee to one flower after another. Each drag is a script of its own, and nothing
    // here resets the round, so consecutive calls add up.
    void carryBeeTo(std::initializer_list<int> flowers) {
        for (const int flower : flowers) run("drag sot5.big " + numbered("sot5.hit", flower));
    }
};

TEST_F(Room5, TheStarIsGivenOnce) {
    // Coming back to bg1 enters the main view a second time. The held list would show 33 twice if
    // the star were given again.
    run("expect held 33; expect not flag th33; go bg1 hit1; go bg1; expect held 33; expect alpha next_inv 0.58");
    run("touch hit6 thing30; expect alpha next_inv 0.5");
}

TEST_F(Room5, TheChestNeedsTheHotelsSecondDoorThoughNotItsWholeSwing) {
    run("go bg1 hit1 lawwn_2141.zs1; go bg1 hit2 zss1; dial sot1.s 4 3 6 2; expect not flag open1");
    // The second door's swing is cut short by leaving. On return it must stand fully open at frame
    // 18, and the chest must accept its code.
    run("go bg1 hit1; tap lawwn_2141.zs2; tap back_btn; touch hit1; expect frame lawwn_2141 18");
    run("go bg1 hit2 zss1; dial sot1.s 4 3 6 2; expect frame box 2; expect not visible zss1; expect not called "
        "interAdFun");
}

// The dresser is drawn whole in the view of each cupboard, but only that cupboard opens there.
TEST_F(Room5, EachCupboardOfTheDresserOpensOnlyInItsOwnView) {
    playUpTo("zss6 cup.cu2.zs55");
    // The point 880 560 lies on the other cupboard, which is drawn here but not live, so the tap
    // has to be made by position.
    run("go bg1 hit4 door.zss2 zss5; expect not live cup.cu2.zs55; tap 880 560; expect not flag open18");
    run("go bg1 hit4 door.zss2 zss6 cup.cu2.zs55; go bg1 hit4 door.zss2 zss5; expect frame cup.cu2 2");
    run("expect visible cup.cu2.thing28; expect not live cup.cu2.thing28; tap 880 560; expect not holds 28");
}

TEST_F(Room5, TheOtherDialLocksRefuseTheirCodesUntilTheirCluesAreOut) {
    playUpTo("zss8");
    run("go bg1 hit4 door.zss2 zss5 zss10; dial sot4.s 2 6 7 4; expect not flag open5");
    run("go bg1 hit4 door.zss2 zss4; dial sot2.s 1 3 2 4; expect not flag open2");
    // The last dial is set to 3 and then tapped once to complete 1 3 2 4, so that back_btn can
    // follow before the 300 ms are over.
    run("go bg1 hit5; go bg1 hit4 door.zss2 zss4; dial sot2.s 1 3 2 3; tap sot2.s4; expect calls interAdFun");
    run("tap back_btn; wait 300; expect frame tree 2; touch zss4; expect not live sot2.s1; touch tree.thing16");
    // Cutting the twine is not enough: the lid must be lifted.
    run("examine 30; use 16 panel8.hitstobj28; expect holds 16; expect frame storagedevice.stobj30.obj30 18");
    run("go bg1 hit7 zss9; dial sot3.s 2 3 1 4 5; expect not flag open3");
}

TEST_F(Room5, ATwinTakesNoItemAndLeavesItSelected) {
    playUpTo("go bg1 hit3");
    run("go bg1; select 20; expect visible _34zaswr_2083.hitstobj1; tap 442 570; expect not flag use1");
    // Item 20 is not selected again before the close-up's target is touched, so this works only if
    // the twin left the selection alone.
    run("touch place1.hitstobj1; go bg1 _34zaswr_2083.thing4; touch hit3; expect not visible place1.thing4");
}

TEST_F(Room5, TheBeeNeedsTheNoteAndAnUnbrokenRound) {
    playUpTo("examine 4");
    run("go bg1 hit4 zss3");
    carryBeeTo({1, 2, 3, 4});
    run("expect not flag open13; examine 4; touch panel4.Cluepaper_2085.zs5; close");
    // The round 1 2 breaks at the second 2, and the 3 and 4 after it do not save it. The last 1 2
    // 3 begin a new round that lacks flower 4.
    carryBeeTo({1, 2, 2, 3, 4, 1, 2, 3});
    // The fourth flower is reached with a plain press and release at 300 240, which completes the
    // round without waiting for the bee to settle.
    run("expect not flag open13; press 580 400; move 300 240; release 300 240; expect not live sot5.big");

    run("tap back_btn; wait 199; expect calls; wait 1; expect calls interAdFun; wait 299; expect not flag open13");
    run("wait 1; expect scene zoom8; expect not holds 4; expect frame door 2; expect not visible zss3");
}

TEST_F(Room5, APressOnTheGlidingBeeEndsItsGlide) {
    run("go bg1 hit4 zss3; press 580 400; move 580 620; release 580 620; wait 16");
    const Clip bee = player.find("sot5.big");
    // `reach` gives a point where the bee can be pressed at this moment, 16 ms into its glide
    // home.
    player.press(*player.reach(bee));
    run("move 300 400");
    const Point held = bee.position();
    run("wait 600");
    // A glide that was still running would go on moving the clip while the finger holds it.
    EXPECT_EQ(bee.position().x, held.x);
    run("release 300 400; settle");
    // Once released, the bee must glide all the way back to its resting place, not to where the
    // interrupted glide had got.
    EXPECT_DOUBLE_EQ(bee.position().x, -27.75);
    EXPECT_DOUBLE_EQ(bee.position().y, 5.05);
}

TEST_F(Room5, TurningFromTheOakStillLeadsIntoItOnce) {
    playUpTo("dial sot3");
    // The last dial goes from 4 to 5 and completes 2 3 1 4 5. The oak opens 300 ms later, and
    // tapping back_btn there leads on to zoom23.
    run("dial sot3.s 2 3 1 4 4; tap sot3.s5; wait 300; expect scene zoom20; tap back_btn; wait 300");
    run("expect scene zoom23; expect not visible back_btn; touch thing14 back_btn; expect frame trpuz 4");
    run("touch hit7; expect scene zoom20; expect frame tree1.tr 4; expect not visible zss9");
}

TEST_F(Room5, TheNicheIsReachedWhateverHappensAndHoldsThePlayerUntilEmpty) {
    playUpTo("use 17");
    run("select 17; tap place2.hitstobj2; wait 400; expect not live storagedevice.stobj33");
    // The jump comes 400 ms into the animation. The niche must still open 500 ms later and keep
    // back_btn hidden until both thing23 and thing25 are taken.
    jumpTo("bg1");
    run("wait 500; expect scene zoom27; touch thing23; expect not visible back_btn; touch thing25 back_btn");
    run("expect frame tree 3; touch hit9; expect scene zoom26; expect frame place2 5");
}

TEST_F(Room5, TheCarrotForgetsItsTapsUntilItIsOut) {
    playUpTo("touch place3.zs41");
    run("touch place3.zs41 place3.zs41 place3.zs42; go bg1; expect frame g7yuk_2087 2; touch hit10");
    // The taps made before leaving no longer count, so the full two on zs41 and three on zs42 are
    // given again. Once the carrot is out, leaving does not put it back.
    run("expect frame place3 2; repeat 2 touch place3.zs41; repeat 3 touch place3.zs42");
    run("go bg1 g7yuk_2087.thing1; expect holds 1; touch hit10; expect not visible place3.thing1");
}

TEST_F(Room5, TheTinStaysUntilItIsEmpty) {
    playUpTo("touch panel1.box");
    run("touch panel1.box.zs7 panel1.box.thing31; close; expect not visible storagedevice.stobj1.obj1.thing31");
    run("expect holds 1; examine 1; touch panel1.box.thing10; close; expect not holds 1");
}

TEST_F(Room5, ThePotsTakeWaterOnlyInTurnAndTheCanAlwaysComesBack) {
    // The space after the 3 belongs to the text looked for; without it "examine 30" would fit as
    // well.
    playUpTo("examine 3 ");
    run("go bg1 hit15; use 18 place6.hitstobj6; expect not flag use6; examine 3; touch panel3.cluepap_2108.zs4");
    // The second pot still refuses water although the note has been read, because the first has
    // had none.
    run("go bg1 hit16; use 18 place7.hitstobj7; expect not flag use7; go bg1 hit15; select 18; tap place6.hitstobj6");
    run("wait 1199; expect not visible storagedevice.stobj18; expect visible stop_mc");
    // The jump is made 1 ms before the can is due back. Its return and the removal of stop_mc must
    // not depend on the scene.
    jumpTo("bg1");
    run("wait 1; expect visible storagedevice.stobj18; expect not visible stop_mc");

    // One flower, taken from the twin, is not yet a bouquet.
    run("touch f7ugj_2071.thing29; expect alpha storagedevice.stobj29.fl29 1; touch hit15");
    run("expect not visible place6.thing29; go bg1 hit12; use 23 place14.hitstobj14; use 29 place14.hitstobj15");
    run("expect frame place14 2; expect holds 29");
}

TEST_F(Room5, APadlockTakesOneKey) {
    playUpTo("select 9");
    run("select 9; tap place15.hitstobj18; wait 899; expect frame place15.l1 4; expect not live place15.hitstobj18");
    // The lock takes two stages of 900 ms: 899 + 900 + 1 = 1800 ms from the tap to frame 5.
    run("expect not live storagedevice.stobj33; wait 900; expect frame place15 4; wait 1; expect frame place15 5");
    run("use 8 place15.hitstobj19; use 7 place15.hitstobj20; go bg1 hit26; expect frame place15 14; expect holds 10");
}

TEST_F(Room5, TheGatesRingShowsOnlyOnceTheSunIsFound) {
    playUpTo("examine 2");
    run("go bg1 hit23; expect not visible zss111; examine 2; touch panel2.map1.zs3 panel2.map1.thing32; close");
    // Finding the sun does not change the scene that is already open; the ring appears when the
    // gate is entered again.
    run("expect not visible zss111; go bg1 hit23; expect live zss111");
}

TEST_F(Room5, LeavingTheGatePostponesTheEndingWhichLeadsToTheSummary) {
    playUpTo("use 32");
    // Leaving 1 ms before the 300 ms are up holds the ending back, and it starts 300 ms after the
    // gate is next entered.
    run("select 32; tap place20.hitstobj31; wait 299; tap back_btn; settle; expect scene bg1");
    run("tap hit23; wait 300; expect scene zoom61; expect not visible back_btn; look; until frame fdoor.fd 87");
    run("expect visible options; wait 300; expect not visible options; expect calls onShowInterstitialClick");
    run("wait 2700; expect screen addlevel; wait 100; expect screen scorepage");
}

TEST_F(Room5, TheEndingScoresTheLevelButSavesNothing) {
    MemoryStorage storage;
    // A player of its own is needed here, as it must be given the storage. The storage is declared
    // first and so outlives it.
    Player saving({.level = 5, .storage = &storage});
    playWalkthrough(saving, "room5", "use 32");
    // This is a copy of the stored texts, taken before the ending, so later writes cannot change
    // it.
    const auto before = storage.texts;
    play(saving, "use 32 place20.hitstobj31; until screen scorepage");
    // The score exists in memory alone. The last level opens no next one, and it is that step
    // which saves.
    EXPECT_GT(saving.game().root().progress().gameScore(5), 0);
    EXPECT_EQ(storage.texts, before);
}

}  // namespace
}  // namespace mossgate
