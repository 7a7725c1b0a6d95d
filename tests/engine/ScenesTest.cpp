/*
 * Runs scenes, layers and nodes in a TestEngine and compares the order of what they hear with an
 * expected string. Listener, NotedScene and the drawing lambdas all append to the one log the
 * fixture owns, so a single comparison shows both the order of events and that nothing else was
 * heard. A test that calls takeLog empties the log, and its next comparison covers only what came
 * after.
 */
#include "engine/Director.h"
#include "engine/InputDispatcher.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

// Writes down all that it hears.
struct Listener : Layer {
    // A layer without a priority gets touches through the ccTouches methods and also listens for
    // the back key; one with a priority gets single touches and no keys.
    Listener(std::string& log, std::string name, std::optional<int> priority = {})
        : log(log), name(std::move(name)), priority(priority) {
        setTouchEnabled(true);
        setKeypadEnabled(!priority);
    }

    std::optional<int> singleTouchPriority() const override { return priority; }
    bool touchBegan(const Touch&) override {
        note("down");
        return claims;
    }
    void touchEnded(const Touch&) override { note("up"); }
    void touchCancelled(const Touch&) override { note("cancel"); }
    void ccTouchesBegan(Touches) override { note("down"); }
    void ccTouchesEnded(Touches) override { note("up"); }
    void touchesCancelled(Touches) override { note("cancel"); }
    void keyBackClicked() override { note("back"); }

    void note(const std::string& event) {
        log += name + ":" + event + " ";
        // Runs after the event is logged, so an event whose callback removes the layers is still
        // on record.
        if (afterEvent) afterEvent();
    }

    std::string& log;
    std::string name;
    std::optional<int> priority;
    bool claims = true;
    std::function<void()> afterEvent;
};

struct NotedScene : Scene {
    NotedScene(std::string& log, std::string name) : log(log), name(std::move(name)) {}
    ~NotedScene() override { log += name + ":gone "; }
    void onEnter() override {
        Scene::onEnter();
        log += name + ":enter ";
    }
    void onEnterTransitionDidFinish() override { log += name + ":ready "; }

    std::string& log;
    std::string name;
};

class Scenes : public testing::Test {
protected:
    std::string takeLog() { return std::exchange(log, ""); }

    // Declared before the engine and so destroyed after it: a NotedScene that lives until the
    // engine goes still has a log to write to.
    std::string log;
    TestEngine engine;
};

TEST_F(Scenes, SingleTouchLayersHearFirstAndOnlyOfTouchesTheyClaimed) {
    engine.add(make<Listener>(log, "multi"));
    engine.add(make<Listener>(log, "shy", 5))->claims = false;
    auto* first = engine.add(make<Listener>(log, "first", -5));
    engine.tap();
    // The layers were added in the opposite order, so the priorities decide: -5, then 5, then the
    // layer without one. The shy layer returned false for the touch and so hears no up.
    EXPECT_EQ(takeLog(), "first:down shy:down multi:down first:up multi:up ");

    engine.down();
    takeLog();
    // The layer passed to steal hears no cancel, and neither does shy, which never claimed the
    // touch.
    input().steal({}, first);
    EXPECT_EQ(takeLog(), "multi:cancel ");
}

TEST_F(Scenes, LayerRemovedDuringATouchHearsNoMoreOfIt) {
    // Layer a empties the scene during its own down, so b misses even the down, and neither hears
    // the up or the back key.
    engine.add(make<Listener>(log, "a"))->afterEvent = [this] { engine.scene()->removeAllChildren(); };
    engine.add(make<Listener>(log, "b"));
    engine.tap();
    engine.back();
    EXPECT_EQ(log, "a:down ");
}

TEST_F(Scenes, FadeHoldsBackInputAndALaterRequestWins) {
    auto* loser = make<NotedScene>(log, "loser");
    director().replaceScene(loser, 1);
    engine.frames(10);
    EXPECT_EQ(takeLog(), "loser:enter ");

    auto* winner = make<NotedScene>(log, "winner");
    winner->addChild(make<Listener>(log, "layer"));
    director().replaceScene(winner, 0.5f);
    // The winner has entered but its fade is not over: its layer would log both the tap and the
    // back key if they got through. The loser goes without ever being ready.
    engine.frames(30);
    engine.tap();
    engine.back();
    EXPECT_EQ(takeLog(), "loser:gone winner:enter ");

    engine.frames();
    engine.back();
    EXPECT_EQ(takeLog(), "winner:ready layer:back ");
}

TEST_F(Scenes, NodeMayChangeItsSiblingsWhileBeingDrawn) {
    struct Drawn : Node {
        explicit Drawn(std::function<void(Node&)> step) : step(std::move(step)) {}
        void draw() override { step(*this); }
        std::function<void(Node&)> step;
    };
    engine.add(make<Drawn>([this](Node& self) {
        log += 'a';
        self.removeFromParent();
    }));
    engine.add(make<Drawn>([this](Node&) {
        log += 'b';
        engine.add(make<Node>(), -1);
    }));
    engine.add(make<Drawn>([this](Node&) { log += 'c'; }));
    engine.frames();
    // Skipping a sibling when a leaves would give "ac", and drawing b again after the insertion
    // would give a second b.
    EXPECT_EQ(log, "abc");
}

}  // namespace
}  // namespace vemo
