/*
 * Works the level editor as a finger would, dragging bodies, corners and handles, and reads the
 * result mostly from the text of the saved level. Most tests append sections to the same bare
 * level and drag in level coordinates, so expected values follow from the distance dragged. A save
 * that succeeds also leaves the editor and opens the level anew, which shows that the written text
 * loads; to edit further, a test has to reopen it. The rest covers leaving without a save, a save
 * that fails and what the editor draws.
 */
#include <sys/resource.h>

#include <csignal>

#include "support/TestEditor.h"

namespace vemo {
namespace {

using testing::HasSubstr;

const std::string kBare = "general; size 800 450; start 200 500; finish 700 200; bg hills 0 0; done;";

// Its half diagonal is 100, so the three turning handles start 170, 240 and 310 from its middle.
const std::string kShape =
    "shape; shapename block; position 480 320; size 160 120; anchorpoint 80 60; constrain false;";
// The resize handle sits at the top left corner, 80 left of the middle and 60 above it.
constexpr Point kMiddle{480, 320};
constexpr Point kResizeHandle{400, 380};

// At so many degrees clockwise from where a turning handle has the value 0.
Point aroundShape(float distance, float degrees) {
    // The value 0 lies up and to the left, 45 degrees before straight up. So aroundShape(170, 45)
    // is right above the middle, at 480 490.
    return kMiddle + rotatePoint(Point{0, distance}, degrees - 45);
}

TEST(Editor, DragsTheBodyWithTheHighestPriorityByWhereItWasGrabbed) {
    TestEditor game(kBare +
                    "point; position 210 500; done; point; position 210 500; countdown 7; done;"
                    "gravitywell; position 700 200; radius 150; done");
    // Grabbed 5 left of the star's middle and 10 above it. That offset is kept, so a drop at 305
    // 410 puts the star at 310 400. The countdowns tell which of the two has moved.
    game.drag({205, 510}, {305, 410});  // the newer of two stars, over the ball
    game.drag({700, 200}, {650, 150});  // the hole, inside the well
    // Still inside the well's radius of 150 but away from its middle, so this drag takes the well
    // itself.
    game.drag({800, 200}, {810, 230});
    const std::string saved = game.save();
    EXPECT_THAT(saved, HasSubstr("start 200 500\nfinish 650 150\n"));
    EXPECT_THAT(saved, HasSubstr("position 210 500\nmovespeed 0\nmovedirection 0\ncountdown 0\n"));
    EXPECT_THAT(saved, HasSubstr("position 310 400\nmovespeed 0\nmovedirection 0\ncountdown 7\n"));
    EXPECT_THAT(saved, HasSubstr("gravitywell\nposition 710 230\n"));

    // The save has closed the editor, so the finish is now read from the level as loaded again.
    game.run("expect edit false\n expect started false");
    EXPECT_EQ(game.layer().finishPoint, (Point{650, 150}));
}

TEST(Editor, TheTopCornerSnapsToOneScreenFromTheBottomOne) {
    // Sizes count from the bottom corner at -20 -30. A finger at 949 611 makes 969 by 641, both
    // less than 10 from a screen and so snapped to 960 by 640. At 950 the width is exactly 10 off
    // and stays 970. A corner dragged past the other one gives 0, not a negative size.
    const std::pair<Point, std::string> cases[] = {
        {{949, 611}, "size 960 640\n"},
        {{950, 611}, "size 970 640\n"},
        {{931, 590}, "size 960 620\n"},
        {{-100, 300}, "size 0 330\n"},
    };
    for (const auto& [finger, line] : cases) {
        TestEditor game(kBare);
        game.drag({0, 0}, {-20, -30});
        game.drag({800, 450}, finger);
        EXPECT_THAT(game.save(), HasSubstr(line));
    }
}

TEST(Editor, EmptySpaceDragsTheViewWithTheFingerAtAnyZoom) {
    TestEditor game(kBare);
    // Each pass ends by zooming out, so the order of these values has to be that of the zoom
    // steps.
    for (const float zoom : {1.0f, 0.75f, 0.5f}) {
        ASSERT_EQ(game.layer().scale(), zoom);
        const Point before = game.pixelOf({200, 500});
        game.swipe({500, 20}, {530, 50});
        game.frames();
        // The swipe is in pixels, so the ball's start must move by the same 30 pixels however
        // small the level is drawn.
        EXPECT_THAT(game.pixelOf({200, 500}), IsNear(before + Point{30, 30}, 1.5f));
        game.press(TestEditor::ZoomOut);
    }
    game.press(TestEditor::ZoomIn);
    EXPECT_EQ(game.layer().scale(), 0.5f);
    // Drags of objects have to allow for the zoom as well: at half size the ball still lands where
    // the finger is.
    game.drag({200, 500}, {400, 700});
    EXPECT_THAT(game.save(), HasSubstr("start 400 700\n"));
}

TEST(Editor, AShapeTakesItsHandlesAndItsEdgesAlong) {
    TestEditor game(kBare + kShape + "done");
    const MorphShape& shape = *game.layer().morphShapes.at(0);
    const Point corner = positionOf(shape.edgeFixtures.at(0)->GetBody());
    game.drag({490, 300}, {590, 250});
    game.frames(60);
    EXPECT_THAT(positionOf(shape.edgeFixtures[0]->GetBody()), IsNear(corner + Point{100, -50}, 1));

    // The handle has gone along to 500 330. Dropped at 420 300, it is 160 left of the middle at
    // 580 270 and 30 above it, which doubled gives 320 by 60. The middle stays in place.
    game.drag(kResizeHandle + Point{100, -50}, {420, 300});
    EXPECT_THAT(game.save(), HasSubstr("position 580 270\nsize 320 60\nanchorpoint  160 30\n"));
}

// Its outline may come later, and a save must not lose it meanwhile.
TEST(Editor, KeepsAShapeWhoseOutlineIsMissingOrEmpty) {
    TestEditor game(
        kBare + "shape; shapename nowhere; position 300 200; done;" +
            "shape; shapename hollow; position 600 200; rotation 30; done",
        {.size = {960, 640}, .assets = {{"shape-hollow.dat", ""}}, .removed = {"shape-nowhere.dat"}});
    const auto& shapes = game.layer().morphShapes;
    ASSERT_EQ(shapes.size(), 2u);
    // No outline means no edges, but each handle must exist, or the shape could not be edited.
    for (const auto& shape : shapes) {
        EXPECT_TRUE(shape->edgeFixtures.empty());
        EXPECT_TRUE(std::ranges::none_of(shape->editHandles, [](b2Fixture* handle) { return !handle; }));
    }

    game.drag({300, 200}, {350, 250});
    const std::string saved = game.save();
    EXPECT_THAT(saved, HasSubstr("shape\nshapename nowhere\nposition 350 250\nsize 0 0\n"));
    EXPECT_THAT(saved, HasSubstr("shape\nshapename hollow\nposition 600 200\nsize 0 0\n"));
    EXPECT_THAT(saved, HasSubstr("rotation 30\n"));
    // Opened once more from the saved text, where both shapes must still be found.
    game.reopen();
    EXPECT_EQ(game.layer().morphShapes.size(), 2u);
}

TEST(Editor, TurningHandlesWindUpAndSnapToZero) {
    TestEditor game(kBare + kShape + "done");
    const MorphShape& shape = *game.layer().morphShapes.at(0);

    // Turning the shape by 90 moves the zero of the other two handles by 90 as well, so their
    // value is the angle less 90.
    game.drag(aroundShape(170, 0), aroundShape(170, 90));
    EXPECT_NEAR(shape.rotation, 90, 0.01);

    // The other two have turned with it.
    game.dragThrough(
        {aroundShape(240, 90), aroundShape(240, 200), aroundShape(240, 330), aroundShape(240, 490)});
    EXPECT_NEAR(shape.rotatemorph, 400, 0.01);
    game.drag(aroundShape(310, 90), aroundShape(310, 84));
    EXPECT_NEAR(shape.rotatesec, -6, 0.01);
    EXPECT_LT(shape.spin, 0);

    // This would make 4, which is close enough to snap to 0, while the -6 before was not. The
    // finger also ends 10 nearer the middle, which has no effect on the value.
    game.drag(aroundShape(310, 84), aroundShape(300, 94));
    EXPECT_EQ(shape.rotatesec, 0);
    EXPECT_EQ(shape.spin, 0);
    game.drag(aroundShape(300, 90), aroundShape(300, 120));
    EXPECT_THAT(game.save(), HasSubstr("rotation 90\nrotatesec 30\nrotatemorph 400\n"));
}

TEST(Editor, HoweverAShapeIsResizedItLoadsAgain) {
    struct Case {
        std::string keys;
        Point from;
        Point to;
        std::string size;
    };
    // Sizes are twice the finger's distance from the middle. With constrain, 640 by 240 would be
    // asked for, and the smaller factor of 2 wins, giving 320 by 240. Past the middle the size
    // stops at 8, and one of some 40000 is refused, which leaves the old one. A height of 0 stays
    // 0 even when the finger goes 80 up.
    const Case cases[] = {
        {"", kResizeHandle, kResizeHandle, "160 120"},
        {"constrain true;", kResizeHandle, {160, 440}, "320 240"},
        {"", kResizeHandle, {600, 320}, "8 8"},
        {"", kResizeHandle, {-20000, 20000}, "160 120"},
        {"size 200 0; renderoffset 4 4 4 4;", {380, 320}, {280, 400}, "400 0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.size);
        // kShape leaves its section open, so further keys can follow here and replace those it has
        // already set.
        TestEditor game(kBare + kShape + each.keys + "done");
        game.drag(each.from, each.to);
        EXPECT_THAT(game.save(), HasSubstr("size " + each.size + "\nanchorpoint"));
        EXPECT_EQ(game.layer().morphShapes.size(), 1u);
    }
}

TEST(Editor, APortalTakesItsHandleAlongAndIsTurnedByIt) {
    TestEditor game(kBare + "portal; position 400 200; angularvelocity 20; done");
    game.drag({400, 200}, {450, 250});
    // The handle stands 200 above the portal and has moved with it to 450 450. Pulled to the right
    // of the middle, it gives a quarter turn clockwise.
    game.drag({450, 450}, {550, 250});
    EXPECT_THAT(game.save(), HasSubstr("portal\nposition 450 250\nrotation 90\n"));
}

TEST(Editor, ExitThrowsTheEditsAway) {
    TestEditor game(kBare);
    game.drag({700, 200}, {600, 300});
    game.press(TestEditor::Exit);
    game.expect("edit", "false");
    EXPECT_EQ(game.layer().finishPoint, (Point{700, 200}));
    EXPECT_FALSE(exists(game.file()));
}

// While it lives, no file can grow past a few lines, whoever the user.
class TinyFiles {
public:
    static constexpr rlim_t kLargest = 128;  // bytes

    // The signal is ignored before the limit is lowered, so no write can meet the limit while the
    // signal still kills. The destructor goes the other way round.
    TinyFiles() {
        // Otherwise the write that goes past the limit ends the process.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &signalBefore_);
        getrlimit(RLIMIT_FSIZE, &limitBefore_);
        rlimit tiny = limitBefore_;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft one again without special rights.
        tiny.rlim_cur = kLargest;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // A copy would lift the limit at its own end, while the first object still lives.
    TinyFiles(const TinyFiles&) = delete;
    ~TinyFiles() {
        setrlimit(RLIMIT_FSIZE, &limitBefore_);
        sigaction(SIGXFSZ, &signalBefore_, nullptr);
    }

private:
    rlimit limitBefore_{};
    struct sigaction signalBefore_ {};
};

TEST(Editor, AFailedSaveIsReportedAndLosesNothing) {
    TestEditor game(kBare + "gravitywell; position 300 300; radius 100; done");
    const std::string old = game.save();
    // A level that fits into the limit would be saved after all, and the test would show nothing.
    ASSERT_GT(old.size(), TinyFiles::kLargest);
    game.reopen();
    game.drag({700, 200}, {600, 300});

    testing::internal::CaptureStderr();
    {
        // The limit holds for the whole process, including the file in which googletest captures
        // stderr, so it covers no more than the press and is lifted before the checks.
        const TinyFiles tiny;
        game.press(TestEditor::Done);
    }
    EXPECT_EQ(readFile(game.file()), old);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("free-level-upthehills-99.dat: File too large"));
    game.expect("edit", "true");

    // The drag from before the failure is still there, and now that the limit is gone the same
    // edits can be saved.
    EXPECT_THAT(game.save(), HasSubstr("finish 600 300\n"));
    game.expect("edit", "false");
}

TEST(Editor, DrawsItsGuidesAndAlsoTheShapesThatOnlyZoomingOutShows) {
    TestEditor game(
        "general; size 1400 800; done; shape; shapename block; position 1200 300; size 160 120;"
        "constrain false; color 255 255 0 1; done",
        {.size = {960, 640}, .drawing = true});
    // Two steps bring the zoom to a half. At full size the shape, which begins at x 1120, lies
    // beyond a screen of 960.
    game.press(TestEditor::ZoomOut);
    game.press(TestEditor::ZoomOut);
    const Image picture = game.screenshot();
    const auto around = [&](Point inLevel) {
        const Point pixel = game.pixelOf(inLevel);
        const int x = static_cast<int>(pixel.x);
        const int y = static_cast<int>(pixel.y);
        // A thin line may be rounded to either side of the computed pixel, so its left neighbour
        // counts too.
        return std::vector{picture.at(x - 1, y), picture.at(x, y)};
    };
    EXPECT_THAT(around({960, 100}), testing::Contains(Color{0, 255, 0}));
    EXPECT_THAT(around({1400, 100}), testing::Contains(Color{0, 0, 255}));
    EXPECT_THAT(around({1290, 350}), testing::Contains(Color{255, 255, 0}));
}

}  // namespace
}  // namespace vemo
