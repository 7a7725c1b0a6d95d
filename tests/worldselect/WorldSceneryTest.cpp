/*
 * Checks what the world cards and the title show for the progress in the store: pictures, texts,
 * fireworks, cogs, shadows and stars. The scenery is chosen when the screen opens, so the tests
 * write their stars first and open the game again for each new state. Some replace a scene file
 * with a few lines, which makes the expected places and colours easy to work out.
 */
#include "core/StoreKeys.h"
#include "core/TumbleVemo.h"
#include "engine/Label.h"
#include "engine/Store.h"
#include "support/Matchers.h"
#include "support/TestWorldSelect.h"

namespace vemo {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;

// The two counts are stored apart: the total unlocks worlds and fills the counter, while the
// world's own count picks its picture and status.
void setStars(int total, std::string_view world, int inWorld) {
    store().setInt(progressKey(kStarsKey), total);
    store().setInt(progressKey(kStarsKey, world), inWorld);
}

// A label ends the descent. Texts come depth first in the order of the children, and the checks
// with ElementsAre depend on that order.
std::vector<std::string> textsBelow(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return {label->text()};
    std::vector<std::string> texts;
    for (const Node* child : node.children())
        std::ranges::copy(textsBelow(*child), std::back_inserter(texts));
    return texts;
}

TEST(WorldScenery, ProgressChoosesTheSceneAndTheTexts) {
    struct Case {
        int total, inWorld;
        std::string picture, status, counter;
    };
    // The second world needs 40 stars, so 7 leave 33 to gather. With level 2 finished, the level
    // to play is 3. The counter is filled up to three digits, and a fourth is shown as it is.
    const Case cases[] = {
        {7, 0, "lock", "GATHER 33 MORE * TO UNLOCK", "007"},
        {40, 0, "asleep", "LEVEL: 3/30  * 0/90", "040"},
        {129, 89, "hop", "LEVEL: 3/30  * 89/90", "129"},
        {1234, 90, "crowned", "ALL STARS COLLECTED!", "1234"},
    };
    TestWorldSelect game;
    game.run("set isfinished-inorbit-2 true");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.picture);
        setStars(test.total, "inorbit", test.inWorld);
        game.open();
        const World& world = game.world(1);
        EXPECT_EQ(world.nodesNamed("inorbit-select_" + test.picture).size(), 1u);
        EXPECT_THAT(textsBelow(*world.worldLayer), ElementsAre(test.status, "WORLD 2"));
        EXPECT_THAT(textsBelow(*world.levelOverlay), ElementsAre(std::to_string(test.inWorld) + "/90"));
        EXPECT_THAT(textsBelow(*game.layer().worldHud), ElementsAre(test.counter));
    }
}

// Whatever a scene file names in vain fails the test when the game ends.
TEST(WorldScenery, EveryStateOfEveryWorldHasItsPictures) {
    TestWorldSelect game;
    game.open();
    for (WorldInfo info : readWorldList()) {
        // A need of 1 star with a total of 0 locks the world. With a need of 0, its own count of
        // 0, 1 or 90 picks among the open states. info is a copy, so changing it leaves the list
        // alone.
        for (const auto& [unlock, stars] : {std::pair{1, 0}, {0, 0}, {0, 1}, {0, 90}}) {
            info.unlock = unlock;
            setStars(0, info.name, stars);
            World world(info);
            world.loadscene();
            EXPECT_EQ(world.nodesNamed(info.name + "-select_name").size(), 1u);
        }
        if (info.levels == 0) continue;
        EXPECT_EQ(std::ssize(readLevelList(info.name)), info.levels);
        pictures().frame(info.name + "-loading.png");
        for (const std::string kind : {"1", "2", "3"}) {
            pictures().animation(numberedFrames(info.name + "-fireworks-" + kind + "_", 11), 1);
        }
    }
}

