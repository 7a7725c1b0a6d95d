// From the first start to the last star, by finger alone. Nothing is opened directly and no key is set.

#include <sstream>

#include "core/StoreKeys.h"
#include "core/TumbleVemo.h"
#include "engine/Files.h"
#include "support/Folders.h"
#include "support/MenuGame.h"

namespace vemo {
namespace {

constexpr const char* kWorlds[] = {"upthehills", "inorbit", "intothedeep"};
constexpr int kLevelsPerWorld = 30;
// Two pages to a world: levels 1 to 15 and 16 to 30.
constexpr int kLevelsPerPage = 15;

constexpr Point kMiddle{640, 360};
constexpr int kGlide = 150;  // frames in which any move of a menu comes to rest

// Plays as a person would, through buttons, taps and swipes. The story comes first, then the
// worlds in order, as playWorld expects the view of its world and leaves the view of the next one.
class Player : public MenuGame {
public:
    void watchTheStory() {
        await("cutscene");
        until("scene", "worldselect", 4000);
        frames(kGlide);
        tap(kMiddle);
        frames(2 * kGlide);
        expect("view", "world");
    }

    enum class Side { Left, Right };
    void swipeTo(Side side) {
        // The finger starts on the side that is to come into view and crosses the middle: for
        // Right it goes from x = 940 to x = 340.
        const Point reach{side == Side::Right ? 300.0f : -300.0f, 0};
        swipe(kMiddle + reach, kMiddle - reach);
        frames(kGlide);
    }

    // From the world's view, and on to the next world's.
    void playWorld(const std::string& world) {
        expect("world", world);
        press("ui_button-play_static.png");
        frames(kGlide);
        for (int number = 1; number <= kLevelsPerWorld; ++number) {
            // Levels 1 and 16 are entered by their boxes, as each is the first of its page. The
            // others follow from the button for the next level.
            if (number % kLevelsPerPage == 1) enterByItsBox(number);
            win({world, number});
            // After level 15 the next page has to be turned to by hand. After level 30 the button
            // leads to the world selection instead of a level, which the lines below the loop wait
            // for.
            number == kLevelsPerPage ? turnThePage() : press("ui_meny-next_static.png");
        }
        await("worldselect");
        expect("view", "world");
    }

    int tutorialPagesRead = 0;
    std::vector<std::string> levelsThatOpenedAWorld;

private:
    void enterByItsBox(int number) {
        press("lvlfnt-" + std::to_string(number) + ".png");
        await("loading");
        if (shows("hud-btn_googlesignin.png")) press("hud-btn_googlesignin.png");
    }

    void turnThePage() {
        press("ui_meny-levelselect_static.png");
        await("worldselect");
        swipeTo(Side::Right);
    }

    void win(const LevelId& level) {
        await("level");
        expect("world", level.world);
        expect("level", std::to_string(level.number));

        // A solution counts its frames from a start without the opening pan, as a restart is. That may bring
        // the page of a second new object.
        do {
            if (showsTutorialPage()) readTutorialPage();
            restartLevel();
        } while (showsTutorialPage());

        followSolution(level);
        // Gives the announcement of an opened world time to appear, as it would cover the buttons
        // that are pressed next.
        frames(10);
        if (shows("unlocked-okbutton.png")) {
            levelsThatOpenedAWorld.push_back(level.text());
            press("unlocked-okbutton.png");
        }
    }

    bool showsTutorialPage() const { return shows("tutorials-ready_static.png"); }

    void readTutorialPage() {
        ++tutorialPagesRead;
        press("tutorials-ready_static.png");
        frames(kGlide);
    }

    // Taps hurry the pan and then free the ball. No button answers before that.
    void restartLevel() {
        // The bound ends the loop for a level that never starts.
        for (int taps = 0; taps < 200 && !state<bool>("started"); ++taps) {
            frames(10);
            tap(kMiddle);
        }
        press("restart.png");
        // Shows that the button was answered, before the wait for the level that is already on the
        // screen.
        expect("fading", "true");
        await("level");
    }

    void followSolution(const LevelId& level) {
        std::istringstream script(readFile(contentFolder() / "solutions" / (level.text() + ".txt")).value());
        move(kMiddle);
        try {
            for (std::string line; std::getline(script, line);) {
                // The line that opens the level is left out, because the player has come here
                // through the menus.
                if (!line.starts_with("level ")) run(line);
            }
        } catch (const HostError& error) {
            // Adds the level, since a script's own message does not tell which of the 90 it was.
            throw HostError(level.text() + ": " + error.what());
        }
        // A solution may end with the finger still held, and the next button needs a fresh press.
        if (isFingerDown()) up();
    }
};

std::vector<std::string> achievementsReported(const Player& player) {
    std::vector<std::string> identifiers;
    for (const HostCall& call : player.hostCalls("unlockAchievement")) {
        // Repeats are kept, so an achievement reported twice fails the comparison.
        identifiers.push_back(std::get<std::string>(call.arguments.at(0)));
    }
    return identifiers;
}

TEST(WholeGame, CanBePlayedFromTheFirstStartToAllStarsByTapsAndSwipes) {
    Player player;
    player.watchTheStory();
    player.swipeTo(Player::Side::Right);
    player.expect("world", "inorbit");
    EXPECT_TRUE(player.shows("hud-btn_play_locked.png"));
    player.swipeTo(Player::Side::Left);

    for (const char* world : kWorlds) player.playWorld(world);

    player.expect("world", "ticktockland");
    EXPECT_EQ(player.tutorialPagesRead, std::ssize(kTutorialTopics));
    // With three stars a level, the second world opens at 14 * 3 = 42 stars, as 13 levels give 39
    // of the 40 needed. The last one opens at 90 + 4 * 3 = 102, as 99 are too few.
    EXPECT_THAT(player.levelsThatOpenedAWorld, testing::ElementsAre("upthehills-14", "inorbit-4"));
    EXPECT_THAT(achievementsReported(player),
                testing::UnorderedElementsAre(
                    "free_star_collector_50", "free_star_collector_100", "free_star_collector_150",
                    "free_star_collector_200", "free_star_collector_250", "free_upthehills_complete",
                    "free_upthehills_perfect", "free_inorbit_complete", "free_inorbit_perfect",
                    "free_intothedeep_complete", "free_intothedeep_perfect"));
    player.restart();
    // Three worlds of 30 levels with three stars each, read after a restart so that the number
    // comes from what was stored.
    EXPECT_EQ(GetCollectedStars(), 270);
}

}  // namespace
}  // namespace vemo
