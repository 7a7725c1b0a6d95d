/*
 * Opens small levels and steps them frame by frame to follow the camera: held within the level,
 * panning over its points, on the ball, and zoomed by the editor. The later tests turn to what
 * else happens as a level starts, the tutorial page that holds the pan back and the hint at the
 * tap. Levels opened with NotYet wait for enter(), so a test can count frames from the very start.
 * finishPan() then turns the rest of a pan into a number of frames, which is how the tests check
 * its speed.
 */
#include "core/Assets.h"
#include "core/StoreKeys.h"
#include "screens/SceneTutorialLayer.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

// The pan covers 1800 points: 400 down between its two points, then 1400 left to the ball.
const std::string kWideLevel = R"(general
size 3000 2000
start 800 1000
finish 2900 100
done
panpoints
coord 2200 1400
coord 2200 1000
done
)";

// Counts the frames until the pan is over.
int finishPan(TestLevel& game) {
    // The limit keeps a pan without end from hanging the test. It then returns 2000, which is
    // outside what any caller accepts.
    int frames = 0;
    for (; game.layer().isPanAhead() && frames < 2000; ++frames) game.frames();
    return frames;
}

TEST(Camera, KeepsTheViewInsideTheLevelAndCentresOneThatFits) {
    struct Case {
        SurfaceSize screen;
        Point target, center;
    };
    // On 960 by 640 the centre can lie from 480 to 1520 across and from 320 to 380 up. A view 720
    // high is taller than the level's 700, so its centre stays at 350 whatever the target. The
    // screen of 480 by 320 has the limits of one twice its size.
    const Case cases[] = {
        {{960, 640}, {1000, 350}, {1000, 350}}, {{960, 640}, {-50, 0}, {480, 320}},
        {{960, 640}, {5000, 900}, {1520, 380}}, {{1280, 720}, {0, 0}, {640, 350}},
        {{480, 320}, {5000, 900}, {1520, 380}},
    };
    for (const Case& test : cases) {
        TestLevel game("general\nsize 2000 700\ndone\n", "upthehills", {.size = test.screen});
        EXPECT_EQ(game.layer().GetCameraForTarget(toMetres(test.target)), test.center);
    }
}

TEST(Camera, PansOverThePointsToTheBallAndThenFollowsIt) {
    TestLevel game(kWideLevel, TestLevel::Opening::NotYet);
    game.enter();
    // A reference, so each check below reads where the camera is by then.
    const Point& camera = game.layer().cameraCenter;

    game.frames(55);
    EXPECT_EQ(camera, (Point{2200, 1400}));
    game.frames(60);
    EXPECT_EQ(camera.x, 2200);
    EXPECT_NEAR(camera.y, 1400 - 210, 20) << "half a second to gather speed, then 320 points a second";

    EXPECT_NEAR(finishPan(game), 320, 20);
    game.frames();
    EXPECT_THAT(camera, IsNear(game.ballPosition(), 0.01f));
    game.run("expect started false\n tap\n frames 60");
    EXPECT_LT(game.ballPosition().y, 900);
    EXPECT_THAT(camera, IsNear(game.ballPosition(), 0.01f));
}

TEST(Camera, ATapHurriesThePanAndOnlyTheNextOneReleasesTheBall) {
    TestLevel game(kWideLevel, TestLevel::Opening::NotYet);
    game.enter();
    // The second tap falls into the pan that the first has hurried, and must not release the ball.
    // The pan takes about 100 frames this way instead of some 435.
    game.run("tap\n frames 10\n tap\n expect started false");
    EXPECT_NEAR(finishPan(game), 90, 5);
    game.run("tap\n expect started true");
}

TEST(Camera, APanOverPointsThatCoincideEnds) {
    std::string points = "panpoints\n";
    // Neighbouring points are 0.001 apart and the ball is at the same place, so the pan has next
    // to no way to go and still must come to its end.
    for (int i = 0; i < 100; ++i) points += i % 2 ? "coord 800 1000.001\n" : "coord 800 1000\n";
    TestLevel game("general\nsize 3000 2000\nstart 800 1000\ndone\n" + points + "done\n",
                   TestLevel::Opening::NotYet);
    game.enter();
    game.tap();
    EXPECT_LT(finishPan(game), 110);
}

