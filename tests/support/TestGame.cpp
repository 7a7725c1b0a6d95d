/*
 * Drives the whole game for a test in surface pixels, and checks before each restart and at
 * destruction that it missed no assets but those the test removed.
 */
#include "support/TestGame.h"

#include "core/Layout.h"

namespace vemo {

TestGame::TestGame(const TestSetup& setup)
    : TestAssets(setup), Driver(hostOptions(setup)), removed_(setup.removed) {}

void TestGame::restart() {
    // Comes first, so that what the ending run missed is still read from that run.
    expectNothingMissing();
    Driver::restart();
}

Point TestGame::pixelAt(Point designPoint) const {
    const View& view = director().view();
    const float pixelsPerPoint = view.viewport().width / view.points.width * GetOptimalScale();
    const Point fromCenter = (designPoint - kDesignCenter) * pixelsPerPoint;
    // Surface y runs downwards: on a surface 640 high, at one pixel a point, 100 points above the
    // centre is 320 - 100 = 220.
    return {view.surface.width / 2 + fromCenter.x, view.surface.height / 2 - fromCenter.y};
}

void TestGame::swipe(Point from, Point to, int frameCount) {
    down(from);
    for (int step = 1; step <= frameCount; ++step) {
        frames();
        // Starts at step 1 because the finger is already down at the start: ten frames give 0.1,
        // 0.2 and so on up to 1.
        move(mix(from, to, static_cast<float>(step) / static_cast<float>(frameCount)));
    }
    up();
}

void TestGame::expectNothingMissing() const {
    auto missing = state<std::vector<std::string>>("missing");
    std::erase_if(missing, [this](const std::string& name) { return removed_.contains(name); });
    EXPECT_THAT(missing, testing::IsEmpty()) << "The game asked for assets that do not exist.";
}

}  // namespace vemo
