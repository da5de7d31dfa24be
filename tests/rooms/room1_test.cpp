/*
 * Plays the first room by text commands and checks its locks, balloons, stars and hot spots when
 * moves come too early, in the middle of an animation, twice or from afar. A test starts at the
 * room's beginning or at a point of the walkthrough, then runs moves with expectations between
 * them. The spotViews table drives the check of the hot spots and also the fixture's search, which
 * taps whatever seems within reach and follows it from scene to scene.
 */
#include "rooms/room1/tables.h"
#include "tests/support/room_fixture.h"

namespace mossgate {
namespace {

// A view with numbered hot spots of its own, the way to it from its wall, and the close-ups that its spots lead to.
struct SpotView {
    // For a view in between, the way is the wall's spot that opens it and the suffix is its
    // scene's name. Both are empty for a wall.
    std::string wall, way, suffix;
    std::vector<int> closeUps;
};
// A spot's number is its place in the list, from 1: in the third row, hit1s25 leads to s22.
const SpotView spotViews[]{
    {"pg1", "", "", {16, 34, 17, 19, 22, 25, 29, 9, 25, 25, 2, 18, 13, 16}},
    {"pg2", "", "", {30, 26, 30, 7, 10, 27, 12, 4, 20, 6, 5, 24, 23, 21, 31, 31, 3}},
    {"pg1", "hit6", "s25", {22, 29, 9, 19, 18, 2, 13}},
    {"pg1", "hit2", "s34", {33, 16, 19, 29}},
    {"pg2", "hit1", "s30", {26, 7, 10, 27, 12, 4, 6, 3, 24, 23, 20}},
    {"pg2", "hit15", "s31", {27, 12, 4, 20, 3, 6, 24, 23, 21}},
};

std::string lastName(const std::string& path) {
    // With no dot, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.rfind('.') + 1);
}

class Room1 : public RoomTest<1> {
protected:
    bool glows(std::string_view path) { return player.find(path).glow().has_value(); }

    // Where in this view a finger would press for each balloon, or thing that glints as things to take do, that
    // cannot be had here.
    std::map<std::string, Point> unreachedInSight() {
        const Rect room{0, 0, player.find("inventory").bounds().x, stageRect.height};
        std::map<std::string, Point> found;
        for (const auto& [path, clip] : player.visibleClips()) {
            const std::string last = lastName(path);
            const bool balloon = last.size() == 2 && last[0] == 'b';
            if (path.starts_with("inventory.") || player.live(clip) || !(balloon || last.starts_with("object")))
                continue;
            if (!balloon && !player.find(path + ".glint").visible()) continue;
            const Rect box = clip.bounds();
            const Rect seen = box.intersection(room);
            // At least a third of the box must show: one of 90 x 60 needs 1800 of its 5400. Last
            // names are the keys because a thing may have another parent in the next view.
            if (seen.width * seen.height >= box.width * box.height / 3) found.emplace(last, seen.centre());
        }
        return found;
    }

