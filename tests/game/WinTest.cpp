/*
 * Wins a tiny level and follows what comes after: the stored result, the rows of the success
 * screen, badge, confetti and fireworks, and the buttons. Drop builds the level and its win method
 * brings it to the moment of winning with a fixed clock, so scores are known in advance. From
 * there the tests count frames, because the rows appear on a schedule. The helpers that read the
 * screen need its overlay, so win comes before them.
 */
#include <map>

#include "core/StoreKeys.h"
#include "engine/Audio.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The buttons of the success screen, 72 points apart from top to bottom. They are points of the
// level and go through pixelAt before a tap.
constexpr Point kNext{480, 310};
constexpr Point kReplay{480, 238};
constexpr Point kLevels{480, 166};
constexpr Point kOk{480, 256};

// The ball drops through its stars into the hole.
class Drop : public TestLevel {
public:
    explicit Drop(int stars, const TestSetup& setup = {}) : TestLevel(textWith(stars), "inorbit", setup) {}

    // With the clock set so that the run has taken 12.5 s, which is worth 791 points.
    void win() {
        // A failed ASSERT leaves only this method, and the calling test goes on.
        run("tap\n frames 60");
        ASSERT_TRUE(runUntil([this] { return layer().ballSwallowed; }));
        ASSERT_TRUE(runUntil([this] {
            // Set again at each look until the win comes, so that frames in between add nothing
            // that counts. The bonus is 1000 - 209 = 791, as 12.5 / 0.06 is 208.3 and a step
            // counts once begun.
            if (!layer().won) layer().playTime = 12.5f;
            return layer().won;
        }));
    }

    // The rows on the panel, and whatever else is written on the success screen.
    std::vector<std::string> texts() const {
        // Labels directly on the overlay, in the order of its children, so tests can use [0] for
        // the title of the row and [1] for its value.
        std::vector<std::string> all;
        for (Node* child : layer().winOverlay->children()) {
            if (const auto* label = dynamic_cast<Label*>(child)) all.push_back(label->text());
        }
        return all;
    }

    // Where the success screen shows the frame, or another of its size.
    std::vector<Rect> pictures(const std::string& frame) const {
        // Pictures are told apart by size alone, so a test must ask for a frame whose size is its
        // own or shared only by its like.
        const Size size = Sprite::withFrame(frame + ".png")->contentSize();
        std::vector<Rect> boxes;
        for (Node* picture : shown()) {
            if (picture->contentSize() == size) boxes.push_back(picture->boundingBox());
        }
        return boxes;
    }

    // It is in front of all else.
    auto confetti() const { return std::ranges::count(shown(), 30, &Node::z); }

private:
    std::vector<Node*> shown() const {
        std::vector<Node*> all;
        for (Node* group : layer().winOverlay->children()) {
            // Looks one level below the overlay, in its groups, and drops what is hidden there.
            std::ranges::copy_if(group->children(), std::back_inserter(all), &Node::isVisible);
        }
        return all;
    }

    static std::string textWith(int stars) {
        std::string text = "general; size 960 640; start 480 500; finish 480 250; done";
        // All stars share one place between start and hole, so a single fall takes them together.
        for (int i = 0; i < stars; ++i) text += "; point; position 480 400; done";
        return text;
    }
};

TEST(Win, TheTimeBonusLosesAPointForEverySixHundredthsBegun) {
    // Whole hundredths are what counts: 0.065 s is 6 of them and still in the first step, 0.075 s
    // is 7 and in the second. One second is 100 / 6 = 16.7, so 17 steps and 983 points. From a
    // minute on the bonus stays 0, even for a time far beyond the range of an int.
    const std::pair<float, int> cases[] = {
        {0, 1000}, {0.011f, 999}, {0.065f, 999}, {0.075f, 998}, {1, 983},
        {6, 900},  {30, 500},     {59.945f, 1},  {59.955f, 0},  {1e30f, 0},
    };
    for (const auto& [seconds, bonus] : cases) {
        EXPECT_EQ(SceneGameLayer::GetTimeBonus(seconds), bonus) << seconds;
    }
}

TEST(Win, StoresTheResultBeforeItShowsAnything) {
    Drop game(2);
    game.win();
    // Restarts before a single frame of the success screen, so what is read below was stored by
    // the win itself: 2 * 1000 + 791 points.
    game.restart();
    EXPECT_EQ(store().getInt("collectedpoints-inorbit-99"), 2791);
    EXPECT_EQ(store().getInt("collectedstars-inorbit-99"), 2);
    EXPECT_TRUE(store().getBool("isfinished-inorbit-99"));
}

TEST(Win, ShowsTheStarsThenTheTimeThenTheScore) {
    Drop game(3);
    game.win();
    EXPECT_THAT(game.texts(), ElementsAre("Star Bonus:", "0", "LEVEL 2-99"));
    EXPECT_FALSE(game.layer().hudLayer->isVisible());

    // Stars are due at frames 30, 60 and 90. Waiting 15 frames first puts each check midway
    // between two of them, at 45, 75 and 105.
    game.frames(15);
    for (int star = 1; star <= 3; ++star) {
        EXPECT_EQ(game.confetti(), 0);
        game.frames(30);
        EXPECT_EQ(game.texts()[1], std::to_string(1000 * star));
        EXPECT_EQ(audio().lastEffect(), "sound-success_star_" + std::to_string(star) + ".ogg");
    }
    EXPECT_EQ(game.confetti(), 100);

    // Frame 150, half a second after the time row came at 120. The count has then run through
    // about 6.25 s, which leaves a bonus in the eight hundreds.
    game.frames(45);
    EXPECT_EQ(game.texts()[0], "Time:");
    EXPECT_THAT(game.texts()[1], testing::StartsWith("0:06 = 8")) << "half of it, after half a second";
    game.frames(85);
    EXPECT_EQ(game.texts()[1], "0:12 = 791");
    game.frames(10);
    EXPECT_THAT(game.texts(), ElementsAre("Final Score:", "3791", "LEVEL 2-99"));
    EXPECT_EQ(game.scene<SceneGame>()->position(), Point{}) << "after the shakes";
}

