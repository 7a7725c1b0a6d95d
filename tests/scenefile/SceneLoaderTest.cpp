/*
 * Writes small scene texts to an asset file, loads them through SceneLoader and inspects the nodes
 * and sprites that result. The fixture's load empties the node list first but leaves earlier
 * sprites in the batch, while loadOne wraps keys in one sprite section and returns its node. The
 * tests go from the parsing of lines through single keys to options passed in by the caller, such
 * as parents, counters and buttons. Included files and the generated orbit stars come last.
 */
#include "engine/Files.h"
#include "scenefile/SceneryTest.h"

namespace vemo {
namespace {

using SceneLoaderTest = SceneryTest;
using testing::ElementsAre;

TEST_F(SceneLoaderTest, OnlyWholeSectionsWithAPictureAreBuilt) {
    // Keywords count from the start of a line and may have more text after them, so "sprites of
    // all kinds" opens a section, but an indented "sprite" or "done" is not seen. The last line
    // needs no newline. An overlong line ends the loading, which keeps the section before it and
    // drops the one after. A missing picture is skipped, and the section is dropped only if no
    // other picture is left.
    const std::pair<std::string, std::size_t> cases[] = {
        {"sprites of all kinds\nfile a.png\n\nsunray x\nsframe 1 2 3\ndone now\n", 1},
        {"sprite\nfile blank.png\ndone", 1},
        {"sprite\nfile a.png\nfile gone.png\ndone", 1},
        {" " + section(), 0},
        {"sprite\nfile a.png\nsframe 1\n done\n", 0},
        {"general\nfile a.png\nsframe 1\ndone\n", 0},
        {section() + std::string(3000, '#') + "\n" + section(), 1},
        {"sprite\ndone\n", 0},
        {"sprite\nfile gone.png\ndone\n" + section(), 1},
        {"sprite\nfile gone.png\nsframe 1\nrepeatx 1\ndone\n", 0},
        {"sprite\nfile gone.png\nfile lost.png\ndone\n", 0},
    };
    for (const auto& [text, built] : cases) {
        // load clears the nodes but not the batch, whose children are counted below.
        batch->removeAllChildren();
        load(text);
        EXPECT_EQ(nodes.size(), built) << text;
        EXPECT_EQ(batch->children().size(), built) << text;
    }
    // A missing name is listed once, however many cases ask for it.
    EXPECT_THAT(files().missing(), ElementsAre("gone.png", "lost.png"));
}

TEST_F(SceneLoaderTest, KeysShapeTheSprite) {
    const Sprite* sprite =
        loadOne("position 100 50\nscale 2\nstretchx 3\nrotation 30\nflipx 1\nshadow 1").sprite;
    EXPECT_EQ(sprite->position(), (Point{100, 50}));
    EXPECT_EQ(sprite->anchor(), (Point{0, 0}));
    // scale and stretchx multiply, 2 * 3, while the height gets the scale alone.
    EXPECT_EQ(sprite->scaleX(), 6);
    EXPECT_EQ(sprite->scaleY(), 2);
    EXPECT_EQ(sprite->rotation(), 30);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_EQ(sprite->opacity(), 51);
    EXPECT_EQ(sprite->parent(), batch);

    // A mask starts at scale 1, where other sprites start at 4.
    EXPECT_EQ(loadOne("mask m.png").sprite->scale(), 1);
}

TEST_F(SceneLoaderTest, UnreadableNumbersLeaveTheFieldAlone) {
    const SceneNode& node = loadOne(
        "position 8 12\nposition\nposition x 4\nscale nan\nzorder 3\nzorder 99999999999\nresetupper\nsframe",
        {.positionScaleX = 2});
    // The caller's factor doubles x to 16. "position x 4" is dropped as a whole, so the readable 4
    // does not replace y either.
    EXPECT_EQ(node.position, (Point{16, 12}));
    EXPECT_EQ(node.scale, 4);
    EXPECT_EQ(node.zOrder, 3);
    // A bare resetupper must not count as a bound of zero, which would make the node wrap.
    EXPECT_FALSE(node.resetUpperSet);
}

TEST_F(SceneLoaderTest, AFrameIsHeldByRepeatingIt) {
    // A file's seconds are divided by the animation step, 0.1 by default: 0.3 gives 3 entries, and
    // with a step of 0.2 it gives 2. The step has to stand before the file it applies to. Steps of
    // zero or less fall back to the default, no time means one entry, a negative time none, and
    // 2000 is the limit for a file.
    const std::pair<std::string, std::size_t> cases[] = {
        {"file b.png", 1},
        {"file b.png 0.05", 1},
        {"file b.png 0.3", 3},
        {"file b.png 1.0", 10},
        {"file b.png -1", 0},
        {"animspeed 0.2\nfile b.png 0.3", 2},
        {"file b.png 0.3\nanimspeed 0.2", 3},
        {"animspeed 0\nfile b.png 0.3", 3},
        {"animspeed -1\nfile b.png 0.3", 3},
        {"animspeed 1e-30\nfile b.png 999999", 2000},
    };
    for (const auto& [keys, held] : cases) {
        // The extra one is a.png, which section puts first.
        EXPECT_EQ(loadOne(keys).frames.size(), 1 + held) << keys;
        engine.frames();
    }
}

TEST_F(SceneLoaderTest, SeveralFramesLoopAndALateSpriteFadesIn) {
    const Sprite* sprite = loadOne("file b.png 0.2\nfadeinafter 1").sprite;
    std::vector<float> shown;
    // Moves to the middle of the first 6-frame step, so that sampling every 6 frames never lands
    // on a change. The cycle is a, b, b, and b.png starts at x = 40 in the texture.
    engine.frames(3);
    for (int i = 0; i < 5; ++i, engine.frames(6)) shown.push_back(sprite->textureRect().x);
    EXPECT_THAT(shown, ElementsAre(0, 40, 40, 0, 40));
    EXPECT_EQ(sprite->opacity(), 0);

    // 3 + 30 + 87 frames make 2 s. The fade began after one second and is half done.
    engine.frames(87);
    EXPECT_NEAR(sprite->opacity(), 127, 4);
}

TEST_F(SceneLoaderTest, DepthChoosesTheParent) {
    const SceneOptions bands{.upperParent = addNode(), .midParent = addNode(), .lowerParent = addNode()};
    // Above 100 a sprite goes to the upper parent with 100 taken off, from 51 to 100 to the middle
    // one with 50 taken off, and below -100 to the lower one unchanged.
    const std::tuple<int, Node*, int> cases[] = {
        {101, bands.upperParent, 1}, {100, bands.midParent, 50},
        {51, bands.midParent, 1},    {50, batch, 50},
        {-100, batch, -100},         {-101, bands.lowerParent, -101},
    };
    for (const auto& [z, parent, zInBand] : cases) {
        const Sprite* sprite = loadOne("zorder " + std::to_string(z), bands).sprite;
        EXPECT_EQ(sprite->parent(), parent) << z;
        EXPECT_EQ(sprite->z(), zInBand) << z;

        // Without band parents everything lands in the batch, yet the depths are still reduced, so
        // 101 ends up at 1.
        sprite = loadOne("zorder " + std::to_string(z)).sprite;
        EXPECT_EQ(sprite->parent(), batch) << z;
        EXPECT_EQ(sprite->z(), zInBand) << z;
    }
}

TEST_F(SceneLoaderTest, SomeSpritesGoBesideTheBatch) {
    const std::string borrowed = "sprite\nusesheet sheet-settings\nfile settings-title.png\nsframe 1\ndone\n";
    load(section("upperparent 1") + section("noparent 1\nrepeatx 1") + borrowed + borrowed);
    ASSERT_EQ(nodes.size(), 4u);

    EXPECT_EQ(nodes[0]->sprite->parent(), engine.scene());
    EXPECT_EQ(nodes[0]->sprite->tag(), TagSprite);
    EXPECT_EQ(nodes[1]->sprite->parent(), engine.scene());
    EXPECT_EQ(nodes[1]->sprite->opacity(), 0);
    // Copies of a sprite outside the batch are its children, so their places are in its unscaled
    // 40 point width.
    EXPECT_EQ(nodes[1]->sprite->children().at(0)->position(), (Point{40, 0}));

    const Node* sheet = nodes[2]->sprite->parent();
    // Both sections that borrow a sheet share one node for it, just in front of the batch.
    EXPECT_EQ(nodes[3]->sprite->parent(), sheet);
    EXPECT_EQ(sheet->parent(), engine.scene());
    EXPECT_EQ(sheet->z(), batch->z() + 1);
}

TEST_F(SceneLoaderTest, ShowIfTestsTheCallersCounters) {
    const int counts[] = {5, 3};
    // The first number picks a counter, starting from 1, and the other two are inclusive limits. A
    // maximum of 0 means no upper limit: "1 3 0" passes with a count of 5. A counter that does not
    // exist hides nothing.
    const std::pair<std::string, std::size_t> cases[] = {
        {"2 3 9", 1}, {"2 4 9", 0}, {"1 0 5", 1}, {"1 0 4", 0},
        {"1 3 0", 1}, {"2 4 0", 0}, {"3 9 9", 1}, {"-1 9 9", 1},
    };
    for (const auto& [range, built] : cases) {
        load(section("showif " + range), {.showIfCounts = counts});
        EXPECT_EQ(nodes.size(), built) << range;
    }
}

TEST_F(SceneLoaderTest, PositionsAreMeantForTheCameraOffset) {
    SceneNode& node =
        loadOne("position 100 50\nparallaxrate 0.5 0\nresetupper 200 0", {.cameraOffset = {960, 8}});
    // The part of the offset that parallax will not supply is added on loading: 100 + 960 * (1 -
    // 0.5) = 580, and 50 + 8 * (1 - 0) = 58. Moving then adds 960 * 0.5, so the sprite shows at
    // 100 + 960 = 1060.
    EXPECT_EQ(node.position, (Point{580, 58}));
    EXPECT_EQ(node.resetUpper, (Point{1160, 0}));
    node.MoveNode(kFrameTime, {960, 8});
    EXPECT_EQ(node.sprite->position(), (Point{1060, 58}));
}

TEST_F(SceneLoaderTest, AStripIsContinuedByOverlappingCopies) {
    std::vector<float> lefts;
    for (const SceneSprite* copy : loadOne("position 10 0\nrepeatx 1").copies)
        lefts.push_back(copy->position().x);
    // A 40 point picture at scale 4 is 160 wide; copies are 159 apart, which hides the seams.
    EXPECT_THAT(lefts, ElementsAre(169, 328, 487, 646));
}

TEST_F(SceneLoaderTest, ButtonsNeedAListAndATarget) {
    ButtonList buttons;
    const std::string text =
        section("btnaction hidetitle\nbtnaction opentwitter") + section("btnaction dance");
    load(text, {.buttons = &buttons});
    EXPECT_TRUE(buttons.empty());

    load(text, {.buttons = &buttons, .buttonTarget = batch});
    // Each known btnaction line makes a button, even two in one section; "dance" is unknown and
    // makes none.
    ASSERT_EQ(buttons.size(), 2u);
    buttons[1]->doAction();
    EXPECT_EQ(engine.hostCalls("openTwitter").size(), 1u);
}

TEST_F(SceneLoaderTest, TheBackgroundColourNeedsAParent) {
    const std::string text = "general\nbgcolor 10 20 30 200\ndone\n";
    load(text);
    // The one child is the batch.
    EXPECT_EQ(engine.scene()->children().size(), 1u);

    load(text, {.backgroundParent = engine.scene()});
    const Node* background = engine.scene()->childByTag(TagColorLayer);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->color(), (Color{10, 20, 30, 200}));
    EXPECT_EQ(background->z(), -100);
}

TEST_F(SceneLoaderTest, IncludedFilesAreBuiltInPlaceButNeverInACircle) {
    engine.writeAsset("scene-part.dat", section("zorder 2") + "general\nscenefile scene-test\ndone\n");
    // A file is refused only while it is still being loaded. The part may therefore come in twice,
    // one after the other, but cannot include its parent again, and a missing file is passed over.
    load(section("zorder 1") + "general\nscenefile scene-part\nscenefile scene-test\nscenefile nowhere\n" +
         "scenefile scene-part\ndone\n" + section("zorder 3"));
    std::vector<int> order;
    for (const auto& node : nodes) order.push_back(node->zOrder);
    EXPECT_THAT(order, ElementsAre(1, 2, 2, 3));
}

TEST_F(SceneLoaderTest, TheOrbitStarsAreWellSpreadAndAlwaysTheSame) {
    // The file is empty, so the stars must come from the loader itself, which recognises the name.
    engine.writeAsset("scene-inorbit_common.dat", "");
    const auto stars = [this] {
        load("general\nscenefile scene-inorbit_common\ndone\n");
        std::vector<Point> places;
        for (const auto& node : nodes) places.push_back(node->position);
        return places;
    };
    const std::vector<Point> first = stars();
    ASSERT_EQ(first.size(), 50u);
    // A star always finds itself, so exactly one match means no other lies within 199.9 points.
    for (Point star : first) EXPECT_THAT(first, testing::Contains(IsNear(star, 199.9f)).Times(1));
    EXPECT_EQ(stars(), first);
}

}  // namespace
}  // namespace vemo
