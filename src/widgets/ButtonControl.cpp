/*
 * Finds the button that a touch hits and carries out its press. A screen offers touches to a whole
 * list, and the first button hit takes them; it passes them to its delegate, or without one acts
 * by itself on a lift. doAction plays the sound, then acts at once or blinks first, and
 * doAction_do runs the callback or the numbered action. The pressed look is no second sprite but
 * another texture rectangle on the same one.
 */
#include "widgets/ButtonControl.h"

#include "core/Sound.h"

namespace vemo {
namespace {

constexpr std::uint8_t kLeastOpacity = 230;  // nine tenths
constexpr float kBlinkTime = 0.15f;          // seconds for each look
constexpr int kBlinks = 11;

// Whether `at` lies within the margin around a side of that length whose anchor is at 0.
bool isWithin(float at, float length, float anchor, float margin) {
    // With a length of 100, an anchor of 0.5 and a margin of 24, this accepts positions between
    // -74 and 74.
    return at > -anchor * length - margin && at < (1 - anchor) * length + margin;
}

}  // namespace

Ref<ButtonControl> ButtonControl::init(Sprite* sprite, ButtonAction action, Object* userData,
                                       const ButtonOptions& options) {
    // The empty callback is what later makes doAction_do fall back on the action.
    Ref<ButtonControl> button = init(sprite, std::function<void()>(), options);
    button->action_ = action;
    button->userData_ = userData;
    return button;
}

Ref<ButtonControl> ButtonControl::init(Sprite* sprite, std::function<void()> callback,
                                       const ButtonOptions& options) {
    Ref<ButtonControl> button = makeRef<ButtonControl>();
    button->initme(sprite, options);
    button->callback_ = std::move(callback);
    return button;
}

void ButtonControl::initme(Sprite* shown, const ButtonOptions& options) {
    sprite = shown;
    group = options.group;
    delegate_ = options.delegate;
    normalRect_ = shown->textureRect();
    if (options.pressedLook) pressedRect_ = options.pressedLook->textureRect();
    touchMargin_ = options.touchMargin;
    clickSound_ = options.clickSound;
}

ButtonControl* ButtonControl::checktouchesvec(const ButtonList& buttons, Point location, TouchPhase phase) {
    // Where buttons overlap, the earlier one in the list wins.
    for (ButtonControl* button : buttons) {
        if (button->touchaction(location, phase)) return button;
    }
    return nullptr;
}

bool ButtonControl::touchaction(Point location, TouchPhase phase) {
    if (!isHit(location)) return false;
    if (!delegate_) {
        // The start and the moves of a touch still count as taken, though nothing happens until
        // the lift.
        if (phase == TouchPhase::Ended) doAction();
    } else if (phase == TouchPhase::Began) {
        delegate_->TouchStart(this);
    } else if (phase == TouchPhase::Moved) {
        delegate_->TouchMoved(this);
    } else if (phase == TouchPhase::Ended) {
        delegate_->TouchEnd(this);
    }
    return true;
}

bool ButtonControl::isHit(Point location) const {
    // A button that has nothing to do, or that is faded, lets the touch through to others.
    if ((action_ == ActionNone && !callback_) || sprite->opacity() < kLeastOpacity) return false;
    for (const Node* node = sprite; node; node = node->parent()) {
        if (!node->isVisible() || node->tag() == TagButtonsInert) return false;
        // Ends up relative to the sprite's anchor: a touch at {65, 25}, for a sprite at {50, 20}
        // in a parent at {10, 0}, becomes {5, 5}. On the way, one hidden or inert ancestor is
        // enough to refuse it.
        location -= node->position();
    }
    const Size size = sprite->contentSize() * sprite->scale();
    return isWithin(location.x, size.width, sprite->anchor().x, touchMargin_.x) &&
           isWithin(location.y, size.height, sprite->anchor().y, touchMargin_.y);
}

void ButtonControl::doAction() {
    // A second press while the first is still waiting is ignored, so it acts once.
    if (pendingPress_ && pendingPress_->isRunning()) return;
    if (!clickSound_.empty()) QB_PlayEffect(clickSound_);
    if (!blinkOnPress) {
        doAction_do();
        return;
    }
    BlinkButtonActive();
    // Acts after 0.15 seconds, while the blinking would go on for 11 * 0.3 = 3.3.
    pendingPress_ = runAction(sequence(delay(kBlinkTime), call(this, &ButtonControl::doAction_do)));
}

void ButtonControl::doAction_do() {
    // The press may destroy the screen that keeps this button.
    autorelease();
    callback_ ? callback_() : performButtonAction(action_, userData_);
}

void ButtonControl::setDown() {
    // Repeated calls change nothing until setNormal.
    if (std::exchange(pressed, true)) return;
    ShowActiveSprite();
    updateSpriteCompanion();
}

void ButtonControl::setNormal() {
    pressed = false;
    HideActiveSprite();
}

void ButtonControl::ShowActiveSprite() {
    if (pressedRect_) sprite->setTextureRect(*pressedRect_);
}

void ButtonControl::HideActiveSprite() {
    // A sprite without a pressed look may have changed its own since.
    if (pressedRect_) sprite->setTextureRect(normalRect_);
}

void ButtonControl::BlinkButtonActive() {
    // Makes a new action on each call, as it is needed in two sequences.
    const auto normalLook = [this] { return call(this, &ButtonControl::HideActiveSprite); };
    Action* blink = sequence(normalLook(), delay(kBlinkTime), call(this, &ButtonControl::ShowActiveSprite),
                             delay(kBlinkTime));
    // Each blink ends on the pressed look, so the normal one is put back last.
    runAction(sequence(repeat(blink, kBlinks), normalLook()));
    // A button never enters a scene, which is what wakes other nodes.
    setSuspended(false);
}

void ButtonControl::setSpriteCompanion(Sprite* companion, Point offset) {
    companion_ = companion;
    companionOffset_ = offset;
}

void ButtonControl::updateSpriteCompanion() {
    // Uses the sprite's position within its parent, so the offset holds as long as both have the
    // same parent.
    if (companion_) companion_->setPosition(sprite->position() + companionOffset_);
}

}  // namespace vemo
