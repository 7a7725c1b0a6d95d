/*
 * Swipes between worlds and checks how they follow the finger, when the current world changes and
 * that everything comes to rest. worldChangePerc is the travel as a fraction of a column, negative
 * towards the next world; a lift lets the worlds glide on or back, and frames have to run before
 * expectAtRest can hold. The later tests cover what depends on that fraction: the fading hud and
 * the edge between two cards.
 */
#include <random>

#include "core/TumbleVemo.h"
#include "engine/Engine.h"
#include "support/Matchers.h"
#include "support/TestWorldSelect.h"

namespace vemo {
namespace {

constexpr float kColumn = 1040;  // the screen's width and the gap between two worlds

void expectAtRest(const TestWorldSelect& game) {
    const WorldSelectLayer& layer = game.layer();
    EXPECT_EQ(layer.worldChangePerc, 0);
    EXPECT_EQ(layer.targetWorld, nullptr);
    for (const auto& world : layer.worlds) {
        const bool current = world.get() == layer.currentWorld;
        EXPECT_EQ(world->worldLayer->isVisible(), current) << world->name;
        EXPECT_EQ(world->worldDot->displayFrame() == pictures().frame("pagedot-selected.png"), current)
            << world->name;
    }
    // One of the two play sprites stands in for the other while a world is locked, so the visible
    // one is checked.
    const Sprite* play = layer.playSprite->isVisible() ? layer.playSprite : layer.playLockedSprite;
    EXPECT_EQ(play->opacity(), layer.currentWorld->hasLevels() ? 255 : 0);
}

TEST(WorldSwipe, ADragOfOverAHundredPointsChangesTheWorld) {
    // The steps build on each other. 100 either way is not enough and 101 is. -700 still moves one
    // world, being less than a column. The first and the last world have no neighbour further out,
    // so 300 and -600 end where they began.
    const std::pair<float, std::string> steps[] = {
        {300, "upthehills"},   {-100, "upthehills"},   {-101, "inorbit"},      {100, "inorbit"},
        {-700, "intothedeep"}, {-150, "ticktockland"}, {-600, "ticktockland"}, {101, "intothedeep"},
    };
    TestWorldSelect game;
    game.open();
    for (const auto& [travel, world] : steps) {
        SCOPED_TRACE(travel);
        game.flick(travel);
        EXPECT_EQ(game.state<std::string>("world"), world);
        expectAtRest(game);
    }
}

TEST(WorldSwipe, TheWorldFollowsTheFingerPastTheThresholdAndResistsAtTheEnd) {
    TestWorldSelect game;
    game.open();
    // 40 points either way from 500 leave the worlds where they are. The move to 550 starts the
    // drag and becomes its origin, so 810 is a travel of 260, counted at 0.4 as no world lies on
    // that side: 0.4 * 260 / 1040 = 0.1.
    game.run("down 500 300\n move 460 300\n move 540 300");
    EXPECT_EQ(game.layer().worldChangePerc, 0);

    game.run("move 550 300\n move 810 300");
    EXPECT_FLOAT_EQ(game.layer().worldChangePerc, 0.4f * 260 / kColumn);
    game.run("move 290 300");
    EXPECT_FLOAT_EQ(game.layer().worldChangePerc, -260 / kColumn);

    // A whole column makes the neighbour current under the finger, and the drag goes on from there.
    game.move({550 - kColumn, 300});
    game.move({550 - kColumn - 104, 300});
    game.expect("world", "inorbit");
    EXPECT_FLOAT_EQ(game.layer().worldChangePerc, -0.1f);
}

TEST(WorldSwipe, MovingWorldsCanBeCaughtAndLetGoOrPushedBack) {
    for (const auto& [push, world] :
         {std::pair{0.0f, "inorbit"}, {60.0f, "upthehills"}, {-5.0f, "inorbit"}}) {
        TestWorldSelect game;
        game.open();
        game.drag(-300);
        game.run("up\n frames 3\n down 850 60");
        const float caughtAt = game.layer().worldChangePerc;
        game.frames(30);
        EXPECT_EQ(game.layer().worldChangePerc, caughtAt);

        // With a push of 0 the finger lifts on the play button, where a tap would open the level
        // pages; a touch that caught moving worlds must leave the view alone.
        game.move(TestWorldSelect::kPlayButton + Point{push, 0});
        game.run("up\n frames 120\n expect view world");
        EXPECT_EQ(game.state<std::string>("world"), world);
    }
}

TEST(WorldSwipe, TheHudFadesOverHalfOfTheWay) {
    TestWorldSelect game;
    game.open();
    const Sprite* play = game.layer().playSprite;
    const Sprite* locked = game.layer().playLockedSprite;

    game.drag(-kColumn / 4);
    EXPECT_TRUE(play->isVisible() && !locked->isVisible());
    // A quarter of the way is half of the fade: 255 * (1 - 2 * 0.25) = 127.5, cut to 127. At three
    // quarters the locked button of the next world has come in just as far.
    EXPECT_EQ(play->opacity(), 127);
    game.move({859 - kColumn * 3 / 4, 300});
    EXPECT_TRUE(locked->isVisible() && !play->isVisible());
    EXPECT_EQ(locked->opacity(), 127);
    game.run("up\n frames 120");

    game.flick(-300);
    game.drag(-kColumn / 4);
    // The next world has no levels, so the whole hud fades on the way there, while the page dots
    // stay opaque.
    for (const Node* node : game.layer().hudSprites) EXPECT_EQ(node->opacity(), 127);
    EXPECT_EQ(game.world(0).worldDot->opacity(), 255);
}

TEST(WorldSwipe, AnyOrderOfTouchesComesToRestOnAWorld) {
    TestWorldSelect game;
    game.open();
    // The seed is fixed and the numbers are taken by remainder, as the standard leaves the results
    // of its distributions to each library.
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        Touch fingers[] = {{0}, {1}};
        bool isDown[] = {false, false};
        const auto send = [&](int id, TouchPhase phase) {
            game.engine().touches(phase, {&fingers[id], 1});
            isDown[id] = phase == TouchPhase::Began || phase == TouchPhase::Moved;
        };
        for (int event = 0; event < 12; ++event) {
            const int id = static_cast<int>(random() % 2);
            constexpr TouchPhase kWhileDown[] = {TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                                                 TouchPhase::Ended, TouchPhase::Ended, TouchPhase::Cancelled};
            // About one event in four keeps the finger's last place, so touches also begin, move
            // and end without travel.
            if (random() % 4 != 0) fingers[id].location = {static_cast<float>(random() % 960), 300};
            send(id, isDown[id] ? kWhileDown[random() % 6] : TouchPhase::Began);
            game.frames(static_cast<int>(random() % 12));
        }
        for (int id : {0, 1}) {
            if (isDown[id]) send(id, TouchPhase::Ended);
        }
        game.frames(150);
        expectAtRest(game);
    }
}

// The same half-way swipe, with toothed edges and with the plain clip.
TEST(WorldSwipe, TheNeighbourShowsBesideTheCard) {
    constexpr Color kRed{200, 0, 0};
    constexpr Color kBlue{0, 0, 200};
    // Half a column is 520, which puts the card's side of the gap at 960 - 520 = 440; half of the
    // 80 wide gap is added to that.
    constexpr int kEdge = 480;  // where the gap's middle is
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain);
        TestWorldSelect game(
            {.drawing = true,
             .assets = {{"scene-upthehills_worldselect_idle.dat", "general\nbgcolor 200 0 0 255\ndone\n"},
                        {"scene-upthehills_title.dat", ""},
                        {"scene-inorbit_worldselect_locked.dat", "general\nbgcolor 0 0 200 255\ndone\n"}}});
        TumbleVemo::SharedVemo()->plainWorldLayers = plain;
        game.open();
        game.drag(-kColumn / 2);
        game.frames();

        const Image shot = game.screenshot();
        std::set<int> edges;
        for (int y = 400; y < 500; ++y) {
            int x = 0;
            while (x < 959 && shot.at(x, y) == kRed) ++x;
            edges.insert(x);
            EXPECT_EQ(shot.at(x, y), kBlue);
            EXPECT_EQ(shot.at(959, y), kBlue);
        }
        EXPECT_NEAR(*edges.begin(), kEdge, plain ? 0 : 8);
        EXPECT_NEAR(*edges.rbegin(), kEdge, plain ? 0 : 8);
        // Teeth make the edge differ from row to row; the plain clip cuts the hundred rows at one
        // column.
        EXPECT_EQ(edges.size() > 1, !plain);
    }
}

}  // namespace
}  // namespace vemo
