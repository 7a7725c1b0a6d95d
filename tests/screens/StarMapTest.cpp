/*
 * Scrolls the star map with simulated fingers and checks where it comes to rest, which captions
 * and stars it shows, and how its trees and windmill answer a tap. MapGame opens the map in its
 * constructor. Its scrollBy builds on pull and adds the release and the time to settle, while
 * fling lets go in full motion. Heights are the camera's y, with 0 for the overview, and are
 * compared with the three stops below.
 */
#include "core/StoreKeys.h"
#include "engine/Audio.h"
#include "screens/SceneProgress.h"
#include "support/MenuGame.h"
#include "worldselect/WorldSelect.h"

namespace vemo {
namespace {

using testing::ElementsAre;

// On a screen 640 points high.
constexpr float kHillsStop = 336;
constexpr float kOrbitStop = 824;
constexpr float kDeepStop = 1312;

// Long enough after a release for the map to reach its stop and for the captions to finish fading.
constexpr int kSettlingFrames = 320;

class MapGame : public MenuGame {
public:
    explicit MapGame(TestSetup setup = {}) : MenuGame(onDesignScreen(std::move(setup))) { starmap(); }

    SceneProgressLayer& map() const { return *scene<SceneProgress>()->getLayer(); }
    float height() const { return map().camera().y; }

    // Leaves the finger down, and at rest. Pulling down scrolls up.
    void pull(float distance) {
        down(kEmptySky);
        move(kEmptySky + Point{0, distance});
        // Resting lets the speed of the move die away. Without it the release would act as a fling
        // and carry the map on.
        frames(12);
    }
    void scrollBy(float distance) {
        pull(distance);
        up();
        frames(kSettlingFrames);
    }
    void fling(float pointsAFrame, int frameCount) {
        // The speed becomes a distance: 25 points a frame over 10 frames make a swipe of 250.
        swipe(kEmptySky, kEmptySky + Point{0, pointsAFrame * static_cast<float>(frameCount)}, frameCount);
    }

    std::vector<int> captionOpacities() const {
        std::vector<int> opacities;
        for (const Label* caption : map().worldCaptions) opacities.push_back(caption->opacity());
        return opacities;
    }

    Node& sails() const {
        // The prefix fits both the "off" and the "on" picture, so the sails are found in either
        // state. The scene must hold a windmill, as the result of the search is used unchecked.
        const auto isWindmill = [](const auto& node) { return node->file.starts_with("starmap-windmill"); };
        return *(*std::ranges::find_if(map().sceneNodes, isWindmill))->sprite->children().at(0).get();
    }

private:
    static constexpr Point kEmptySky{940, 300};

