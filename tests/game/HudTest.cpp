/*
 * Presses the buttons around and inside the pause menu by their place on the screen and checks
 * where each leads. Points are given in the design area and turned into pixels by the game under
 * test, so the same places serve for every screen size. A pause needs a ball that has been
 * released, so the tests tap once before they go back or press pause. The last test looks at the
 * drawn picture instead, to find the hand beside a button.
 */
#include "support/TestLevel.h"

namespace vemo {
namespace {

// Without gravity the ball stays where it is.
constexpr char kCalm[] = "general; size 960 640; start 480 600; gravity 0 0; done";

// In the design area, whatever the screen.
constexpr Point kContinue{480, 404};
constexpr Point kRetry{480, 332};
constexpr Point kSkip{480, 260};
constexpr Point kEndGame{480, 188};

// The corner is measured on the whole screen, but pixelAt() takes points of the design area, so
// the offset between the two is taken off first.
Point topLeftButton(const TestGame& game) {
    return game.pixelAt(Point{60, ScreenSize(true).height - 64} - GetOffsetXY());
}

Point topRightButton(const TestGame& game) {
    const Size screen = ScreenSize(true);
    return game.pixelAt(Point{screen.width - 60, screen.height - 64} - GetOffsetXY());
}

TEST(Hud, PausesAndContinuesOnEveryScreenOnceTheBallIsReleased) {
    for (const SurfaceSize size : {SurfaceSize{960, 640}, {1280, 720}, {800, 480}, {2560, 1440}}) {
        SCOPED_TRACE(size.width);
        TestLevel game(kCalm, "inorbit", {.size = size});
        // Before the release, a tap on the place of the pause button only releases the ball.
        game.tap(topLeftButton(game));
        game.run("expect started true\n expect paused false");
        // The menu is closed, so the place of its last button must do nothing.
        game.tap(game.pixelAt(kEndGame));
        game.run("frames 1\n expect fading false");

        // The press belongs to the button and must not start a morph. The pause itself comes with
        // the lift.
        game.down(topLeftButton(game));
        EXPECT_NE(game.layer().morphDirection, MorphDirection::Active);
        game.run("up\n expect paused true");
        game.tap(game.pixelAt(kContinue));
        game.expect("paused", "false");

        game.tap(topRightButton(game));
        game.run("until fading true 2\n until fading false 60\n expect started false");
    }
}

TEST(Hud, EachButtonOfThePauseMenuLeadsItsOwnWay) {
    struct Case {
        Point press;
        Point lift;
        std::string outcome;
    };
    // Within the menu the lift decides: pressing retry and lifting on skip leads to level 100.
    // Lifting outside the menu chooses nothing, so the game stays paused.
    const Case cases[] = {
        {kRetry, kRetry, "expect level 99\n expect started false"},
        {kSkip, kSkip, "expect level 100\n expect scene level"},
        {kEndGame, kEndGame, "expect scene worldselect"},
        {kRetry, kSkip, "expect level 100"},
        {kRetry, {900, 576}, "expect paused true"},  // the restart button is not of the menu's group
        {{900, 576}, {900, 576}, "expect started false"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.outcome);
        TestLevel game(kCalm, "inorbit", {.size = {960, 640}});
        // Skipping from level 99 needs a level 100 to lead to.
        game.writeAsset(levelFileName("inorbit", 100), "general\ndone\n");
        // The tap has to come first, as going back pauses only once the ball is released.
        game.run("tap\n back");
        game.swipe(game.pixelAt(each.press), game.pixelAt(each.lift), 1);
        game.run("frames 40\n" + each.outcome);
    }
}

TEST(Hud, TheHandStaysAtTheButtonLastPressed) {
    TestLevel game(kCalm, "inorbit", {.size = {960, 640}, .drawing = true});
    // Looks 203 to the left of the button and 6 below its middle. Red has little green in it, so a
    // value under 120 tells the cuff from the paper.
    const auto cuffBeside = [&game](Point button) {
        const Point pixel = game.pixelAt(button + Point{-203, -6});
        const Image picture = game.screenshot();
        // The hand jabs, so its red cuff is somewhere along this stretch of the paper.
        for (int x = -10; x < 10; ++x) {
            if (picture.at(static_cast<int>(pixel.x) + x, static_cast<int>(pixel.y)).g < 120) return true;
        }
        return false;
    };
    game.run("tap\n back\n frames 1");
    EXPECT_TRUE(cuffBeside(kContinue));
    EXPECT_FALSE(cuffBeside(kSkip));

    // Pressed on skip but lifted beside it, so the hand moves there and nothing is chosen. Closing
    // and opening the menu must then leave it there.
    game.swipe(game.pixelAt(kSkip), game.pixelAt({100, 260}), 1);
    game.run("back\n back\n frames 1\n expect paused true");
    EXPECT_FALSE(cuffBeside(kContinue));
    EXPECT_TRUE(cuffBeside(kSkip));
}

}  // namespace
}  // namespace vemo
