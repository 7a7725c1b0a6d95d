/*
 * Runs actions on nodes with frames of chosen length and checks the order of callbacks, the values
 * reached and the time carried over. The fixture holds an engine, one node in its scene and a log
 * to which callbacks add letters, so the log's text shows which callbacks ran and in what order.
 * Time moves only through pass, which makes the expected positions exact.
 */
#include <algorithm>
#include <ctime>

#include "engine/Director.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

class Actions : public testing::Test {
protected:
    Action* note(char letter) {
        return call([this, letter] { log += letter; });
    }
    // Runs a single frame of the given length, however long, instead of many short ones.
    void pass(float seconds) { engine.engine().frame(seconds); }

    TestEngine engine;
    Node* node = engine.add(make<Node>());
    std::string log;
};

TEST_F(Actions, LongFrameSkipsNoCallbackAndCarriesLeftoverTime) {
    node->runAction(
        sequence(repeat(sequence(note('a'), delay(1), note('b')), 2), note('c'), moveTo(1, {100, 0})));
    // Two rounds take 2 seconds, so the move gets the remaining 0.25 of its one second and stands
    // at 25.
    pass(2.25f);
    EXPECT_EQ(log, "ababc");
    EXPECT_EQ(node->position().x, 25);
    pass(9);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, EndlessRepeatCatchesUpButNeverHangs) {
    node->runAction(repeatForever(sequence(delay(1), note('a'))));
    // This action takes no time, so repeating it until the frame's time is used up would never
    // end. It runs once a frame instead.
    node->runAction(repeatForever(note('z')));
    pass(3.5f);
    pass(0.5f);
    // The first frame holds three whole seconds and then the z; the half second left over
    // completes a fourth in the next frame.
    EXPECT_EQ(log, "aaazaz");
}

TEST_F(Actions, EasingsFollowTheirCurvesAndEndExactly) {
    // Turning by 1 in one second makes the rotation equal to the eased progress. Squaring 0.25
    // gives 0.0625. In the nested case the outer easing comes first: 0.14645, squared by the inner
    // one to 0.02145.
    const struct {
        Action* (*ease)(Action*);
        float atQuarter;
    } cases[] = {
        {[](Action* a) { return easeIn(a, 2); }, 0.0625f},
        {[](Action* a) { return easeInOut(a, 4); }, 0.03125f},
        {easeExponentialIn, 0.00552f},
        {easeExponentialOut, 0.82322f},
        {easeExponentialInOut, 0.01562f},
        {easeSineOut, 0.38268f},
        {easeSineInOut, 0.14645f},
        {easeBounceIn, 0.02734f},
        {[](Action* a) { return easeSineInOut(easeIn(a, 2)); }, 0.02145f},
    };
    for (const auto& [ease, atQuarter] : cases) {
        // rotateBy adds to the present angle, so each case has to start again from 0.
        node->setRotation(0);
        node->runAction(ease(rotateBy(1, 1)));
        pass(0.25f);
        EXPECT_NEAR(node->rotation(), atQuarter, 1e-4);
        pass(0.75f);
        EXPECT_EQ(node->rotation(), 1);
    }
}

TEST_F(Actions, RunAgainOrCopiedTheyStartFromWhereTheirNodeIs) {
    // The reference keeps the action alive after it finishes, as it is run again and cloned below.
    const Ref<Action> action = spawn(moveBy(1, {10, 0}), sequence(fadeTo(1, 55), scaleTo(1, 3)));
    Node* other = engine.add(make<Node>());
    node->runAction(action);
    pass(2);
    EXPECT_TRUE(action->isDone());
    node->runAction(action);
    other->runAction(action->clone());
    pass(0.5f);
    // The second run starts from 10 and is halfway through another 10. The clone starts from its
    // own node's 0 and full opacity: 255 - 200 / 2 = 155.
    EXPECT_EQ(node->position().x, 15);
    EXPECT_EQ(node->opacity(), 55);
    EXPECT_EQ(other->position().x, 5);
    EXPECT_EQ(other->opacity(), 155);
}