    static TestSetup onDesignScreen(TestSetup setup) {
        // Replaces any size the caller gave, because the stops hold only for a height of 640.
        setup.size = {960, 640};
        return setup;
    }
};

TEST(StarMap, OpensFromTheWorldSelectAndLeadsBack) {
    MenuGame game;
    game.enterWorldView();
    for (const bool byKey : {false, true}) {
        performButtonAction(ActionShowProgress, game.scene<WorldSelect>()->getLayer());
        game.await("starmap");
        game.until("music", "music-starmap", 30);
        game.press("hud-btn_gpg_achievements.png");
        game.press("hud-btn_gpg_leaderboard.png");
        game.expect("scene", "starmap");

        byKey ? game.back() : game.press("hud-btn_back.png");
        game.await("worldselect");
        game.expect("view", "world");
    }
    EXPECT_EQ(game.hostCalls("showAchievements").size(), 2u);
    EXPECT_EQ(game.hostCalls("showLeaderboards").size(), 2u);
}

TEST(StarMap, EachWorldFillsInWithItsOwnStars) {
    MapGame game;
    store().setInt(progressKey(kStarsKey, "inorbit"), 25);
    store().setInt(progressKey(kStarsKey, "intothedeep"), 90);
    // The stars were stored after the map had been opened, so it is opened again to show them.
    game.starmap();

    game.scrollBy(kHillsStop);
    EXPECT_FALSE(game.shows("starmap-fish_star_1.png"));
    game.scrollBy(kOrbitStop - kHillsStop);
    // One picture stands for ten stars: 25 stars light two rockets and not the third, and 90 light
    // nine gems.
    EXPECT_TRUE(game.shows("starmap-rocket_star_2.png"));
    EXPECT_FALSE(game.shows("starmap-rocket_star_3.png"));
    EXPECT_EQ(game.map().worldCaptions.at(1)->text(), "IN ORBIT\n25/90 STARS");
    game.scrollBy(kDeepStop - kOrbitStop);
    EXPECT_TRUE(game.shows("starmap-gem_star_9.png"));
}

TEST(StarMap, FollowsADragAndSnapsToTheNearestStopWithItsCaption) {
    MapGame game;
    EXPECT_THAT(game.captionOpacities(), ElementsAre(0, 0, 0));
    game.pull(200);
    EXPECT_EQ(game.height(), 200);
    game.up();
    game.frames(kSettlingFrames);
    // From 200 the hills are 136 away and the overview 200, so the map goes on to the hills.
    EXPECT_EQ(game.height(), kHillsStop);
    EXPECT_THAT(game.captionOpacities(), ElementsAre(255, 0, 0));

    // The stops are 488 apart, so the middle is at 244: a drag of 240 falls back to 336, and one
    // of 250 goes on to 824.
    game.scrollBy(240);
    EXPECT_EQ(game.height(), kHillsStop);
    game.scrollBy(250);
    EXPECT_EQ(game.height(), kOrbitStop);
    EXPECT_THAT(game.captionOpacities(), ElementsAre(0, 255, 0));

    game.frames(100);
    // At rest nothing may go on running, neither on the map nor on a caption.
    EXPECT_FALSE(game.map().hasActions());
    for (const Label* caption : game.map().worldCaptions) EXPECT_FALSE(caption->hasActions());
}

TEST(StarMap, AFlingCarriesOnToAStop) {
    const struct {
        float pointsAFrame;
        int frameCount;
        float stop;
    } flings[] = {
        {4, 10, 0},            // too slow to get away
        {9, 10, kHillsStop},   // goes on, although the overview is nearer
        {25, 10, kOrbitStop},  // glides past the hills
        {80, 4, kDeepStop},    // overshoots the end
        {0.51f, 100, 0},       // all but stopped, and still arrives in good time
    };
    for (const auto& fling : flings) {
        MapGame game;
        // Distance alone does not decide: 9 points a frame cover only 90 of the 336 to the hills
        // and still get there, while 4 points a frame fall back to 0.
        game.fling(fling.pointsAFrame, fling.frameCount);
        game.frames(kSettlingFrames);
        EXPECT_EQ(game.height(), fling.stop) << fling.pointsAFrame;
    }
}

TEST(StarMap, StretchesPastEitherEndAndSpringsBack) {
    MapGame game;
    game.pull(-200);
    // Past an end the map follows at two fifths of the finger's way: 200 give 80 here, and 100
    // beyond the last stop give 40.
    EXPECT_EQ(game.height(), -80);
    game.up();
    game.frames(26);
    EXPECT_EQ(game.height(), 0);

    game.pull(kDeepStop + 100);
    EXPECT_EQ(game.height(), kDeepStop + 40);
    game.up();
    game.frames(90);
    EXPECT_EQ(game.height(), kDeepStop);
    EXPECT_THAT(game.captionOpacities(), ElementsAre(0, 0, 255));
}

TEST(StarMap, AButtonPressedDuringABounceDoesNotStrandTheMap) {
    MapGame game;
    game.pull(-200);
    game.up();
    game.frames(2);
    // The touch lands two frames into the spring back and must not leave the map standing below 0.
    game.press("hud-btn_gpg_leaderboard.png");
    game.frames(30);
    EXPECT_EQ(game.height(), 0);
}

TEST(StarMap, ATapSilentlyLightsATreeAndAnotherPutsItOut) {
    MapGame game;
    game.scrollBy(kHillsStop);
    const auto fires = [&] {
        std::size_t count = 0;
        // A burning tree may show any of the four fire pictures, so all of them are added up to
        // count the trees.
        for (int i = 1; i <= 4; ++i)
            count += game.find("starmap-tree_fire_" + std::to_string(i) + ".png").size();
        return count;
    };
    game.press("starmap-tree_1.png");
    game.press("starmap-tree_2.png");
    EXPECT_EQ(fires(), 2u);
    game.press("starmap-tree_1.png");
    EXPECT_EQ(fires(), 1u);
    EXPECT_EQ(audio().lastEffect(), "");

    // A finger that only ends on the tree does nothing.
    const Rect tree = game.find("starmap-tree_1.png").at(0);
    // The swipe starts on empty sky and stays level, so it ends on the tree without scrolling the
    // map.
    game.swipe({940, tree.y + 20}, {tree.x + 20, tree.y + 20});
    EXPECT_EQ(fires(), 1u);
}

TEST(StarMap, TheWindmillStartsAndStopsHoweverManyFramesItIsBuiltFrom) {
    const std::string animated =
        "sprite\nfile starmap-windmill_off.png\nfile starmap-windmill_on.png\nposition 400 200\ndone\n";
    // The second setup swaps in a scene whose windmill has two frames, and the test must pass
    // alike with both.
    for (const TestSetup& setup : {TestSetup{}, {.assets = {{"scene-starmap_upthehills.dat", animated}}}}) {
        MapGame game(setup);
        game.scrollBy(kHillsStop);
        EXPECT_EQ(game.sails().rotation(), 0);

        game.press("starmap-windmill_off.png");
        EXPECT_EQ(audio().lastEffect(), "sound-buttonpress.ogg");
        game.frames(29);
        // The sails turn by about 3 degrees a frame, so the tolerance of 4 allows for little more
        // than one frame.
        EXPECT_NEAR(game.sails().rotation(), 90, 4);

        game.press("starmap-windmill_on.png");
        const float stopped = game.sails().rotation();
        game.frames(40);
        EXPECT_EQ(game.sails().rotation(), stopped);
        EXPECT_TRUE(game.shows("starmap-windmill_off.png"));
    }
}

}  // namespace
}  // namespace vemo