TEST(Camera, TheEditorZoomsInQuartersBetweenItsLimits) {
    TestLevel game(kWideLevel, TestLevel::Opening::Edit);
    std::vector<float> scales;
    for (ButtonAction action :
         {ActionZoomIn, ActionZoomOut, ActionZoomOut, ActionZoomOut, ActionZoomOut, ActionZoomIn}) {
        performButtonAction(action, &game.layer());
        // The scale is read 31 frames after the press and compared exactly, so a zoom still on its
        // way would fail. The first press and the fifth change nothing, as 1 and 0.25 are the
        // limits.
        game.frames(31);
        scales.push_back(game.layer().scale());
    }
    EXPECT_THAT(scales, testing::ElementsAre(1, 0.75, 0.5, 0.25, 0.25, 0.5));
}

// Null when the scene shows no page. The page stays the scene's own.
SceneTutorialLayer* tutorialPage(const TestLevel& game) {
    for (Node* child : game.scene<SceneGame>()->children()) {
        if (auto* page = dynamic_cast<SceneTutorialLayer*>(child)) return page;
    }
    return nullptr;
}

TEST(LevelStart, ExplainsOneNewKindOfObjectAndHoldsThePanUntilThePlayerIsReady) {
    TestLevel game(kWideLevel + "volcano\ndone\nwind\ndone\n", TestLevel::Opening::NotYet);
    const auto seen = [](const char* topic) { return store().getBool(tutorialKey(topic)); };
    game.enter();
    // Wind comes first although the volcano stands before it in the level. Each start explains one
    // topic and marks it as seen: the second start gets to the volcano, and the third has nothing
    // left to show.
    EXPECT_TRUE(seen("wind"));
    EXPECT_FALSE(seen("morphing") || seen("volcano"));

    // Neither a tap beside the page nor 200 frames may move the camera off the first point.
    game.run("tap 5 5\n frames 200");
    EXPECT_EQ(game.layer().cameraCenter, (Point{2200, 1400}));
    ASSERT_TRUE(tutorialPage(game));
    performButtonAction(ActionReturnToLevel, tutorialPage(game));
    EXPECT_LT(finishPan(game), 600);
    game.run("tap\n expect started true");

    game.enter();
    EXPECT_TRUE(seen("volcano"));
    game.enter();
    EXPECT_FALSE(tutorialPage(game));
}

TEST(LevelStart, HintsAtTheTapInTheFirstLevelOfEachKindOfStart) {
    struct Case {
        LevelId level;
        bool whale, hint;
    };
    // The hint depends on both the level and its start: level 1 has it for a bubble, level 15 for
    // a whale, and swapping the two takes it away.
    const Case cases[] = {
        {{"upthehills", 1}, false, true}, {{"upthehills", 1}, true, false},
        {{"upthehills", 15}, true, true}, {{"upthehills", 15}, false, false},
        {{"inorbit", 1}, false, false},
    };
    for (const auto& [id, whale, hint] : cases) {
        SCOPED_TRACE(id.text());
        TestGame game({.assets = {{levelFileName(id.world, id.number), whale ? "whale\ndone\n" : "\n"}}});
        game.level(id);
        const SceneGameLayer& level = *game.scene<SceneGame>()->getLayer();
        EXPECT_EQ(level.startBubble == nullptr, whale);
        ASSERT_EQ(level.tapHint != nullptr, hint);
        // Without a hint the pointer is null, and the checks below would read through it.
        if (!hint) continue;

        // Still unseen after 200 frames, fully shown 80 frames later, and gone with the first tap.
        game.frames(200);
        EXPECT_EQ(level.tapHint->opacity(), 0);
        game.frames(80);
        EXPECT_EQ(level.tapHint->opacity(), 255);
        game.tap();
        EXPECT_FALSE(level.tapHint->isVisible());
    }
}

}  // namespace
}  // namespace vemo
