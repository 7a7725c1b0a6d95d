/*
 * Writes small levels with chosen objects and checks which tutorial page opens over them, how the
 * ready button lets the level begin, and how the pages look in the tutorial screen. TutorialGame
 * replaces the first level's file before anything loads it, and startLevel then plays that level.
 * Tests mostly compare page(), which reads the topic off the pictures shown, with the name they
 * expect. The last test needs no game and loads the scene file of each page directly.
 */
#include "core/Assets.h"
#include "core/Navigation.h"
#include "core/StoreKeys.h"
#include "game/CameraFollower.h"
#include "game/SceneGame.h"
#include "game/SceneGameLayer.h"
#include "scenefile/SceneLoader.h"
#include "support/MenuGame.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

constexpr std::string_view kReady = "tutorials-ready_static.png";
constexpr char kWind[] = "wind\nposition 900 300\nsize 200 200\ndone\n";
constexpr char kVolcano[] = "volcano\nposition 1500 100\ndone\n";

// Its first level holds the given objects.
class TutorialGame : public MenuGame {
public:
    explicit TutorialGame(const std::string& objects = "", SurfaceSize size = {960, 640})
        : MenuGame({.size = size}) {
        writeAsset(levelFileName("upthehills", 1),
                   "general\nsize 2000 640\nstart 200 500\nfinish 1800 100\ndone\npanpoints\ncoord 1800 "
                   "300\ndone\n" +
                       objects);
        // Keeps the loading screen from stopping at its sign-in reminder, which would wait for an
        // answer and hold up startLevel.
        store().setBool("haveshowngoogleplus", true);
        enterWorldView();
    }

    void startLevel() {
        press("ui_button-play_static.png");
        frames(120);
        press("levelbox.png");
        await("level");
    }

    void leaveLevel() {
        back();
        await("worldselect");
        frames(60);
        // The first back leaves the level and this one the choice of levels, so startLevel and
        // openTutorial both work again from here.
        back();
        frames(120);
    }

    void openTutorial() {
        press("hud-btn_about.png");
        await("tutorial");
    }

    void turnPage() {
        swipe(pixelAt({700, 400}), pixelAt({300, 400}));
        frames(60);
    }

    // The name of the page that is on the screen, or of several.
    std::string page() const {
        // Names are joined, so two pages in view at once, such as wind and whale, give
        // "windwhale", which matches no topic. Without a page the result is empty.
        std::string names = shows("tutorials-text_basics.png") ? "basics" : "";
        for (std::string_view topic : kTutorialTopics) {
            for (const std::string& name : {std::string(topic), std::string(topic) + "_locked"}) {
                if (shows("tutorials-text_" + name + ".png")) names += name;
            }
        }
        return names;
    }

    Names leafThrough() {
        Names pages;
        // Nine pages are the basics and eight topics. Each is read before the page is turned, so
        // the last turn no longer matters.
        for (int i = 0; i < 9; ++i, turnPage()) pages.push_back(page());
        return pages;
    }

    SceneGameLayer& layer() const { return *scene<SceneGame>()->getLayer(); }
};

TEST(Tutorial, APageIsShownOnceOverALevelAndIsUnlockedFromThenOn) {
    // The volcano stands first in the file, yet the wind page comes first. Each start shows one
    // page, so the volcano's waits for the second start and the third has none.
    TutorialGame game(std::string(kVolcano) + kWind);
    game.startLevel();
    EXPECT_EQ(game.page(), "wind");
    game.leaveLevel();
    game.openTutorial();
    EXPECT_THAT(game.leafThrough(),
                ElementsAre("basics", "morphing_locked", "wind", "whale_locked", "gravity_locked",
                            "monsterplanet_locked", "tractorbeam_locked", "volcano_locked", "portal_locked"));
    game.press("hud-btn_back.png");
    game.await("worldselect");

    game.startLevel();
    EXPECT_EQ(game.page(), "volcano");
    // A new start of the game shows that the pages seen are kept in the store.
    game.restart();
    game.enterWorldView();
    game.startLevel();
    EXPECT_EQ(game.page(), "");
}

TEST(Tutorial, EachKindOfObjectOpensItsOwnPage) {
    const std::pair<std::string, std::string> cases[] = {
        {"shape\nshapename plank\nposition 500 200\nsize 320 32\ndone\n", "morphing"},
        {"whale\ndone\n", "whale"},
        {"gravitywell\nposition 900 300\nradius 100\ndone\n", "gravity"},
        {"monsterplanet\nposition 900 300\ndone\n", "monsterplanet"},
        {"tractorbeam\npoint 600 300\npoint 1200 300\ndone\n", "tractorbeam"},
        {"portal\nposition 900 300\ndone\n", "portal"},
        {"", ""},
    };
    for (const auto& [objects, topic] : cases) {
        TutorialGame game(objects);
        game.startLevel();
        EXPECT_EQ(game.page(), topic);
    }
}

