/*
 * Drives the stage through a small fixture of clips and checks the order of scripts, the lifetime
 * of clips and what they own, pointer input, timers, tweens and drawing. Handlers and the stage's
 * own complaints go into one shared log, and a test empties it before a step and compares what the
 * step added. Time passes only when a test advances the stage, so the results don't depend on the
 * machine's speed. One further test plays a level and compares a canvas that draws changes with
 * one that draws everything.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <cstring>

#include "tests/support/play.h"
#include "tests/support/scratch.h"

namespace mossgate {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StageTest : testing::Test {
    StageTest() {
        // The definitions and the scene's script have to be in place before root.start(), which is
        // what makes the first clips and runs the first frames.
        root.define("Box", [this](const Clip& box) {
            log.push_back("box made");
            box.onFrame(1, note("box 1"));
            box.onFrame(5, note("box 5"));
        });
        root.define("Prize", [this](const Clip&) { log.push_back("prize made"); });
        root.onFrame("one", note("scene one"));
        root.start();
    }

    Handler note(std::string text) {
        // The text is captured by value because the handler runs long after note has returned.
        return [this, text] { log.push_back(text); };
    }
    // Returns the log and leaves it empty, so each comparison covers just what happened since the
    // last call.
    std::vector<std::string> taken() { return std::exchange(log, {}); }
    void wait(Millis time) { stage.advanceTo(stage.now() + time); }
    void tap(Point at) {
        stage.press(at);
        stage.release(at);
    }

    // The strongest of red, green and blue at each point of the desktop's picture, or 'w' for white.
    std::string coloursAt(std::initializer_list<Point> points) {
        const Scratch scratch;
        OffscreenCanvas canvas(content);
        canvas.draw(stage.draw(), stage.screen());
        canvas.savePng(scratch / "shot.png");
        png_image image{.version = PNG_IMAGE_VERSION};
        png_image_begin_read_from_file(&image, (scratch / "shot.png").c_str());
        // The pixels are read in the format the file itself has and indexed as three bytes each,
        // so the saved picture must have no alpha channel. A row stride of 0 means rows without
        // padding, which the index below relies on.
        std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
        std::string colours;
        for (const Point at : points) {
            const auto pixel = std::span(rgb).subspan(3 * std::lround(at.y * image.width + at.x), 3);
            // White needs all three parts above 200. Otherwise the largest wins, so {10, 20, 250}
            // gives 'b'; on a tie the first does, so black and dark grey count as 'r'.
            colours += std::ranges::min(pixel) > 200 ? 'w' : "rgb"[std::ranges::max_element(pixel) - pixel.begin()];
        }
        return colours;
    }

    const ContentFiles& content = shellWithFixture("stage");
    // Members are set up in this order: the log must exist before the stage that reports faults
    // into it, and the stage before its root is taken.
    std::vector<std::string> log;
    Stage stage{content.library(), "bench", [this](const std::string& fault) { log.push_back(fault); }};
    Clip root = stage.root();
};

TEST_F(StageTest, AFrameStartsItsNewChildrenBeforeItsOwnScript) {
    EXPECT_THAT(taken(), ElementsAre("box made", "box 1", "scene one"));
    root["box"].goTo(5);
    EXPECT_THAT(taken(), ElementsAre("prize made", "box 5"));
    // The box is already on frame 5, so going there again makes no clips and runs no script.
    root["box"].goTo(5);
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(StageTest, EnteringASceneAnewRenewsOnlyItsOwnClips) {
    const Clip box = root["box"];
    const Clip under = root["under"];
    // A timer, a follower and a tween all hang on the box. After the scene is entered anew, the
    // tap and the wait of 1s would set off each of them, and none may be heard.
    box.after(10ms, note("late"));
    box.follow(StageEvent::press, note("pressed"));
    box.tween({.x = 0}, 10ms, note("tweened"));
    taken();

    root.enter("one");
    tap({1, 1});
    wait(1s);
    EXPECT_THAT(taken(), ElementsAre("box made", "box 1", "scene one"));
    EXPECT_FALSE(box);
    EXPECT_EQ(root["under"], under);
    box["lid"].goTo(7);  // a handle to a clip that is gone does nothing, and complains of nothing
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(StageTest, WhatAClipKeepsOutlivesTheHandlerThatRemovesItButNotTheClip) {
    auto object = std::make_shared<int>();
    const std::weak_ptr<int> kept = object;
    // The pointer is moved in, so the clip becomes the sole owner and the weak pointer shows the
    // moment it lets go.
    root["box"].keep(std::move(object));
    root["box"].follow(StageEvent::press, [&] {
        root.enter("one");
        log.push_back(kept.expired() ? "let go" : "kept");
    });
    taken();
    stage.press({1, 1});
    EXPECT_THAT(taken(), ElementsAre("box made", "box 1", "scene one", "kept"));
    EXPECT_TRUE(kept.expired());
}

// A release calls the stage again from inside itself, and the click that follows may still reach the kept object.
TEST_F(StageTest, WhatAClipKeepsOutlivesTheWholeCallFromTheFrontEnd) {
    auto object = std::make_shared<int>();
    const std::weak_ptr<int> kept = object;
    root["box"].keep(std::move(object));
    // The empty handler arms the box so that it takes the press; without it the release would not
    // be the box's to handle.
    root["box"].onPress([] {});
    root["box"].on(ClipEvent::release, [&] { root.enter("one"); });
    root.follow(StageEvent::click, [&] { log.push_back(kept.expired() ? "let go" : "kept"); });
    stage.press({150, 150});
    taken();
    stage.release({150, 150});
    EXPECT_THAT(taken(), ElementsAre("box made", "box 1", "scene one", "kept"));
    EXPECT_TRUE(kept.expired());
}

TEST_F(StageTest, ScriptsStopWhenTheirFrameIsLeft) {
    const Clip box = root["box"];
    // The first script leaves frame 2 while a second one is still waiting there. That second one
    // is dropped, and frame 5 runs in full.
    box.onFrame(2, [&] { box.goTo(5); });
    box.onFrame(2, note("too late"));
    taken();
    box.goTo(2);
    EXPECT_THAT(taken(), ElementsAre("prize made", "box 5"));
}

TEST_F(StageTest, MismatchesWithTheContentNameItsFile) {
    taken();
    root["nothing"];
    root.goTo("three");
    root["box"].goTo(6);
    root["count"].setText("2");
    root.goTo("two");  // nothing implements Stranger
    EXPECT_THAT(log, testing::AllOf(testing::SizeIs(5), testing::Each(HasSubstr("tests/content/stage/main.svg:"))));
}

TEST_F(StageTest, PlaysAtTheFrameRateAndGlidesBetweenSteps) {
    const Clip box = root["box"];
    const double home = box["lid"].bounds().x;
    box.stepAfter(300ms);
    // Half of the 300ms has passed, so the box still counts as on frame 1 while its lid is already
    // drawn on its way to the next.
    wait(150ms);
    EXPECT_EQ(box.frame(), 1);
    EXPECT_NEAR(box["lid"].bounds().x - home, 5, 0.01);

    box.playFrom(2);  // which drops the step
    // 67ms carries the box exactly two frames on, from 2 to 4, so a frame lasts between about 22.3
    // and 33.5ms.
    wait(67ms);
    EXPECT_EQ(box.frame(), 4);
    wait(1s);
    EXPECT_EQ(box.frame(), 5);
    EXPECT_FALSE(stage.nextDue() || stage.animating());
}

TEST_F(StageTest, APressGoesToTheTopmostArmedOrBlockingClip) {
    const Point both{410, 110};  // plain art lies on top here, and `over` has alpha 0
    root["under"].onPress(note("under"));
    root["porthole.view"].onPress(note("view"));
    root.follow(StageEvent::press, note("stage"));
    const auto pressed = [&](Point at) {
        taken();
        tap(at);
        return taken();
    };
    EXPECT_THAT(pressed(both), ElementsAre("under", "stage"));
    // A second onPress takes the place of the first, so "replaced" is never heard. Followers of
    // the stage hear the press whichever clip takes it, even when the cover blocks it.
    root["over"].onPress(note("replaced"));
    root["over"].onPress(note("over"));
    EXPECT_THAT(pressed(both), ElementsAre("over", "stage"));
    EXPECT_TRUE(stage.handCursor());
    EXPECT_THAT(pressed({720, 120}), ElementsAre("view", "stage"));
    EXPECT_THAT(pressed({800, 120}), ElementsAre("stage"));  // outside the window
    root["cover"].show();
    EXPECT_THAT(pressed(both), ElementsAre("stage"));
    EXPECT_FALSE(stage.handCursor());
}

TEST_F(StageTest, AClickNeedsItsReleaseOnTheSameClip) {
    const Point on{550, 250};
    root["under"].onClick(note("click"));
    root["under"].on(ClipEvent::over, note("over"));
    root["under"].on(ClipEvent::out, note("out"));
    taken();
    // The first release misses the clip and the second press is cancelled, so neither clicks. The
    // pointer stays on the clip after the cancelled press, which is why the final tap brings no
    // further "over".
    stage.press(on);
    stage.release({10, 10});
    stage.press(on);
    stage.cancelPress();
    stage.release(on);
    tap(on);
    EXPECT_THAT(taken(), ElementsAre("over", "out", "over", "click"));
}

TEST_F(StageTest, ADragKeepsToThePointerOnAScaledScreen) {
    stage.resize({640, 1620});
    root.setScale(0.5, 2);
    root["hand"].startDrag();
    // The root's scale is undone on each axis by itself: 225 / 0.5 = 450 and 300 / 2 = 150.
    stage.move({225, 300});
    EXPECT_EQ(root["hand"].position(), (Point{450, 150}));
    EXPECT_TRUE(root["hand"].overlaps(root["under"]));
    root["hand"].stopDrag();
    stage.move({0, 0});
    EXPECT_EQ(root["hand"].position(), (Point{450, 150}));
}

TEST_F(StageTest, TimersAndTweensFallDueInOrderWithinOneAdvance) {
    const Clip under = root["under"];
    taken();
    const Timer ticking = root.every(400ms, note("tick"));
    under.tween({.x = 0}, 100ms, note("replaced"));
    // The second tween replaces the first, whose end is never reported. The position is compared
    // exactly, so the tween has to finish on its target and not on a rounded sum of steps.
    under.tween({.x = -1000.1}, 500ms, [&] { log.push_back(under.position().x == -1000.1 ? "arrived" : "astray"); });
    root.after(900ms, [&] { ticking.cancel(); });
    // In one advance of a minute the tick comes at 400ms, the arrival at 500 and another tick at
    // 800; the cancel at 900 must take effect before the tick due at 1200.
    wait(1min);
    EXPECT_THAT(taken(), ElementsAre("tick", "arrived", "tick"));
}

TEST_F(StageTest, AToAndFroWantsDrawingOnlyWhileItShows) {
    const Clip under = root["under"];
    under.tweenToAndFro({.scale = 1.2}, 500ms, 200ms);
    // 600ms falls in the 200ms rest after the 500ms way out, and 1300ms in the rest after the way
    // back, which ends at 1200ms. The scale is therefore exact at both moments.
    wait(600ms);
    EXPECT_EQ(under.scale().x, 1.2);
    wait(700ms);
    EXPECT_EQ(under.scale().x, 1);
    EXPECT_TRUE(stage.animating() && stage.settled());
    under.moveTo({0, 1500});
    EXPECT_FALSE(stage.animating());
}

TEST_F(StageTest, DrawsWindowsRotationsLinesGlowsAndOrder) {
    const auto probe = [&] {
        return coloursAt({{720, 120}, {800, 120}, {380, 600}, {300, 680}, {1000, 700}, {603, 250}, {450, 150}});
    };
    root["over"].setAlpha(1);
    EXPECT_EQ(probe(), "rbrbbbg");
    root["hand"].setRotation(90);
    root["pad"].beginLine({950, 700}, 10, 0x00FF00);
    root["pad"].lineTo({1050, 700});
    root["under"].setGlow(Glow{.blur = 7, .strength = 5, .quality = 5});
    root["under"].raise();
    // Turning the hand moves its red from {380, 600} to {300, 680}, the line makes the fifth point
    // green, the glow whitens the sixth, and raising `under` turns the last from green to red.
    EXPECT_EQ(probe(), "rbbrgwr");
}

TEST(Canvas, DrawingOnlyTheChangesGivesThePictureThatDrawingItAllDoes) {
    const auto newSurface = [] {
        return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, 500, 300, 32, SDL_PIXELFORMAT_XRGB8888));
    };
    const SdlSurface patched = newSurface();
    const SdlSurface whole = newSurface();
    Canvas patcher(gameContent());
    Canvas painter(gameContent());
    Player player({.level = 3});
    int inputs = 0;
    player.onInput = [&](const std::string& line) {
        // The patcher draws at every input, because its surface is right only if no change was
        // missed. The painter forgets what it drew and starts afresh at every tenth input, when
        // the two surfaces are compared byte for byte.
        patcher.draw(player.stage().draw(), stageRect, *patched);
        if (++inputs % 10 != 0) return;
        painter.forget();
        painter.draw(player.stage().draw(), stageRect, *whole);
        ASSERT_EQ(std::memcmp(patched->pixels, whole->pixels, whole->h * whole->pitch), 0) << inputs << ": " << line;
    };
    playWalkthrough(player, "room3");
}

TEST_F(StageTest, ACentredTextGrowsBothWays) {
    const Rect one = root["count"].bounds();
    root["count"].setText("000");
    const Rect three = root["count"].bounds();
    // The middle stays at 900 while the text grows to about three times its width; a text anchored
    // at its left edge would have moved its middle to the right.
    EXPECT_NEAR(three.centre().x, 900, 2);
    EXPECT_NEAR(three.width, 3 * one.width, one.width / 2);
}

}  // namespace
}  // namespace mossgate
