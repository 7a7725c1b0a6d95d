/*
 * Offers the touches of an event one by one to the buttons, and ends a move or a lift on the
 * delegate once all have been offered.
 */
#include "widgets/ButtonLayer.h"

#include "core/Layout.h"

namespace vemo {

void ButtonLayer::ccTouchesBegan(Touches touches) {
    offer(touches, TouchPhase::Began);
}

void ButtonLayer::ccTouchesMoved(Touches touches) {
    offer(touches, TouchPhase::Moved);
    buttonDelegate.TouchMoveDone();
}

void ButtonLayer::ccTouchesEnded(Touches touches) {
    offer(touches, TouchPhase::Ended);
    buttonDelegate.TouchFinished();
}

// No button is offered the touch here, so the press ends without its action.
void ButtonLayer::touchesCancelled(Touches) {
    buttonDelegate.TouchFinished();
}

Point ButtonLayer::toButtonSpace(Point location) const {
    return TranslateLocFix(location, this);
}

void ButtonLayer::offer(Touches touches, TouchPhase phase) {
    for (const Touch& touch : touches)
        ButtonControl::checktouchesvec(buttons, toButtonSpace(touch.location), phase);
}

}  // namespace vemo