TEST(Tutorial, TheLevelWaitsForReadyAndPansTwoSecondsLaterEvenIfItIsPressedTwice) {
    TutorialGame game(kWind);
    game.startLevel();
    game.tap();
    game.frames(300);
    EXPECT_FALSE(game.layer().cameraFollower->panning);

    // The finger goes down on the button but lifts far above it, so the level goes on waiting.
    game.down(game.pixelAt({480, 60}));
    EXPECT_TRUE(game.shows("tutorials-ready_active.png"));
    game.up(game.pixelAt({480, 400}));
    game.frames(60);
    ASSERT_TRUE(game.shows(kReady));

    game.press(kReady);
    // The second press must neither start the wait anew nor shorten it.
    game.press(kReady);
    // Counted from here, the page is gone after 14 frames, the dark cover after 29, and the pan
    // begins between 116 and 120, the two seconds. Touches are still off while the cover fades.
    game.frames(14);
    EXPECT_EQ(game.page(), "");
    EXPECT_TRUE(game.shows("tutorials-night.png"));
    EXPECT_FALSE(game.layer().isTouchEnabled());
    game.frames(15);
    EXPECT_FALSE(game.shows("tutorials-night.png"));
    game.frames(87);
    EXPECT_FALSE(game.layer().cameraFollower->panning);
    game.frames(4);
    EXPECT_TRUE(game.layer().cameraFollower->panning);

    // Gives the pan time to end, after which a tap starts the level.
    game.frames(600);
    game.tap();
    game.expect("started", "true");
}

TEST(Tutorial, TheLitDotFollowsThePagesAndTheBackKeyLeaves) {
    TutorialGame game("", {1280, 720});
    game.openTutorial();
    EXPECT_EQ(game.find("pagedot-unselected.png").size(), 8u);
    // Nine dots stand 44 apart around the middle, so the first is 4 * 44 = 176 to its left and the
    // second 132.
    for (float fromMiddle : {-176.0f, -132.0f}) {
        const Rect dot = game.find("pagedot-selected.png").at(0);
        EXPECT_EQ(dot.x + dot.width / 2, 640 + fromMiddle);
        game.turnPage();
    }
    EXPECT_EQ(game.page(), "wind_locked");
    game.back();
    game.await("worldselect");
}

TEST(Tutorial, TextsAndTheReadyButtonKeepToTheBottomEdgeUnlessTheScreenIsTall) {
    // The lift of 130 is half of what 900 has beyond 640, while the screen 768 high gets none.
    const std::pair<SurfaceSize, float> cases[] = {{{960, 640}, 0}, {{1024, 768}, 0}, {{1024, 900}, 130}};
    for (const auto& [size, lift] : cases) {
        TutorialGame game(kWind, size);
        game.startLevel();
        const auto aboveBottom = [&, height = size.toSize().height](std::string_view frame) {
            // Pixels count downwards from the top, so the gap below a picture is the height less
            // its lower edge.
            return height - game.find(frame).at(0).maxY();
        };
        EXPECT_EQ(aboveBottom(kReady), 32 + lift);
        EXPECT_EQ(aboveBottom("tutorials-text_wind.png"), 104 + lift);
        // The title stays at its design height of 576 on each screen and is not lifted with the
        // text and the button.
        EXPECT_EQ(game.find("tutorials-title_wind.png").at(0).maxY(), game.pixelAt({0, 576}).y);
        game.press(kReady);
        game.frames(40);
        EXPECT_EQ(game.page(), "");
    }
}

TEST(Tutorial, OnEveryPageTheFingerLoopsInStepWithTheFilm) {
    TestEngine engine;
    QB_addSpriteFramesWithFile("sheet-tutorials", false);
    Names topics(std::begin(kTutorialTopics), std::end(kTutorialTopics));
    topics.emplace_back("basics");
    for (const std::string& topic : topics) {
        SceneNodeList nodes;
        SceneLoader("scene-tutorial_" + topic + ".dat", engine.scene(), nodes);
        // Still pictures have a single frame. What remains must be the finger and the film, and
        // only with equally many frames can their loops stay together.
        std::erase_if(nodes, [](const auto& node) { return node->frames.size() < 2; });
        ASSERT_EQ(nodes.size(), 2u) << topic;
        EXPECT_EQ(nodes[0]->frames.size(), nodes[1]->frames.size()) << topic;
    }
}

}  // namespace
}  // namespace vemo
