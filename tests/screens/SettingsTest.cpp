/*
 * Works the settings screen through its buttons and checks the audio, the store and the host calls
 * behind them. SettingsGame opens the screen in its constructor, and reopenAfterRestart takes the
 * same way again after a new start, which shows what was kept. Buttons are named by their
 * pictures, and a switch changes its picture with its state, so a press also names the state it
 * starts from.
 */
#include "core/StoreKeys.h"
#include "engine/Audio.h"
#include "support/MenuGame.h"

namespace vemo {
namespace {

class SettingsGame : public MenuGame {
public:
    explicit SettingsGame(SurfaceSize size = {960, 640}) : MenuGame({.size = size}) {
        enterWorldView();
        open();
    }

    void open() {
        press("hud-btn_settings.png");
        await("settings");
    }

    void reopenAfterRestart() {
        restart();
        enterWorldView();
        open();
    }

    void pressFaces(std::string_view numbers) {
        // Each digit is a face: "12" presses settings-face1.png, then settings-face2.png.
        for (char number : numbers) press(std::string("settings-face") + number + ".png");
    }

    std::size_t achievementsReported() const { return hostCalls("unlockAchievement").size(); }
};

constexpr std::string_view kSecret = "1232132";

TEST(Settings, EachSwitchActsAtOnceAndIsKeptAcrossARestart) {
    SettingsGame game;
    game.press("settings-btn_sound_on.png");
    game.reopenAfterRestart();
    EXPECT_TRUE(game.shows("settings-btn_sound_off.png"));
    EXPECT_FALSE(game.shows("settings-btn_sound_on.png"));
    // The presses on the way back here were silent, while the music, which has its own switch,
    // plays on.
    EXPECT_EQ(audio().lastEffect(), "");
    EXPECT_FALSE(audio().isMusicPaused());

    game.press("settings-btn_sound_off.png");
    game.press("settings-btn_music_on.png");
    // The press on the music switch is heard, so the sound came back at once.
    EXPECT_EQ(audio().lastEffect(), "sound-buttonpress.ogg");
    EXPECT_TRUE(audio().isMusicPaused());

    game.reopenAfterRestart();
    EXPECT_TRUE(game.shows("settings-btn_sound_on.png"));
    EXPECT_TRUE(audio().isMusicPaused());
    game.press("settings-btn_music_off.png");
    EXPECT_FALSE(audio().isMusicPaused());
}

TEST(Settings, TheConfirmationHoldsBackAllElseUntilItIsCancelled) {
    SettingsGame game;
    store().setInt(kStarsKey, 12);
    // The button is not there yet, so this must erase nothing, which the 12 stars prove further
    // down.
    game.tap(game.pixelAt({670, 250}));  // where "reset" is about to be
    game.press("settings-btn_resetdata.png");
    game.press("settings-btn_music_on.png");
    game.press("hud-btn_back.png");
    game.expect("scene", "settings");
    EXPECT_FALSE(audio().isMusicPaused());

    game.press("settings-btn_cancel.png");
    EXPECT_FALSE(game.shows("settings-confirmreset.png"));
    EXPECT_EQ(store().getInt(kStarsKey), 12);
    game.press("hud-btn_back.png");
    game.await("worldselect");

    game.open();
    game.press("settings-btn_resetdata.png");
    // Unlike the back button on the screen, the back key leaves even while the confirmation is
    // open.
    game.back();
    game.await("worldselect");
}

TEST(Settings, AResetErasesEverythingAndTheStoryIsToldAgain) {
    SettingsGame game;
    store().setInt(kStarsKey, 12);
    // Music is switched off first, so that hearing it in the cutscene shows that the reset covers
    // the switches too.
    game.press("settings-btn_music_on.png");
    game.press("settings-btn_resetdata.png");
    game.press("settings-btn_reset.png");
    game.expect("scene", "intro");
    EXPECT_THAT(store().values(), testing::IsEmpty());

    game.await("cutscene");
    game.frames(120);
    EXPECT_FALSE(audio().isMusicPaused());
    game.restart();
    EXPECT_EQ(store().getInt(kStarsKey), 0);
}

TEST(Settings, TheFaceSequenceReportsItsAchievementOnce) {
    SettingsGame game;
    // These are the first six of the seven faces, so a 2 is due next. The 1 that kSecret begins
    // with is the slip and sets the sequence back to its start. If it also counted as a first
    // face, the six after it would complete the sequence and report the achievement here.
    game.pressFaces("123213");
    EXPECT_EQ(audio().lastEffect(), "sound-success_star_3.ogg");
    // The slip is the sequence's first face, but does not count as a new start.
    game.pressFaces(kSecret);
    EXPECT_EQ(game.achievementsReported(), 0u);

    game.pressFaces(kSecret);
    EXPECT_EQ(audio().lastEffect(), "sound-unlockworld.ogg");
    ASSERT_EQ(game.achievementsReported(), 1u);
    EXPECT_EQ(std::get<std::string>(game.hostCalls("unlockAchievement")[0].arguments.at(0)),
              "free_darodede_rovudi");

    game.back();
    game.await("worldselect");
    game.open();
    game.pressFaces(kSecret);
    EXPECT_EQ(audio().lastEffect(), "sound-unlockworld.ogg");
    // The sequence still plays its sound the second time, but the count of reports stays at 1.
    EXPECT_EQ(game.achievementsReported(), 1u);
}

TEST(Settings, AfterTheSequenceTheFacesStepThroughTheMusic) {
    SettingsGame game;
    game.pressFaces(kSecret);
    // Face 2 steps forward and face 3 back: two steps on from music-worldselect lead to
    // music-question, and "33" returns from there.
    const std::pair<std::string_view, std::string> steps[] = {
        {"1", "music-worldselect"},  {"2", "music-intro"},      {"2", "music-question"},
        {"33", "music-worldselect"}, {"3", "music-upthehills"}, {"333", "music-starmap"},
    };
    for (const auto& [faces, track] : steps) {
        game.pressFaces(faces);
        game.frames(60);
        EXPECT_EQ(game.state<std::string>("music"), track);
    }
}

TEST(Settings, TheBackgroundSuitsTheScreenAndTheFacesStandOnItsEdge) {
    // On the noise background the faces stand on the lower edge of the screen, and with either
    // frame 110 above it, as 860 - 750 and 700 - 590 show. The heights 852 and 860 at the same
    // width fall on different sides of a limit.
    const std::tuple<SurfaceSize, std::string, float> cases[] = {
        {{1280, 720}, "noise", 720},      {{1024, 960}, "noise", 960},     {{1100, 852}, "noise", 852},
        {{1100, 860}, "frame_thin", 750}, {{940, 700}, "frame_wide", 590}, {{1420, 940}, "noise", 940},
    };
    for (const auto& [size, background, baseLine] : cases) {
        SettingsGame game(size);
        EXPECT_TRUE(game.shows("settings-" + background + ".png")) << size.width << 'x' << size.height;
        EXPECT_NEAR(game.find("settings-face2.png").at(0).maxY(), baseLine, 1);
    }
}

}  // namespace
}  // namespace vemo
