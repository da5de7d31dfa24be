/*
 * Plays the second room by text commands and checks how its scenes, item panels, lanterns, locks
 * and tile grid keep their state when moves come early or a running animation is left. Several
 * tests go to a point of the walkthrough, start an animation and break off with a tap or with
 * jumpTo. The exact waits mark the moment when an effect falls due.
 */
#include "tests/support/room_fixture.h"

namespace mossgate {
namespace {

using Room2 = RoomTest<2>;

TEST_F(Room2, BackLeadsToTheParentSceneAndTheMatFallsBack) {
    // From a puzzle inside a close-up, Back leads to that close-up first and only then to bg1.
    run("go bg1 hit12 pzhit2 back_btn; expect scene z13; touch back_btn; expect scene bg1; expect not visible "
        "back_btn");
    run("go bg1 hit16 mat_mc.mat_hit mat_mc.stobj2; go bg1 hit16; expect frame mat_mc 1");
    run("touch mat_mc.mat_hit; expect not visible mat_mc.stobj2; expect not visible wood_mc");
    run("go bg1 hit12 blw2; go bg1 hit15; expect not visible blw2; go bg1; expect not visible blw2");
}

TEST_F(Room2, TheRabbitsOpenOnlyTogetherAndCountTheirJewels) {
    run("go bg1 hit4 pin1 pin2 pin3 pin4; select 4; expect not flag bt5; expect not visible stop_panel");
    // The fifth pin completes the set. Item 5 is refused at hhit3 and accepted at hhit2; taking
    // stobj10 then lowers the count from 5 to 4.
    run("touch pin5; expect text inventory.obj4.txt1 5; go bg1 hit2 stobj5; examine 4");
    run("use 5 panel1.hhit3; expect held 4 5; use 5 panel1.hhit2; touch panel1.pn1.stobj10; close");
    run("expect held 4 10; expect text inventory.obj4.txt1 4; expect frame inventory.obj4 1");
}

TEST_F(Room2, AnOpenedContainersIconShowsWhatIsLeft) {
    run("go bg1 hit10 stobj16; examine 16; touch panel2.cxcds_385.bx_hit panel2.cxcds_385.stobj19; close");
    run("expect visible inventory.obj16.ob18; expect not visible inventory.obj16.ob19");
    run("go bg1 hit17 stobj25; examine 25; touch panel8.vvfgfhg_404.match_hit; close; expect frame inventory.obj25 2");
    run("examine 25; touch panel8.vvfgfhg_404.match_hit1; close; expect frame inventory.obj25 5");
}

TEST_F(Room2, TheSceneStaysCoveredWhileAPanelOrAnAnimationNeedsIt) {
    run("go bg1 hit1 girl_mc.stobj1; go bg1 hit16 mat_mc.mat_hit mat_mc.stobj2; go bg1 hit3");
    // The cover has two reasons to stay. With the panel closed it remains for the animation's 400,
    // and with the panel open again it outlasts that end until the panel closes.
    run("select 2; tap hhit1; tap inventory.obj1; tap panel5.close5; wait 399; expect visible stop_panel");
    run("tap inventory.obj1; wait 1; expect frame box_mc 4; expect visible stop_panel");
    run("tap panel5.close5; expect not visible stop_panel");
}

TEST_F(Room2, ACasketLeftWhileItOpensKeepsItsPetals) {
    playUpTo("use 2 hhit1");
    // The opening takes 400, so the jump falls in the middle of it; the box must still end open,
    // or stobj3 would be lost.
    run("select 2; tap hhit1; wait 100");
    jumpTo("bg1");
    run("expect not visible stop_panel; expect visible box_mc.stobj3; go bg1 hit3 box_mc.stobj3; expect holds 3");
}

TEST_F(Room2, AnInterruptedBlindGivesTheCrankBack) {
    playUpTo("use 15 hhit33");
    // Item 22's icon is hidden while the blind runs, so breaking off must bring it back.
    run("use 22 hhit33; expect not flag b38; select 22; tap hhit32; wait 500; expect not visible inventory.obj22");
    jumpTo("z2");
    run("expect visible inventory.obj22; go bg1 hit24; expect frame window_mc.bl1 35");
}

TEST_F(Room2, TheLanternLockWantsTheOrderOfLightingEvenIfAFlameWasLeft) {
    playUpTo("lightmc1.class_hit1");
    // The lanterns are lit in the order 3, 1, 4, 2, and the broken-off flame still makes lantern 3
    // the first. The code 4 2 3 1 works only after the last is lit.
    run("go bg1 hit20 lightmc3.class_hit3; use 24 lightmc3.hhit25; select 26; tap lightmc3.hhit29; wait 300");
    jumpTo("z2");
    run("expect visible inventory.obj26");
    run("go bg1 hit18 lightmc1.class_hit1; use 24 lightmc1.hhit23; use 26 lightmc1.hhit27");
    run("go bg1 hit21 lightmc4.class_hit4; use 24 lightmc4.hhit26; use 26 lightmc4.hhit30");
    run("go bg1 hit20; go bg1 hit22 pzhit4; dial puzzlea4.eg 4 2 3 4; dial puzzlea4.eg 4 2 3 1; expect not flag a35");
    run("go bg1 hit19 lightmc2.class_hit2; use 24 lightmc2.hhit24; use 26 lightmc2.hhit28; expect not holds 26");
    run("go bg1 hit22 pzhit4; dial puzzlea4.eg 4 2 3 1; expect scene z24; expect live bluedraw.stobj27");
}

TEST_F(Room2, TheLastJewelUncoversTheBeadsFromAnyScene) {
    playUpTo("use 14 light_mc.hhit16");
    run("select 14; tap light_mc.hhit16; tap back_btn; tap hit2; wait 199; expect not flag b17");
    run("wait 1; expect flag b17; expect calls interAdFun; go bg1 hit9; expect live light_mc.pzhit1");
}

TEST_F(Room2, TheLetterLockWaitsForItsCardAndTakesItEvenFromAnOpenPanel) {
    playUpTo("examine 23");
    run("go bg1 hit12 pzhit2; dial puzzlea3.s 10 5 19 21 19; expect not flag a16");
    // The zeros leave four dials as they were, and the tap turns the first from 9 to 10. The
    // item's panel is then open when the lock takes the item.
    run("examine 23; touch panel6.vcvcb_401.paper2; close; dial puzzlea3.s 9 0 0 0 0");
    run("tap puzzlea3.s1; tap inventory.obj23; wait 100; expect scene z13; close");
    run("expect not holds 23; expect not visible inventory.obj23");
}

TEST_F(Room2, TheGridSleepsWithoutItsTilesFreezesByQuartersAndResets) {
    playUpTo("use 29 hhit22");
    run("touch pzbox.e1; expect frame pzbox.e1 1; use 29 hhit22");
    // With 3 4 7 set, e1 freezes while e4 still turns to 2. Adding 1, 2 and 6 freezes e7, which
    // was not dialled itself.
    run("dial pzbox.e 3 4 7; expect not live pzbox.e1; expect live pzbox.e5");
    run("touch pzbox.e4; expect frame pzbox.e4 2; dial pzbox.e 0 0 0 0 1 2 0 6; expect not live pzbox.e7");
    run("go bg1 hit13; expect frame pzbox.e1 1; expect live pzbox.e1; expect live pzbox.e10; expect alpha pzbox.e10 1");
}

TEST_F(Room2, TheGridCompletesOnceEvenIfItsSceneIsLeft) {
    playUpTo("dial pzbox.e");
    // The last tap turns e16 from 15 to 16 and completes the grid; the tap on e4 and Back come too
    // late to undo it.
    run("dial pzbox.e 3 4 7 0 1 2 0 6 9 0 13 14 0 12 15 15; tap pzbox.e16; tap pzbox.e4; tap back_btn; wait 100");
    run("expect flag a34; expect visible reddraw.pzbox1.egg3; go bg1 hit13 pzbox.egg3; expect flag t3");
    run("expect calls onShowInterstitialClick");
}

TEST_F(Room2, TheEggsAreRefusedUntilAllAreFound) {
    playUpTo("use 20 hhit18");
    run("go bg1 hit23; use 19 hhit31; use 31 board_mc.hhit36; expect not flag b41; expect text inventory.obj31.txt2 1");
}

TEST_F(Room2, TheFullDoorLeadsStraightToTheDoorkeeper) {
    playUpTo("brd_hit1");
    jumpTo("z26");
    run("expect scene z27; touch back_btn; expect scene bg1; expect not visible hit23");
}

TEST_F(Room2, TheBellWorksOnlyAfterTheDoorkeeperIsWokenAndOnlyOnce) {
    playUpTo("brd_hit1");
    run("touch gir2hit; expect frame hole_mc 1; touch NBGSDB_240.girlhit; tap gir2hit; expect not visible back_btn");
    // The repeated taps must not start the ending again: the one call comes 1500 after the first
    // bell tap that works, and the list stays empty from then on.
    run("wait 800; tap NBGSDB_240.girlhit; tap gir2hit; expect frame hole_mc 3");
    run("wait 699; expect calls; wait 1; expect calls onShowInterstitialClick; until screen levelpage; expect calls");
}

}  // namespace
}  // namespace mossgate
