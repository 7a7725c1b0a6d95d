#pragma once

#include <optional>

#include "widgets/ButtonAction.h"
#include "widgets/ButtonControlDelegate.h"

namespace vemo {

struct ButtonOptions {
    ButtonControlDelegate* delegate = nullptr;  // without one there is no pressed look, and any lift acts
    Sprite* pressedLook = nullptr;              // on the same texture; only its rectangle is kept
    int group = 0;                              // a press slides between buttons that share one, 0 aside
    Point touchMargin{24, 24};
    std::string clickSound = "sound-buttonpress";
};

using ButtonList = std::vector<Ref<ButtonControl>>;

// Makes a button of a sprite that its screen shows. The button itself is never added to the scene: the
// screen keeps it in a ButtonList and offers it touches.
class ButtonControl : public Node {
public:
    static Ref<ButtonControl> init(Sprite* sprite, ButtonAction action, Object* userData,
                                   const ButtonOptions& options);
    static Ref<ButtonControl> init(Sprite* sprite, std::function<void()> callback,
                                   const ButtonOptions& options);

    // Returns the first button that takes the touch, or null. The location is in the layer's coordinates.
    static ButtonControl* checktouchesvec(const ButtonList& buttons, Point location, TouchPhase phase);
    bool touchaction(Point location, TouchPhase phase);

    // A press, with its sound and its blink.
    void doAction();
    // Its effect alone.
    void doAction_do();

    void setDown();
    void setNormal();
    void ShowActiveSprite();
    void HideActiveSprite();
    void BlinkButtonActive();

    // A sprite that is kept at an offset from the button's.
    void setSpriteCompanion(Sprite* companion, Point offset);
    void updateSpriteCompanion();

    Ref<Sprite> sprite;
    int group = 0;
    bool pressed = false;
    bool blinkOnPress = false;  // a press blinks, and acts a moment later

private:
    using Node::init;

    void initme(Sprite* shown, const ButtonOptions& options);
    bool isHit(Point location) const;

    ButtonControlDelegate* delegate_ = nullptr;
    std::function<void()> callback_;
    ButtonAction action_ = ActionNone;
    Object* userData_ = nullptr;  // not held: it is the screen, or something the screen keeps
    Ref<Sprite> companion_;
    Point companionOffset_;
    Rect normalRect_;
    std::optional<Rect> pressedRect_;
    Point touchMargin_;
    std::string clickSound_;
    Ref<Action> pendingPress_;
};

}  // namespace vemo
