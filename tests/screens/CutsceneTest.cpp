/*
 * Plays the opening story frame by frame and checks when it comes, what it shows at given times,
 * how it can be skipped and that nothing jumps at its cuts. StoryGame waits in its constructor
 * until the cutscene is up, so a test starts inside the story. Times are absolute, at 60 frames a
 * second from the start of the game: runTo goes to such a frame, while frames goes on by a number
 * of them. The last test leaves StoryGame out and steps a drawing game by seconds instead.
 */
#include "support/MenuGame.h"

namespace vemo {
namespace {

constexpr std::string_view kSkip = "ui_button-skip_static.png";

// Frames from the start of the game, and so of its music.
constexpr int kStoryStart = 3 * 60;
constexpr int kStoryEnd = 52 * 60;

class StoryGame : public MenuGame {
public:
    explicit StoryGame(const TestSetup& setup = {}) : MenuGame(setup) { await("cutscene"); }

    // Plays the difference to the current frame, so targets must come in rising order.
    void runTo(int frameNumber) { frames(frameNumber - frame()); }
    void revealSkip() {
        tap();
        frames(30);
    }
};

// Gives the frame at which the title takes over when nobody skips.
int naturalEnd() {
    StoryGame game;
    game.until("scene", "worldselect", kStoryEnd);
    return game.frame();
}

TEST(Cutscene, IsShownOnTheFirstStartOnlyEvenIfThatIsCutShort) {
    StoryGame game;
    game.back();
    EXPECT_TRUE(game.hasExited());

    // The story counts as shown although it was cut short: two frames after it would have begun,
    // the world select is up instead.
    game.restart();
    game.frames(kStoryStart + 2);
    game.expect("scene", "worldselect");
}

TEST(Cutscene, EachPictureComesWithItsBarOfTheMusic) {
    const struct {
        float second;
        std::string_view frame;
    } cues[] = {
        {5.5f, "cutscene_intro-text_1_eng.png"},
        {16.5f, "cutscene_intro-text_3_eng.png"},
        {28, "cutscene_intro-text_5_eng.png"},
        {30.5f, "cutscene_intro-storyboard_1.png"},
        {33.5f, "cutscene_intro-storyboard_7.png"},
        {37, "cutscene_intro-guys_black.png"},
        {44, "cutsceneintro-red.png"},
    };
    // A picture must be missing 4 frames before its cue and there 4 frames after it: for 5.5
    // seconds, frame 330, that means frames 326 and 334.
    constexpr int kSlack = 4;  // frames
    StoryGame game;
    for (const auto& cue : cues) {
        game.runTo(static_cast<int>(cue.second * 60) - kSlack);
        EXPECT_FALSE(game.shows(cue.frame)) << cue.frame;
        game.frames(2 * kSlack);
        EXPECT_TRUE(game.shows(cue.frame)) << cue.frame;
    }
    game.runTo(kStoryEnd - kSlack);
    game.expect("scene", "cutscene");
    game.frames(2 * kSlack);
    game.run("expect view title\n expect fading false\n expect music music-intro");
}

TEST(Cutscene, SkipsOnlyWhileItsButtonIsShown) {
    StoryGame game({.size = {1280, 720}});
    const Point corner{1240, 40};
    // The button is still hidden, so this tap on its place does not skip, and after 130 frames it
    // is hidden again.
    game.tap(corner);
    game.frames(130);
    game.expect("scene", "cutscene");
    EXPECT_FALSE(game.shows(kSkip));

    game.revealSkip();
    // This press begins on the button but is held for 130 frames, and letting go so late does not
    // skip either.
    game.down(corner);
    game.frames(130);
    game.up();
    game.expect("scene", "cutscene");

    game.revealSkip();
    game.tap(corner);
    game.run("expect view title\n frames 140\n expect fading true\n until fading false 15");
}

TEST(Cutscene, ASkipAroundItsNaturalEndLeavesOnce) {
    const int end = naturalEnd();
    for (const int framesEarly : {2, 1, 0}) {
        SCOPED_TRACE(framesEarly);
        StoryGame game;
        // The 40 frames leave room for the 30 that revealSkip waits, so the finger is on the
        // button before the story ends.
        game.runTo(end - 40);
        game.revealSkip();
        const Rect button = game.find(kSkip).at(0);
        game.down(Point{button.x, button.y});
        game.runTo(end - framesEarly);
        game.up();

        game.expect("scene", "worldselect");
        // Only a skip fades. With 0 frames early the story has already ended by itself when the
        // finger lifts, and nothing fades.
        EXPECT_EQ(game.state<bool>("fading"), framesEarly > 0);
        // Holding the scene keeps its address from being used again, so a second title could not
        // pass for this one below.
        const Ref<Scene> title = director().scene();
        game.frames(200);
        EXPECT_EQ(director().scene(), title.get());

        const std::vector<HostCall> screenCalls = game.hostCalls("setKeepScreenOn");
        ASSERT_EQ(screenCalls.size(), 2u);
        EXPECT_THAT(screenCalls[0].arguments, testing::ElementsAre(testing::VariantWith<bool>(true)));
        EXPECT_THAT(screenCalls[1].arguments, testing::ElementsAre(testing::VariantWith<bool>(false)));
    }
}

// Counts the pixels in which the last frame of the running scene differs from the first of the next.
int pixelsChangedAtTheCut(TestGame& game, int tolerance = 0) {
    const Ref<Scene> first = director().scene();
    Image before;
    // Each picture is taken before the step, so the last one kept is the old scene's final frame.
    // Without a cut within 30 frames the loop just ends, which the callers notice by checking the
    // scene afterwards.
    for (int i = 0; i < 30 && director().scene() == first.get(); ++i) {
        before = game.screenshot();
        game.frames();
    }
    const Image after = game.screenshot();
    int changed = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        const Color was = before.pixels[i];
        const Color is = after.pixels[i];
        // The largest difference of the three channels decides: with a tolerance of 3, a change by
        // 3 does not count and one by 4 does.
        changed +=
            std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)}) > tolerance;
    }
    return changed;
}

TEST(Cutscene, NothingJumpsAtTheCutsFromTheIntroAndToTheTitle) {
    for (const SurfaceSize size : {SurfaceSize{960, 640}, {1280, 720}, {1024, 768}, {640, 480}}) {
        SCOPED_TRACE(size.width);
        TestGame game({.size = size, .drawing = true});
        // Very long frames spare drawing all that lies between the cuts.
        game.frames();
        // Stops just short of the intro's three seconds, so that the cut falls within the 30
        // frames searched.
        director().runFrame(2.97f);
        constexpr int kLastStepOfAFade = 3;
        EXPECT_EQ(pixelsChangedAtTheCut(game, kLastStepOfAFade), 0);
        game.expect("scene", "cutscene");

        // The story lasts 49 seconds, from 3 to 52. These 48.9 end just before the second cut.
        for (int second = 0; second < 48; ++second) director().runFrame(1);
        director().runFrame(0.9f);
        EXPECT_EQ(pixelsChangedAtTheCut(game), 0);
        game.expect("scene", "worldselect");
    }
}

}  // namespace
}  // namespace vemo
