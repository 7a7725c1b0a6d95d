#pragma once

#include <algorithm>
#include <functional>

#include "core/Assets.h"
#include "game/LevelObjects.h"
#include "game/SceneGame.h"
#include "game/SceneGameLayer.h"
#include "support/TestGame.h"

namespace vemo {

// The whole game, in a level that the test describes. A semicolon in the text ends a line:
//
//     TestLevel level("general; size 960 640; start 100 500; done; wind; size 400 400; done");
//     level.throwBall({100, 100}, {5, 0});
//     EXPECT_TRUE(level.runUntil([&] { return level.ballPosition().x > 300; }));
class TestLevel : public TestGame {
public:
    static constexpr int kNumber = 99;

    // For its shapes: a box of 100 x 100 whose top rises by another 100 under a finger.
    static constexpr char kSlabOutline[] =
        "size 100 100\nstartshape 0 0\nstartshape 100 0\nstartshape 100 100\nstartshape 0 100\n"
        "endshape 0 0\nendshape 100 0\nendshape 100 200\nendshape 0 200\n";

    enum class Opening { Play, Edit, NotYet };

    explicit TestLevel(std::string text, const std::string& world = "intothedeep",
                       const TestSetup& setup = {}, Opening opening = Opening::Play)
        : TestGame(setup), id{world, kNumber} {
        writeAsset("shape-slab.dat", kSlabOutline);
        rewrite(std::move(text));
        if (opening == Opening::Play) level(id);
        if (opening == Opening::Edit) edit(id);
    }
    TestLevel(std::string text, Opening opening) : TestLevel(std::move(text), "upthehills", {}, opening) {}

    // For its next start.
    void rewrite(std::string text) const {
        std::ranges::replace(text, ';', '\n');
        for (std::size_t at = 0; (at = text.find("\n ", at)) != std::string::npos;) text.erase(at + 1, 1);
        writeAsset(levelFileName(id.world, id.number), text);
    }

    // As a player gets there: with the opening pan, and with the tutorial pages that are still unseen.
    void enter() {
        openLevel(id, OpeningPan::Shown);
        until("fading", "false", 60);
    }

    // Another one after each restart.
    SceneGameLayer& layer() const { return *scene<SceneGame>()->getLayer(); }
    b2Body* ball() const { return layer().ballBody(); }
    Point ballPosition() const { return positionOf(ball()); }
    // In m/s.
    Point ballVelocity() const { return {ball()->GetLinearVelocity().x, ball()->GetLinearVelocity().y}; }

    // Releases the ball, if need be, and sends it off from a place in design points at a velocity in m/s.
    void throwBall(Point from, Point velocity = {}) {
        if (!layer().started) tap();
        ball()->SetTransform(toMetres(from), 0);
        ball()->SetLinearVelocity({velocity.x, velocity.y});
        ball()->SetAwake(true);
    }

    // Whether it came true in time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int mostFrames = 600) {
        for (int i = 0; i < mostFrames && !condition(); ++i) frames();
        return condition();
    }

    const LevelId id;
};

}  // namespace vemo