// Each row is drawn from the frame in which it is due: the first star at half a second, the time row with
// its starting value for one frame, the final score a second after the count has ended.
TEST(Win, EachRowShowsFromTheFrameInWhichItIsDue) {
    Drop game(1);
    game.win();
    std::map<std::string, int> firstFrames;
    for (int frame = 1; frame <= 200; ++frame) {
        game.frames(1);
        // try_emplace keeps the first frame of each text and ignores the later ones. A text that
        // never showed reads as 0 below and fails its check.
        firstFrames.try_emplace(game.texts()[0] + " " + game.texts()[1], frame);
    }
    EXPECT_EQ(firstFrames["Star Bonus: 1000"], 30);
    EXPECT_EQ(firstFrames["Time: 0:00 = 1000"], 60);
    EXPECT_EQ(firstFrames["Time: 0:00 = 996"], 61) << "a sixtieth of 12.5 s";
    // In single precision, 61 sixtieths of 12.5 s add up to it; the frame after that shows the final row.
    EXPECT_EQ(firstFrames["Final Score: 1791"], 61 + 61 + 60);
}

TEST(Win, ARecordEarnsTheBadgeAndWithThreeStarsFireworks) {
    struct Case {
        int stars;
        int oldBest;
        std::size_t badges;
        std::string lastSound;
    };
    // The scores are 791, 2791 and 3791. One point above the old best is a record, an equal score
    // is none, and an old best of 0 stands for no earlier result.
    const Case cases[] = {
        {0, 0, 1, "sound-highscore"},
        {2, 2790, 1, "sound-highscore"},
        {3, 3790, 1, "sound-fireworks"},
        {3, 3791, 0, "sound-success_star_3"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.oldBest);
        Drop game(each.stars);
        store().setInt("collectedpoints-inorbit-99", each.oldBest);
        game.win();
        game.frames(400);
        EXPECT_EQ(game.pictures("ui_newrecord").size(), each.badges);
        EXPECT_THAT(audio().lastEffect(), testing::StartsWith(each.lastSound));
        if (each.oldBest != 0) {
            EXPECT_THAT(game.texts(), testing::IsSupersetOf({"High Score:"s, std::to_string(each.oldBest)}));
        }
    }
}

TEST(Win, FireworksGoOnBesideThePanelOfTheSmallestScreenAndDoNotPileUp) {
    Drop game(3, {.size = {960, 640}});
    game.win();
    game.frames(300);
    // Measured once, after the panel has come to rest, and then compared with each firework.
    const Rect panel = game.pictures("ui_meny-success").at(0);
    std::set<float> places;
    for (int second = 0; second < 30; ++second) {
        game.frames(60);
        const std::vector<Rect> fireworks = game.pictures("ui_fireworks-1_1");
        // At most one at a time, which would not hold if finished ones stayed behind.
        ASSERT_LE(fireworks.size(), 1u);
        for (const Rect& box : fireworks) {
            EXPECT_FALSE(box.intersects(panel));
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.maxX() <= 960 && box.maxY() <= 640);
            places.insert(box.y);
        }
    }
    // Different heights over the 30 looks show that the places vary.
    EXPECT_GT(places.size(), 15u);
}

TEST(Win, EachButtonLeadsItsOwnWayAtOnce) {
    const std::pair<Point, std::string> cases[] = {
        {kNext, "expect level 100\n expect scene level"},
        {kReplay, "expect level 99\n expect won false"},
        {kLevels, "expect scene worldselect"},
    };
    for (const auto& [button, outcome] : cases) {
        Drop game(3);
        // The level won is number 99, so the next button needs a level 100 to open.
        game.writeAsset(levelFileName("inorbit", 100), "general\ndone\n");
        game.win();
        game.tap(game.pixelAt(button));
        game.run("frames 400\n" + outcome);
    }
}

// The second world opens at 40 stars and the last at 100 or more.
TEST(Win, AWorldThatOpensIsAnnouncedAheadOfTheButtons) {
    // The win adds two stars: 37 makes 39 and opens nothing, 38 makes 40 and opens the second
    // world. With 40 it was open before, and with 9999 all are.
    const std::pair<int, bool> cases[] = {{37, false}, {38, true}, {40, false}, {9999, false}};
    for (const auto& [starsBefore, announced] : cases) {
        SCOPED_TRACE(starsBefore);
        Drop game(2);
        store().setInt(kStarsKey, starsBefore);
        game.win();
        ASSERT_EQ(audio().lastEffect() == "sound-unlockworld.ogg", announced);
        if (announced) {
            // The first two taps fall on buttons that must not answer while the announcement is
            // up. The third closes it, and only then does the replay button work.
            for (Point point : {kNext + Point{0, 20}, kLevels, kOk}) game.tap(game.pixelAt(point));
            game.run("frames 2\n expect fading false");
        }
        game.tap(game.pixelAt(kReplay));
        game.until("fading", "true", 2);
    }
}

}  // namespace
}  // namespace vemo
