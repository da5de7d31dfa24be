/*
 * Bakes small SVG sources and checks the error messages, what a second bake renders again, and how
 * pictures are shared and placed. The fixture writes a file of definitions and a main file that
 * includes it, then calls bakeBundle. The later tests load the manifest into a Library, so they
 * see what the game would.
 */
#include <gmock/gmock.h>

#include "platform/stage/library.h"
#include "tests/support/scratch.h"
#include "tools/bake/bundle.h"

// Fontconfig keeps its configuration, in a form that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace mossgate::bake {
namespace {

struct BakeTest : testing::Test {
    // `props` starts on line 2 of its file.
    Bundle bake(const std::string& props, const std::string& scenes) const {
        scratch.write("props.svg", "<svg><defs>\n" + props + "</defs></svg>");
        scratch.write("main.svg", "<svg><xi:include href='props.svg'/><g data-class='room'>" + scenes + "</g></svg>");
        return bakeBundle(scratch / "main.svg", scratch / "cache");
    }

    Scratch scratch;
};

TEST_F(BakeTest, AMistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"<use id='a' href='#nothing'/>", "nothing has the id nothing"},
        {"<rect id='a' fill='url(#nothing)'/>", "nothing has the id nothing"},
        {"<filter id='a'><feDropShadow/></filter>", "<feDropShadow> would not be drawn"},
        {"<g id='a'/><g id='a'/>", "the id a is also used"},
        {"<g id='a'><use href='#a'/></g>", "this refers to itself"},
        {"<text id='a' font-family='Comic Sans'/>", "the font Comic Sans"},
        {"<g id='a' data-frame='2'/>", "unknown attribute data-frame"},
        {"<g id='a' data-frames='3-2'/>", "cannot read data-frames"},
        {"<g id='a' data-keys='1: z=4'/>", "cannot read data-keys"},
        {"<path id='a' d='M0 0L5'/>", "cannot read d"},
        {"<g id='a' data-name='b' data-length='2'><g data-frames='3'/></g>", "frame 3 lies beyond"},
        {"<g id='a'><g data-name='b'/><g data-name='b' data-frames='2'/></g>", "b shares a frame"},
        {"<rect id='a' width='9000' height='9'/>", ""},
        {"<xi:include href='missing.svg'/>", "cannot read"},
        {"<g id='a'></rect>", "Start-end tags mismatch"},
    };
    for (const auto& [props, message] : mistakes) {
        const std::string expected =
            message.empty() ? "main.svg:1: the picture is too large" : "props.svg:2: " + message;
        const auto attempt = [&, &text = props] { bake(text, "<use href='#a'/>"); };
        EXPECT_THAT(attempt, testing::ThrowsMessage<ContentError>(testing::HasSubstr(expected))) << props;
    }
}

// The cut shows 100 by 100 units. The first use shows the circle at x 20, and the second, moved by
// -200, shows the one at x 220 in the same spot. A new colour for the second circle thus changes
// one picture of the two. Moving the definition down a line changes neither.
TEST_F(BakeTest, RedoesOnlyThePicturesThatShowWhatChanged) {
    const auto wall = [](const std::string& colour) {
        return "<g id='wall'><circle cx='20' cy='20' r='9'/><circle cx='220' cy='20' r='9' fill='" + colour + "'/></g>";
    };
    const std::string scenes =
        "<g data-sequence='' data-cut='0 0 100 100'><use href='#wall'/><use href='#wall' x='-200'/></g>";
    EXPECT_EQ(bake(wall("red"), scenes).rendered, 2);
    EXPECT_EQ(bake("\n<!-- moved down -->" + wall("red"), scenes).rendered, 0);
    EXPECT_EQ(bake(wall("blue"), scenes).rendered, 1);
}

TEST_F(BakeTest, StoresEqualPicturesOnceAndBakesThroughTheCamera) {
    const Bundle bundle =
        bake("<text id='dial' data-glyphs='012' font-size='20'/><rect id='tile' width='10' height='20'/>",
             "<g transform='scale(4)'><use data-name='tile' href='#tile'/></g>"
             "<use data-name='s1' href='#dial' x='100'/><use data-name='s2' href='#dial' x='133.3'/>");
    Library library;
    library.add("room", bundle.manifest);
    // One picture for the tile and three for the glyphs 0, 1 and 2, which both dials share
    // although they stand at different places.
    EXPECT_EQ(library.pictures().size(), 1 + 3);
    // The tile of 10 by 20 is 40 by 80 under the scale of 4, and is baked at 1.5 pixels to the
    // unit.
    EXPECT_EQ(library.picture(0).pixels(), (Rect{0, 0, 60, 120}));
    EXPECT_EQ(library.find("room")->layers.back().child->length, 3);
}

TEST_F(BakeTest, SharedArtIsBakedOnceForUsesOfNearEqualSize) {
    const Bundle bundle = bake("<rect id='tile' data-shared='4' width='10' height='20'/>",
                               "<use href='#tile' transform='translate(100.3 50) scale(2.5)'/>"
                               "<use href='#tile' transform='rotate(30) scale(4)'/><use href='#tile'/>");
    Library library;
    library.add("room", bundle.manifest);
    ASSERT_EQ(library.pictures().size(), 2);
    // This is the size for a scale of 4, although picture 0 belongs to the first use, whose scale
    // is 2.5.
    EXPECT_EQ(library.picture(0).pixels(), (Rect{0, 0, 60, 120}));
    const Rect placed = library.find("room")->layers.front().art.placement * library.picture(0).pixels();
    EXPECT_NEAR(placed.x, 100.3, 0.01);
    // The placement must shrink the larger picture to the size asked for: 50 + 20 * 2.5 = 100.
    EXPECT_NEAR(placed.bottom(), 100, 0.01);
}

}  // namespace
}  // namespace mossgate::bake
