/*
 * Plays touches on a layer of buttons and checks which presses act, when, and on which button. The
 * fixture holds one engine and one touch-enabled layer; add gives the layer a button whose press
 * appends its letter to log, and drag plays a whole touch and empties log into its result. A
 * blinking button acts some frames after the lift, so its letter is read from log once frames have
 * run.
 */
#include "support/TestEngine.h"
#include "widgets/ButtonLayer.h"

namespace vemo {
namespace {

constexpr Rect kNormalLook{0, 0, 10, 10};
constexpr Rect kPressedLook{10, 0, 10, 10};
constexpr Point kA{100, 100};
constexpr Point kB{300, 100};
constexpr Point kNowhere{600, 500};

class Buttons : public testing::Test {
protected:
    Buttons() { layer->setTouchEnabled(true); }

    // 40 points a side, plus the margin of 24.
    ButtonControl* add(char name, Point position, int group = 0) {
        auto* sprite = make<Sprite>();
        sprite->setTextureRect(kNormalLook);
        sprite->setScale(4);
        sprite->setPosition(position);
        layer->addChild(sprite);
        auto* pressed = make<Sprite>();
        pressed->setTextureRect(kPressedLook);
        const auto press = [this, name] {
            log += name;
            if (afterPress) afterPress();
        };
        return layer->buttons.emplace_back(
            ButtonControl::init(sprite, press, {&layer->buttonDelegate, pressed, group}));
    }

    // Returns the buttons that acted.
    std::string drag(std::initializer_list<Point> path) {
        engine.down(engine.pixelAt(*path.begin()));
        // The first point is sent again as a move, so even a path of one point has a move before
        // the lift.
        for (const Point point : path) engine.move(engine.pixelAt(point));
        engine.up();
        return std::exchange(log, "");
    }

    TestEngine engine;
    // Built with engine, so engine has to be declared before it.
    ButtonLayer* layer = engine.add(make<ButtonLayer>());
    std::string log;
    std::function<void()> afterPress;
};

TEST_F(Buttons, PressActsOnlyWhenLiftedOverItsButtonOrOneOfItsGroup) {
    ButtonControl* a = add('a', kA);
    ButtonControl* b = add('b', kB);
    EXPECT_EQ(drag({kA, kNowhere, kA}), "a");
    EXPECT_EQ(drag({kA, kB}), "");
    EXPECT_EQ(drag({kNowhere, kA}), "");
    a->group = b->group = 1;
    EXPECT_EQ(drag({kA, kB}), "b");

    engine.down(engine.pixelAt(kA));
    EXPECT_EQ(a->sprite->textureRect(), kPressedLook);
    engine.move(engine.pixelAt(kNowhere));
    EXPECT_EQ(a->sprite->textureRect(), kNormalLook);
}

TEST_F(Buttons, TouchMustBeInsideTheMarginOfAShownButton) {
    Sprite* sprite = add('a', kA)->sprite;
    // Half of the 40 points plus the margin reach 44 from the centre: 43 is inside on both axes,
    // 44 is already outside.
    EXPECT_EQ(drag({kA + Point{43, -43}}), "a");
    EXPECT_EQ(drag({kA + Point{44, 0}}), "");

    sprite->setOpacity(229);
    EXPECT_EQ(drag({kA}), "");
    sprite->setOpacity(230);
    layer->setTag(TagButtonsInert);
    EXPECT_EQ(drag({kA}), "");
    layer->setTag(kNoTag);
    layer->setVisible(false);
    EXPECT_EQ(drag({kA}), "");
    layer->setVisible(true);
    // Moved by 200 with its layer, the button at kA lies under kB. Its opacity is still 230, so
    // this also shows that 230 is enough.
    layer->setPosition({200, 0});
    EXPECT_EQ(drag({kB}), "a");
}

TEST_F(Buttons, BlinkingPressActsOnceLaterAndNotAtAllIfItsButtonIsGone) {
    add('a', kA)->blinkOnPress = true;
    EXPECT_EQ(drag({kA}) + drag({kA}), "");
    engine.frames(30);
    EXPECT_EQ(std::exchange(log, ""), "a");

    drag({kA});
    layer->buttons.clear();
    engine.frames(30);
    EXPECT_EQ(log, "");
}

TEST_F(Buttons, PressMayDestroyItsOwnScreen) {
    // Reads layer when it runs, so each round removes its own layer. With blink off that happens
    // inside drag, with blink on during the frames after it.
    afterPress = [this] { layer->removeFromParent(); };
    for (const bool blink : {false, true}) {
        add('a', kA)->blinkOnPress = blink;
        const std::string atOnce = drag({kA});
        engine.frames(30);
        EXPECT_EQ(atOnce + std::exchange(log, ""), "a");
        layer = engine.add(make<ButtonLayer>());
        layer->setTouchEnabled(true);
    }
}

}  // namespace
}  // namespace vemo
