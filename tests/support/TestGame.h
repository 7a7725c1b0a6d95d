#pragma once

#include "core/Prelude.h"
#include "drive/Driver.h"
#include "engine/Director.h"
#include "support/Matchers.h"
#include "support/TestSetup.h"

namespace vemo {

// The whole game, just started. One at a time:
//
//     TestGame game({.assets = {{"free-level-inorbit-99.dat", kLevel}}});
//     game.run("level inorbit 99\n tap\n until won true 600");
//     EXPECT_EQ(game.state<int>("stars"), 3);
//
// The test fails if the game asks for an asset in vain, unless that was removed.
class TestGame : public TestAssets, public Driver {
public:
    explicit TestGame(const TestSetup& setup = {});
    ~TestGame() override { expectNothingMissing(); }

    void restart();

    // The scene on show or fading in; null when it is of another kind.
    template <class Screen>
    Screen* scene() const {
        return dynamic_cast<Screen*>(director().scene());
    }

    // The surface pixel at which a point of the centred design area (960 x 640, y upwards) is shown.
    Point pixelAt(Point designPoint) const;
    // In equal steps, one a frame.
    void swipe(Point from, Point to, int frameCount = 10);

private:
    void expectNothingMissing() const;

    std::set<std::string> removed_;
};

}  // namespace vemo
