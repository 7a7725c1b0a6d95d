/*
 * Moves single scene nodes by hand to check where their sprites end up and how they look.
 * UpdateNewPos adds drift to a node, and MoveNode then places its sprite from that position, the
 * camera, the progress of a world switch and a wrap offset. The placed helper does the second step
 * and returns the result, so most tests are lists of inputs and expected points. The last test
 * flies over real scenery to make sure that neither step allocates memory.
 */
#include "core/Assets.h"
#include "core/Drawing.h"
#include "scenefile/SceneryTest.h"
#include "support/Allocations.h"

namespace vemo {
namespace {

// The design area has a margin of (160, 40) on this screen.
class SceneNodeTest : public SceneryTest {
protected:
    SceneNodeTest() : SceneryTest({1280, 720}) {}

    static Point placed(SceneNode& node, Point camera = {}, float progress = 0, Point wrapOffset = {}) {
        node.MoveNode(kFrameTime, camera, {progress}, wrapOffset);
        return node.sprite->position();
    }
};

TEST_F(SceneNodeTest, ParallaxDependsOnlyOnWhereTheCameraIs) {
    SceneNode& node = loadOne("position 100 100\nparallaxrate 0.5 1");
    EXPECT_EQ(placed(node, {100, 0}), (Point{150, 100}));
    EXPECT_EQ(placed(node, {200, 30}), (Point{200, 130}));
    // Back at the first camera place the result is the same, so nothing has been summed up on the
    // way.
    EXPECT_EQ(placed(node, {100, 0}), (Point{150, 100}));
}

TEST_F(SceneNodeTest, DriftAddsUpBelowAPixelAndIsAppliedOnce) {
    SceneNode& node = loadOne("movesec 1 0");
    for (int i = 0; i < 40; ++i) {
        node.UpdateNewPos(0.125f);
        node.UpdateNewPos(0.125f);
        // The sprite sits on whole points although a pass adds just a quarter; the fraction has to
        // be kept in the node.
        EXPECT_EQ(std::fmod(placed(node).x, 1), 0);
    }
    // 40 passes of 0.25 s give 10 points. Placing the node once more without an update adds
    // nothing.
    EXPECT_EQ(placed(node), (Point{10, 0}));
}

TEST_F(SceneNodeTest, WrappingKeepsTheOvershootAndFollowsTheView) {
    struct Case {
        Point start, camera;
        float progress;
        Point wrapOffset, expected;
    };
    // The margin widens the bounds to x -176 to 1160 and y -60 to 740. 1166 is 6 too far and
    // returns at -176 + 6 = -170, while 1160 itself stays. Falling below the lower y does not
    // wrap. A camera at 200 moves the bounds along, so 0 lies 24 below the new 24 and goes to 1360
    // - 24 = 1336; an equal wrap offset cancels this. Nothing wraps during a world switch.
    const Case cases[] = {
        {{1160, 740}, {}, 0, {}, {1160, 740}},   {{1166, 0}, {}, 0, {}, {-170, 0}},
        {{-180, 0}, {}, 0, {}, {1156, 0}},       {{0, 750}, {}, 0, {}, {0, -50}},
        {{0, -500}, {}, 0, {}, {0, -500}},       {{0, 0}, {200, 0}, 0, {}, {1336, 0}},
        {{0, 0}, {200, 0}, 0, {200, 0}, {0, 0}}, {{1166, 0}, {}, 0.1f, {}, {1166, 0}},
    };
    for (const Case& c : cases) {
        SceneNode& node = loadOne("resetlower -16 -20\nresetupper 1000 700");
        node.currentPosition = c.start;
        EXPECT_EQ(placed(node, c.camera, c.progress, c.wrapOffset), c.expected)
            << testing::PrintToString(c.start);
    }
}

TEST_F(SceneNodeTest, WithoutALowerBoundARisingNodeStopsForGood) {
    SceneNode& node = loadOne("movesec 0 500\nresetupper 2000 700");
    for (Point camera : {Point{0, 0}, Point{0, 300}, Point{0, -300}}) {
        node.UpdateNewPos(2);
        // The bound of 700 plus the margin of 40, wherever the camera goes.
        EXPECT_EQ(placed(node, camera), (Point{0, 740}));
    }
}

TEST_F(SceneNodeTest, AWorldSwitchSlidesByScrollWidthsAndLeavesNoTrace) {
    SceneNode& node = loadOne("changeworldleft -1000 40\nchangeworldright 2000 0");
    // 2000 in the file stands for one scroll width, here 1360, so half way is 680, and -1000 gives
    // -340. The height is not converted: half of 40 is 20.
    EXPECT_EQ(placed(node, {}, 0.5f), (Point{680, 0}));
    EXPECT_EQ(placed(node, {}, -0.5f), (Point{-340, 20}));
    EXPECT_EQ(placed(node), (Point{0, 0}));

    SceneNode* fromCode = SceneNode::AddCreateSpriteNode(batch, nodes, "a.png", {.position = {8, 8}});
    EXPECT_EQ(placed(*fromCode, {}, -1), (Point{8 - 1360, 8}));
}

TEST_F(SceneNodeTest, OnlyMarkedImagesAreTintedAndOnlyFromAColour) {
    constexpr Color kFloor{200, 100, 0};
    // At a progress of 0.25 the tint is three quarters of the floor colour. It needs both fademein
    // and sframe 0, a positive progress and a first colour other than black; the second colour is
    // not used in its place.
    const std::tuple<std::string, WorldSwitch, Color> cases[] = {
        {"sframe 0\nfademein 1", {0.25f, kFloor}, {150, 75, 0}},
        {"sframe 0\nfademein 1", {-0.25f, kFloor}, kWhite},
        {"sframe 0\nfademein 1", {0.25f, kBlack, kFloor}, kWhite},
        {"sframe 0", {0.25f, kFloor}, kWhite},
        {"fademein 1", {0.25f, kFloor}, kWhite},
    };
    for (const auto& [keys, worldSwitch, expected] : cases) {
        SceneNode& node = loadOne("file b.png\nchangeworldleft -2000 0\n" + keys);
        node.MoveNode(kFrameTime, {}, worldSwitch);
        EXPECT_EQ(node.sprite->color(), expected) << keys;
    }
}

TEST_F(SceneNodeTest, SwayingSwingsTheDriftBetweenItsLimits) {
    SceneNode& node = loadOne("movesec 2 0");
    node.ActivateSway(1);
    std::vector<float> speeds;
    for (int i = 0; i < 9; ++i) {
        node.MoveNode(1, {});
        speeds.push_back(node.driftVelocity.x);
    }
    // The drift changes by 1 a second and turns round at 2 and -2, the speed it started with.
    EXPECT_THAT(speeds, testing::ElementsAre(1, 0, -1, -2, -1, 0, 1, 2, 1));
}

TEST_F(SceneNodeTest, TheSpriteShimmersForEverAndItsCopiesOnce) {
    const SceneNode& node = loadOne("shimmerfade 1\nrepeatx 1");
    const auto blinksWithinAMinute = [this](const Sprite* sprite) {
        bool vanished = false;
        for (int second = 0; second < 60; ++second, engine.frames(60)) vanished |= sprite->opacity() == 0;
        return vanished;
    };
    // The order matters, as each call lets a minute pass: the copy blinks in the first and not in
    // the second, while the sprite still blinks in the third.
    EXPECT_TRUE(blinksWithinAMinute(node.copies[0]));
    EXPECT_FALSE(blinksWithinAMinute(node.copies[0]));
    EXPECT_TRUE(blinksWithinAMinute(node.sprite));
}

TEST_F(SceneNodeTest, AFollowerKeepsItsOffsetAndItsShareOfAnyOpacity) {
    SceneNode& node = loadOne("position 100 100");
    SceneSprite* follower = node.AddSceneSprite(batch, "b.png", {.position = {4, -8}}, 0.5f);
    placed(node);
    EXPECT_EQ(follower->position(), (Point{104, 92}));
    EXPECT_EQ(follower->opacity(), 127);

    follower->setOrgOpacity(128);
    EXPECT_EQ(follower->opacity(), 128);
    follower->setOpacity(200);
    // 128 has become the follower's full opacity, so it gets 200 * 128 / 255, cut to 100.
    EXPECT_EQ(follower->opacity(), 100);
}

TEST_F(SceneNodeTest, ALabelNodeIsAnchoredByItsText) {
    const Sprite* holder =
        SceneNode::AddCreateLabelNode(batch, nodes, "Hello", kFontPlain, {1, 2, 3}, {.position = {400, 0}})
            ->sprite;
    const Node* label = holder->childByTag(TagLabel);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->color(), (Color{1, 2, 3}));
    EXPECT_GT(label->contentSize().width, 0);
    // The holder is centred on x = 400 at scale 4, so its left edge is half of four label widths
    // away.
    EXPECT_EQ(holder->boundingBox().x, 400 - 2 * label->contentSize().width);
}

TEST_F(SceneNodeTest, PlacingSceneryAllocatesNothing) {
    const auto loadWorlds = [this] {
        for (const std::string world : {"upthehills", "inorbit", "intothedeep"}) {
            QB_addSpriteFramesWithFile(world, true);
            SceneLoader("scene-" + world + "_ingame.dat", batch, nodes);
        }
    };
    const auto flyAcross = [this] {
        for (float x = 0; x < 5000; x += 25) {
            Update_SceneNodes(nodes, 0.5f);
            Move_SceneNodes(nodes, kFrameTime, {x, x / 2}, {x < 2500 ? 0 : 0.5f, kWhite});
        }
    };
    // Loading must allocate, so a count of zero here would mean the counter is broken and the
    // check below proves nothing.
    ASSERT_GT(allocationsDuring(loadWorlds), 0u) << "allocations are not being counted";
    ASSERT_GT(nodes.size(), 30u);
    EXPECT_EQ(allocationsDuring(flyAcross), 0u);
}

}  // namespace
}  // namespace vemo