TEST_F(Actions, CallbackMayStopRestartOrRemoveWhatCalledIt) {
    node->runAction(sequence(note('a'), call([this] { node->stopAllActions(); }), note('!')));
    pass(1);

    Action* again = nullptr;
    // The callback captures the variable by reference, since it is set only once runAction
    // returns. A restart from within takes effect in the next frame, so each pass logs one b.
    again = node->runAction(sequence(note('b'), call([&] { node->runAction(again); }), note('!')));
    pass(1);
    pass(1);
    // Without this the action would restart itself in the last pass too and log a third b.
    node->stopAction(again);

    // Once the node is removed, neither the other branch of the spawn nor the node's separate
    // action may run.
    node->runAction(spawn(sequence(call(node, &Node::removeFromParent), note('!')), note('!')));
    node->runAction(note('!'));
    pass(1);
    EXPECT_EQ(log, "abb");
    EXPECT_TRUE(engine.scene()->children().empty());
}

TEST_F(Actions, TheyWaitUntilTheirNodeIsInTheRunningScene) {
    const Ref<Node> outside = make<Node>();
    outside->runAction(sequence(delay(1), note('a')));
    // These five seconds do not count, so the delay still needs a full second once the node has
    // joined the scene.
    pass(5);
    node->addChild(outside);
    pass(0.5f);
    EXPECT_EQ(log, "");
    pass(0.5f);
    EXPECT_EQ(log, "a");
}

TEST_F(Actions, FrameRunsActionsUpdatesByPriorityTimersAndThenDraws) {
    struct Noter : Node {
        Noter(std::string& log, char letter) : log(log), letter(letter) {}
        void update(float) override { log += letter; }
        void draw() override { log += 'd'; }
        std::string& log;
        char letter;
    };
    // With an interval of 1.5 and frames of 1 second the timer fires in the second frame and is
    // handed the 2 seconds that really passed.
    node->schedule(
        "timer", [this](float elapsed) { log += elapsed == 2 ? 't' : '!'; }, 1.5f);
    // Added in the opposite order to their priorities, so that only the priority can put 1 before
    // 2.
    engine.add(make<Noter>(log, '2'))->scheduleUpdate(1000);
    engine.add(make<Noter>(log, '1'))->scheduleUpdate(-1);
    node->runAction(sequence(delay(2), note('a')));
    pass(1);
    pass(1);
    EXPECT_EQ(log, "12dda12tdd");
}

TEST_F(Actions, PauseLeavesNoTimeToCatchUp) {
    node->runAction(moveTo(10, {10, 0}));
    director().pause();
    pass(1);
    director().resume();
    // The first frame after a resume counts as no time, whatever its length. Only the next second
    // moves the node, by a tenth of its way.
    pass(5);
    pass(1);
    EXPECT_EQ(node->position().x, 1);
}

// Nodes that go together, each with its actions running, as the stars that a level leaves out: the time that
// takes grows with their number, not with its square.
TEST_F(Actions, NodesThatGoTogetherTakeTimeInProportionToTheirNumber) {
    const auto seconds = [](int count) {
        // The fastest of three trials is the one least disturbed by other work on the machine.
        double fastest = 1e9;
        for (int trial = 0; trial < 3; ++trial) {
            const std::clock_t start = std::clock();
            {
                // The nodes go when this block ends, before the clock is read, so the measured
                // time includes their removal.
                std::vector<Ref<Node>> nodes;
                for (int i = 0; i < count; ++i) {
                    nodes.push_back(make<Node>());
                    nodes.back()->runAction(repeatForever(rotateBy(1, 360)));
                    nodes.back()->runAction(sequence(delay(1), fadeTo(1, 0)));
                }
            }
            fastest = std::min(fastest, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        }
        return fastest;
    };
    const double few = seconds(5000);
    // Four times the nodes take about 4 times as long if the cost is linear and 16 times if it is
    // quadratic; 8 lies between.
    EXPECT_LT(seconds(20000), 8 * few) << few << " s for 5000";
}

}  // namespace
}  // namespace vemo