TEST(WorldScenery, FireworksBurstOneAtATimeBesideTheLetteringOfAClearedWorld) {
    TestWorldSelect game;
    setStars(89, "upthehills", 89);
    game.open();
    game.frames(120);
    EXPECT_TRUE(game.world(0).fireworkNodes.empty());

    setStars(90, "upthehills", 90);
    game.open();
    std::set<float> columns;
    for (int burst = 0; burst < 30; ++burst) {
        game.frames(80);
        ASSERT_EQ(game.world(0).fireworkNodes.size(), 1u);
        const Sprite* sprite = game.world(0).fireworkNodes[0]->sprite;
        const Rect box = sprite->boundingBox();
        EXPECT_THAT(sprite->position().x, AnyOf(Lt(230), Gt(730)));
        EXPECT_THAT((std::array{box.x, box.maxX()}), testing::Each(AllOf(Ge(20), Le(940))));
        EXPECT_THAT((std::array{box.y, box.maxY()}), testing::Each(AllOf(Ge(220), Le(620))));
        columns.insert(box.x);
    }
    // Thirty bursts in changing places may repeat a column now and then, so more than half of them
    // being different is enough.
    EXPECT_GT(columns.size(), 15u);

    game.openLevelPages();
    game.frames(120);
    EXPECT_TRUE(game.world(0).fireworkNodes.empty());
    game.run("back\n frames 60");
    EXPECT_EQ(game.world(0).fireworkNodes.size(), 1u);
}

TEST(WorldScenery, CogsTurnAboutTheirCentreWhereTheFilePutThem) {
    TestWorldSelect game(
        {.assets = {{"scene-ticktockland_worldselect.dat",
                     "sprite\nfile ticktockland-cog_2.png\nsframe 1\nposition 100 200\ndone\n"}}});
    game.open();
    const Sprite* cog = game.world(3).sceneNodes.at(0)->sprite;
    for (int swipe = 0; swipe < 3; ++swipe) game.flick(-300);
    const float before = cog->rotation();
    game.frames(120);
    // 120 frames are two seconds, so the cog turns backwards at 15 degrees a second.
    EXPECT_NEAR(cog->rotation() - before, -30, 0.1);
    // The file gives a corner, but a sprite turns about its position, so the cog is moved by half
    // its drawn size to stay in place. It is drawn at four times its content size, which makes
    // that half twice the width.
    const float half = cog->contentSize().width * 2;
    EXPECT_EQ(cog->position(), (Point{100 + half, 200 + half}));
}

TEST(WorldScenery, RenderedShadowsDoNotDarkenWhereTheyOverlap) {
    const std::string shadow =
        "sprite\nfile upthehills-select_shadow.png\nsframe 1\nposition 200 100\nshadow 1\ndone\n";
    // One shadow leaves 0.8 of the white: 255 * 0.8 = 204. Where two flat ones overlap, the second
    // darkens again, 204 * 0.8 = 163, while rendered shadows stay at 204.
    for (const auto& [flat, grey] : {std::pair{true, 163}, {false, 204}}) {
        TestGame game({.size = {1024, 768},
                       .drawing = true,
                       .assets = {{"scene-upthehills_title.dat", ""},
                                  {"scene-upthehills_worldselect_idle.dat",
                                   "general\nbgcolor 255 255 255 255\ndone\n" + shadow + shadow}}});
        TumbleVemo::SharedVemo()->flatShadows = flat;
        ReturnToWorld();
        game.until("fading", "false", 60);

        const Image shot = game.screenshot();
        const auto colorAt = [&](Point place) {
            // The picture is in pixels of a 1024 by 768 window, so points have to be converted
            // first.
            return shot.at(static_cast<int>(game.pixelAt(place).x), static_cast<int>(game.pixelAt(place).y));
        };
        EXPECT_NEAR(colorAt({248, 108}).r, grey, 2);
        EXPECT_EQ(colorAt({248, 124}), kWhite);
    }
}

TEST(WorldScenery, TheTitleGainsStarsThatKeepTheirPlacesAndTheirDistance) {
    TestWorldSelect game;
    std::vector<Point> before;
    // 90 stars fill the title with 50, so 45 give 45 * 50 / 90 = 25. Below 0 and above 90 the
    // number stays at 0 and 50.
    for (const auto& [collected, count] : {std::pair{-5, 0u}, {0, 0u}, {45, 25u}, {90, 50u}, {500, 50u}}) {
        setStars(collected, "upthehills", collected);
        game.open();
        const Rect logo = game.world(0).nodesNamed(kTitleLogoFrame).at(0)->sprite->boundingBox();
        std::vector<Point> stars;
        for (const SceneNode* star : game.world(0).nodesNamed("upthehills-title_star_")) {
            EXPECT_FALSE(logo.contains(star->position));
            for (Point other : stars) EXPECT_GE((other - star->position).length(), 50);
            stars.push_back(star->position);
        }
        ASSERT_EQ(stars.size(), count);
        // The stars of the round before must come first, in the same places. This reads as many
        // stars as before holds, which is in range because the counts checked above never fall.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), stars.begin()));
        before = stars;
    }
}

}  // namespace
}  // namespace vemo
