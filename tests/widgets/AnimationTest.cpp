/*
 * Tests sprite animations, layer fades and camera actions by running a set number of frames on a
 * bare engine and then reading the nodes. Sixty frames make one second throughout.
 */
#include "widgets/Animation.h"

#include "engine/Pictures.h"
#include "support/TestEngine.h"
#include "widgets/ActionMod.h"
#include "widgets/FadeLayer.h"
#include "widgets/ShakeAction.h"

namespace vemo {
namespace {

// Registers frames "0", "1" and "2" side by side, each 10 wide, so that the x of a sprite's
// texture rectangle divided by 10 gives the number of its frame.
class Animations : public testing::Test {
protected:
    Animations() {
        auto* sheet = make<Texture>(Image(30, 10));
        for (int i = 0; i < 3; ++i) {
            pictures().addFrame(std::to_string(i), make<SpriteFrame>(sheet, Rect{10.0f * i, 0, 10, 10}));
        }
    }

    // One second a frame.
    Animation* play(Playback playback, bool hide = false) {
        // No frame is registered as "unknown"; the tests expect it to be skipped without taking up
        // any time.
        return engine.add(Animation::_initme({"0", "unknown", "1", "2"}, 1, playback, hide).get());
    }

    // What is shown in the middle of each second: a frame's number, or '-' for nothing.
    std::string watch(const Animation* animation, int seconds) {
        std::string shown;
        for (int second = 0; second < seconds; ++second) {
            // Samples half a second in, well away from the moments at which the frame changes.
            engine.frames(30);
            shown += animation->opacity() == 0
                         ? "-"
                         : std::to_string(static_cast<int>(animation->textureRect().x / 10));
            engine.frames(30);
        }
        return shown;
    }

    TestEngine engine;
};

// Each character is one second. A negative delay waits before the clip: -2 holds frame 0 for two
// extra seconds, giving 00012. With a loop the wait recurs each round, and hiding blanks it:
// -012-01. A positive delay waits after the clip instead, giving 012-01, where the loop also
// overrides the removal.
TEST_F(Animations, PlaybackDecidesWaitsLoopsAndTheEnd) {
    EXPECT_EQ(watch(play({}), 5), "01222");
    EXPECT_EQ(watch(play({.removeWhenDone = true}), 5), "012--");
    EXPECT_EQ(watch(play({.delay = -2}), 5), "00012");
    EXPECT_EQ(watch(play({.delay = -1, .loop = true}, true), 7), "-012-01");
    EXPECT_EQ(watch(play({.delay = 1, .loop = true, .removeWhenDone = true}, true), 6), "012-01");
}

TEST_F(Animations, OnlyAPausedOrFinishedClipStartsOver) {
    Animation* animation = play({});
    EXPECT_EQ(watch(animation, 1), "0");
    EXPECT_FALSE(animation->_replay());
    animation->_pause();
    EXPECT_EQ(watch(animation, 2), "11");
    // Resuming starts the clip over: four seconds read 0122, where carrying on from frame 1 would
    // read 1222. The clip has then finished, so the replay below is accepted.
    animation->_resume();
    EXPECT_EQ(watch(animation, 4), "0122");
    EXPECT_TRUE(animation->_replay());
    EXPECT_EQ(watch(animation, 1), "0");

    // The second clip has no known frame, so selecting it leaves the picture at frame 1, which the
    // replay had just reached. Only the indices 0 and 1 exist now, hence the exception for 2.
    animation->_addAnim({"unknown"}, 1);
    animation->_setAnim(1, {.loop = true});
    EXPECT_EQ(watch(animation, 2), "11");
    EXPECT_THROW(animation->_setAnim(2), std::out_of_range);
}

TEST_F(Animations, WindowFollowsTheFrameWithoutCreeping) {
    Animation* animation = play({});
    animation->_SetRect({1, 4, 8, 6});
    engine.frames(90);
    // After 1.5 seconds frame 1 is showing, whose corner is at x 10, so the window lies at 10 + 1
    // = 11. It is measured from the frame's corner, not from the previous window.
    EXPECT_EQ(animation->textureRect(), (Rect{11, 4, 8, 6}));
}

TEST(FadeLayer, FadesAsDeepAsEachTagSaysWhateverTheChildIs) {
    // The tag on the child decides which levels fade: none, only the grandchild, only the child,
    // or both for the last row. The node below those keeps its 255 in each case.
    const struct {
        int tag;
        std::array<int, 3> opacities;  // of the child, the grandchild and the one below that
    } cases[] = {{TagNoFade, {255, 255, 255}},
                 {TagFadeChildren, {255, 0, 255}},
                 {TagLabel, {0, 255, 255}},
                 {TagFadeLayer, {0, 255, 255}},
                 {1337, {0, 0, 255}}};
    TestEngine engine;
    for (const auto& [tag, opacities] : cases) {
        Node* line[] = {engine.add(FadeLayer::node()), make<Node>(), make<Node>(), make<Node>()};
        for (int i = 0; i < 3; ++i) line[i]->addChild(line[i + 1]);
        line[1]->setTag(tag);
        // A fade of no duration is over within the single frame that follows.
        line[0]->runAction(fadeOut(0));
        engine.frames();
        EXPECT_FALSE(line[0]->isVisible());
        EXPECT_EQ((std::array<int, 3>{line[1]->opacity(), line[2]->opacity(), line[3]->opacity()}), opacities)
            << tag;
    }
}

TEST(CameraActions, PansChainAndAnInterruptedShakePutsItsNodeBack) {
    TestEngine engine;
    Node* node = engine.scene();
    // The first pan jumps to (100, 0) and the second starts from there, so half of its second
    // brings the camera to (100, 30).
    node->runAction(
        sequence(ActionMod::actionWithDuration(0, {100, 0}), ActionMod::actionWithDuration(1, {100, 60})));
    Action* shake = node->runAction(sequence(ShakeAction::actionWithDuration(1, 6, 0), delay(1)));
    engine.frames(30);
    EXPECT_THAT(node->camera(), IsNear(Point{100, 30}, 0.01f));
    EXPECT_NE(node->position().x, 0);
    EXPECT_EQ(node->position().y, 0);
    // Stopped halfway through the shake, before the sequence reaches its delay, so the node has to
    // be put back by the interruption itself.
    node->stopAction(shake);
    EXPECT_EQ(node->position(), Point());
}

}  // namespace
}  // namespace vemo