    // In every view that a hot spot leads to, a tap on such a thing leads nearer, and so on, until it can be had.
    void expectEverythingInSightReached() {
        std::vector<std::string> views{"pg1",
                                       "pg2",
                                       "pg1 hit6 hitv4",
                                       "pg1 hit6 hitv5",
                                       "pg1 hit2 hitv3",
                                       "pg2 hit1 hitv1",
                                       "pg2 hit1 hitv2",
                                       "pg2 hit15 hitv31",
                                       "pg1 hit1 hitvs16"};
        for (const SpotView& view : spotViews) {
            for (std::size_t spot = 1; spot <= view.closeUps.size(); ++spot)
                views.push_back(view.wall + " " + view.way + numbered(" hit", static_cast<int>(spot)) + view.suffix);
        }
        for (const std::string& view : views) {
            run("go " + view);
            for (const auto& [thing, at] : unreachedInSight()) {
                // The taps for the previous thing may have led away from the view.
                run("go " + view);
                std::string trail = view;
                std::optional<Point> centre = at;
                // The walk goes on only while each tap changes the scene and the thing is still in
                // sight but out of reach, for at most four taps.
                for (int taps = 0; centre && taps < 4; ++taps) {
                    const std::string from(player.scene());
                    player.tap(*centre);
                    run("settle");
                    trail += " > " + std::string(player.scene());
                    const auto still = unreachedInSight();
                    const auto there = still.find(thing);
                    const bool onwards = there != still.end() && player.scene() != from;
                    centre = onwards ? std::optional(there->second) : std::nullopt;
                }
                // However the walk ended, the thing must now be live; one that has vanished fails.
                EXPECT_TRUE(std::ranges::any_of(player.visibleClips(),
                                                [&](const Player::Sighting& there) {
                                                    return lastName(there.path) == thing && player.live(there.clip);
                                                }))
                    << "a tap on " << thing << " leads " << trail;
            }
        }
    }
};

// Back skips the view in between: s22 entered through s25 returns to pg1.
TEST_F(Room1, EveryHotSpotLeadsToItsCloseUpAndBackToItsWall) {
    for (const SpotView& view : spotViews) {
        int spot = 0;
        for (const int closeUp : view.closeUps) {
            run("go " + view.wall + " " + view.way + numbered(" hit", ++spot) + view.suffix);
            run(numbered("expect scene s", closeUp) + "; touch back_btn; expect scene " + view.wall);
        }
    }
}

TEST_F(Room1, TheFirstWallsHotSpotsWaitForTheRoomStart) {
    run("expect not visible invent_mc; expect visible time_mc; expect visible time_txt");
    // Right after the tap hit1 is still dead; a wait of 0 is enough to let the room start run.
    run("go pg2; tap pre_btn; expect not live hit1; wait 0; expect live hit1");
}

TEST_F(Room1, ADoorSwingsOnlyWhenItIsFirstSeenOpen) {
    // The ninth dial stops at 2 and the tap brings it to 3. The close-up's door still stands at
    // frame 1 after 100, then swings to 16, while the wall's copy is at 16 at once.
    run("go pg1 hit6 hitv5; dial puzzle5.s 3 3 3 3 3 3 3 3 2; tap puzzle5.s9; wait 100; expect frame po3.henDoor 1");
    run("settle; expect frame po3.henDoor 16; tap back_btn; expect frame cgd_576.henDoor 16");
}

TEST_F(Room1, ASelectionOutlivesItsGlowButNotBack) {
    run("go pg1 hit4 object1; go pg1 hit3 object6; expect not live object6; go pg2 hit6 hits27");
    // Misused, item 1 loses its glow but stays selected, so s1 takes it without a new select. With
    // item 6 it is the other way round: after Back the icon glows but the selection is gone, and
    // s2 takes nothing.
    run("use 1 iogocopy_906.s2; expect held 1 6");
    EXPECT_FALSE(glows("inventory.obj1"));
    run("touch iogocopy_906.s1; expect held 6; select 6; touch back_btn; expect not flag h6");
    EXPECT_EQ(player.find("inventory.obj6").glow().value_or(Glow{}).colour, 0xFFFFCCU);
    run("touch hit6; expect frame iogo_820.s1 2; touch hits27 iogocopy_906.s2; expect held 6");
}

TEST_F(Room1, BackWorksWhereverADelayedJumpLands) {
    const struct {
        std::string_view upTo, lastMove, lands, wall;
    } jumps[]{
        {"iogocopy_906.s6", "select 3; tap iogocopy_906.s6", "s27", "pg2"},
        {"dial puzzle2", "dial puzzle2.s 3 1 0; tap puzzle2.s3", "s7", "pg2"},
        {"dial puzzle4", "dial puzzle4.s 2 3 1 3; tap puzzle4.s4", "s13", "pg1"},
        {"dial puzzle6", "dial puzzle6.s 2 1 4 2; tap puzzle6.s4", "s10", "pg2"},
        {"iophiocopy2_867.s9", "select 27; tap iophiocopy2_867.s9", "s2", "pg1"},
    };
    // A last move completes a lock or uses an item. In the row for puzzle2, 0 leaves the third
    // dial at 1 and the tap turns it to 2, which makes 3 1 2.
    for (const auto& jump : jumps) {
        SCOPED_TRACE(jump.lands);
        Player hasty({.level = 1});
        playWalkthrough(hasty, "room1", jump.upTo);
        play(hasty, jump.lastMove);
        // Back is tapped while the jump is still pending. The jump wins, so the scene it lands in
        // must send the next Back to its own wall.
        play(hasty, "tap back_btn; settle");
        EXPECT_EQ(hasty.scene(), jump.lands);
        EXPECT_FALSE(hasty.live(hasty.find("hit" + std::string(jump.lands))));
        play(hasty, "touch back_btn");
        EXPECT_EQ(hasty.scene(), jump.wall);
    }
}

TEST_F(Room1, LocksRefuseTheirCodesUntilTheCluesAreSeen) {
    run("go pg2 hit10; dial puzzle3.s 2 1 4 7; expect not flag ph11; go pg2 hit10; expect frame puzzle3.s4 1");
    run("go pg2 hit4 hits7; dial puzzle2.s 3 1 2; expect not flag ph2");
    run("go pg1 hit13 hits13 tfuocdpouf_878.pillow tfuocdpouf_878.hitpillow; dial puzzle4.s 2 3 1 4");
    run("expect not flag ph23; go pg2 hit5 hits10; dial puzzle6.s 2 1 4 3; expect not flag ph31");

    // With hit17 seen, the same 2 1 4 3 opens puzzle6. Item 20's box refuses 4 4 in the same way
    // until hit14 has been seen.
    run("go pg2 hit17; go pg2 hit5 hits10; dial puzzle6.s 2 1 4 3; touch FTUYSXRTY_786.object20; go pg2 hit7");
    run("examine 20; dial panel5_mc.box1.s 4 4; expect not flag ph50; close; go pg2 hit14; examine 20");
    run("expect frame panel5_mc.box1.s1 1; dial panel5_mc.box1.s 4 4; close; expect frame inventory.obj20 2");
}

TEST_F(Room1, ALockOpensAlthoughItsSceneWasLeft) {
    // The lock opens exactly 100 after the last tap, although Back has left its scene by then, and
    // the wall shows the result.
    run("go pg1 hit6 hitv5; dial puzzle5.s 3 3 3 3 3 3 3 3 2; look; tap puzzle5.s9; tap back_btn");
    run("wait 99; expect not flag ph24; wait 1; expect flag ph24; expect calls interAdFun");
    run("go pg1 hit6 hitv5 puzzle5.object21; go pg1; expect frame cgd_576 2; expect not visible cgd_576.object21");
}

TEST_F(Room1, TilesPairInAnyOrderButNoPairTwice) {
    // Read in twos, the first try holds 1 5 and 5 1, so 2 and 4 are missing. Turning tiles 3 and 4
    // to 4 and 2 completes the nine pairs.
    run("go pg2 hit12; dial puzzle8.s 1 5 5 1 14 3 8 6 7 11 9 12 10 13 15 17 18 16; expect not flag ph52");
    run("dial puzzle8.s 0 0 4 2; touch puzzle8.object38; go pg2 hit15; expect not visible UP_775.object38");
}

TEST_F(Room1, AnItemSpentWhileItsPanelIsOpenStaysGone) {
    playUpTo("dial puzzle2");
    // The tap on s3 completes the code, and the panel of item 18 opens before the item is spent.
    // Closing the panel must not bring the icon back.
    run("dial puzzle2.s 3 1 0; select 18; close; tap puzzle2.s3; tap inventory.obj18; settle");
    run("expect visible panel4_mc; close; expect not visible inventory.obj18; expect held 9 15 10 11");
}

TEST_F(Room1, OnePanelOpensAtATime) {
    run("go pg1 hit1 object9; go pg1 hit5 object8; examine 9; select 8");
    run("expect not visible panel2_mc; expect not flag h8; expect not live back_btn; close; expect live back_btn");
}

TEST_F(Room1, APopTakesItsTimeAndEndsThePinsSelection) {
    playUpTo("hit6 hitv4");
    // The touch without item 14 leaves b9 whole. The first pop ends the selection, so the tap on
    // b7 does nothing. After 599 the pop is unfinished and Back hidden; at 600 the flag is set.
    run("go pg2 hit15 hitv31 vjhik_797.b9; expect frame vjhik_797 1; select 14; tap vjhik_797.b9");
    run("tap cuioghcopy6_838.b7; expect frame cuioghcopy6_838 1; wait 599; expect frame vjhik_797 3");
    run("expect not flag ph39; expect not visible back_btn; wait 1; expect flag ph39; expect live back_btn");
    run("expect live vjhik_797.object34");
}

// A thing that lies about is taken only where it lies. Each view that shows it from afar shows it until it is taken,
// and a tap on it there takes nothing.
TEST_F(Room1, WhatLiesAboutIsSeenFromAfarUntilItIsTakenWhereItLies) {
    const std::string s25 = "pg1 hit6", s30 = "pg2 hit1", s31 = "pg2 hit15", s34 = "pg1 hit2", s38 = "pg2 hit1 hitv2";
    const struct {
        int item;
        std::string takenFrom;
        std::vector<std::string> seenFrom;
    } things[]{
        {1, "pg1 hit4", {"pg1", s25, s34}},  {2, "pg2 hit2", {"pg2", s30, s38}}, {3, "pg2 hit14", {"pg2", s31}},
        {4, "pg2 hit9", {"pg2", s30, s31}},  {5, "pg1 hit12", {"pg1", s25}},     {6, "pg1 hit3", {"pg1"}},
        {7, "pg2 hit14", {"pg2", s31}},      {8, "pg1 hit5", {"pg1", s25, s34}}, {9, "pg1 hit1", {"pg1", s34}},
        {15, "pg1 hit4", {"pg1", s25, s34}},
    };
    for (const auto& thing : things) {
        const std::string object = numbered("object", thing.item);
        for (const std::string& view : thing.seenFrom) {
            SCOPED_TRACE(object + " from " + view);
            run("go " + view + "; expect visible " + object + "; expect not live " + object);
            // The tap goes to a point on the stage, since the clip is not live here and whatever
            // lies there should answer.
            player.tap(player.find(object).bounds().centre());
            run("settle; expect not holds " + std::to_string(thing.item));
        }
        run("go " + thing.takenFrom + " " + object + "; expect holds " + std::to_string(thing.item));
        for (const std::string& view : thing.seenFrom) run("go " + view + "; expect not visible " + object);
    }
}

// A balloon in sight, or a thing that glints as things to take do, is reached by a tap on it: it pops or comes away
// there, or the tap leads to a view where it does.
TEST_F(Room1, WhatGlintsOrFloatsInSightCanBeReached) {
    expectEverythingInSightReached();
}

// Popped from afar, a balloon leaves its piece where only a nearer view offers it.
TEST_F(Room1, ThePiecesOfBalloonsPoppedFromAfarCanBeReached) {
    playUpTo("hit6 hitv4");
    run("go pg1 hit6; use 14 cuioghcopy14_969.b1; go pg1 hit2; use 14 cuioghcopy13_955.b2; use 14 cuioghcopy7_976.b3");
    run("go pg2 hit1; use 14 cuioghcopy8_985.b4; use 14 cuioghcopy15_1024.b6");
    run("go pg2 hit15; use 14 cuioghcopy6_1029.b7; use 14 viupgbip_1032.b8; use 14 vjhik_1038.b9; settle");
    expectEverythingInSightReached();
}

TEST_F(Room1, BalloonsPoppedFromAfarLeaveTheirPiecesCloseBy) {
    playUpTo("hit6 hitv4");
    // The far copy of object29 is not live, so the piece is taken from the nearer one behind
    // hitv2. Pops do not spend item 14.
    run("go pg2 hit1; use 14 cuioghcopy8_985.b4; use 14 cuioghcopy15_1024.b6; expect not live "
        "cuioghcopy8_985.object29");
    run("touch hitv2 cuioghcopy8_598.object29; go pg2; expect visible cuioghcopy3_817.object31");
    run("touch hit15; use 14 cuioghcopy6_1029.b7; use 14 vjhik_1038.b9");
    run("touch hitv31 cuioghcopy6_838.object32 vjhik_797.object34; expect holds 14");
}

TEST_F(Room1, APopCompletesOnceWhenItsSceneIsLeft) {
    playUpTo("hit6 hitv4");
    // The pop goes on after its scene is left. Until it ends, the nearer b3 must be dead, or it
    // could be popped a second time.
    run("go pg1 hit2; select 14; tap cuioghcopy7_976.b3; tap hitv3; expect not live cuioghcopy7_894.b3");
    run("tap back_btn; settle; expect flag ph33; go pg1 hit1 cuioghcopy16_601.object28; expect holds 28");
}

TEST_F(Room1, TheWayToThePoppedSnailKeepsTheSelectionAndArmsNoHotSpot) {
    playUpTo("go pg1 hitba");
    // Item 14 stays selected through this Back, unlike item 6 in the test of the selection above.
    run("go pg1; select 14; touch hitba; expect not live hitv4; touch back_btn; expect scene pg1; expect flag h14");
}

TEST_F(Room1, StarsShareASlotAndGoInOnlyOnceBothAreFound) {
    playUpTo("examine 20");
    run("go pg1 hit2 hit1s34; use 22 fkcyuhcopy13_499.s1; expect not flag ph57");
    run("examine 20; dial panel5_mc.box1.s 4 4; touch panel5_mc.box1.star2; close");
    // With both stars found, the first touch places one and ends the selection, so the second
    // touch places none and item 22 must be selected again.
    run("select 22; expect text name_mc.name_txt 2Stars; touch fkcyuhcopy13_499.s1 fkcyuhcopy4_491.s1");
    run("expect not flag ph58; select 22; expect text name_mc.name_txt 1Star; go pg1 hit2");
    run("expect frame fkcyuhcopy8_943 2; use 22 fkcyuhcopy7_942.s1; expect not holds 22");
}

TEST_F(Room1, EggsWaitForTheGardenPictureAndTheDoorForTheBasket) {
    playUpTo("hit6 hitv4");
    // Refused, item 10 stays held and selected, and the icon of item 9 keeps its look.
    run("examine 9; use 10 panel3_mc.cuigfu_755.object39; expect holds 10; expect flag h10");
    run("use 23 panel3_mc.cuigfu_755.object39; expect not flag h23; close");
    run("expect alpha inventory.obj9.b1 1; expect alpha inventory.obj9.e3 0");

    // Item 13 is refused with one star in place and works with both; afterwards opendoor leads to
    // s33.
    run("go pg1 hit2 hit1s34; expect not visible opendoor; use 22 fkcyuhcopy13_499.s1");
    run("use 13 fkcyuhcopy2_494.lastk; expect holds 13; use 22 fkcyuhcopy4_491.s1; use 13 fkcyuhcopy2_494.lastk");
    run("expect scene pg1; go pg1 hit2 hit1s34 opendoor; expect scene s33; expect live opendoor");
}

TEST(Room1Fixture, TheSecondMusicBoxGivesUpItsScrewsInOrder) {
    // The factory adds this device to the room, sets its lid flag and offers the screwdriver, so
    // the test needs none of the steps before. The content test lets the device go unplaced, as
    // item 18 could otherwise be given twice.
    const auto create = [](RoomHost& host, const Clip& clip) {
        auto room = std::make_unique<room1::Level1>(host, clip);
        room->define({room1::screwedMusicBox()});
        room->set(room1::musicBoxLidUp);
        offer({room1::screwdriver})(room->cue());
        return room;
    };
    Player player({.level = 1, .content = &shellWithFixture("music-box"), .rooms = {{"level1", create}}});
    play(player, "touch object17 Symbol2copy2_801.back; expect held 17; use 17 Symbol2copy2_801.back");
    for (int screw = 1; screw <= 4; ++screw) {
        // Screws 1 to 4 set ph17 to ph20.
        play(player, numbered("touch Symbol2copy2_801.srw", screw) + numbered("; expect flag ph", 16 + screw));
    }
    play(player, "touch Symbol2copy2_801.object18; expect held 18");
}

}  // namespace
}  // namespace mossgate
