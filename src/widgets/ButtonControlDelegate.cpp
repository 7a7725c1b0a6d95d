/*
 * Follows one press across touch calls: a move first notes the button under the finger, and only
 * then is the look of the pressed button decided.
 */
#include "widgets/ButtonControlDelegate.h"

#include "widgets/ButtonControl.h"

namespace vemo {

void ButtonControlDelegate::TouchStart(ButtonControl* button) {
    // A second finger takes the press over, and must not leave the first button looking pressed.
    TouchFinished();
    pressedButton = button;
    button->setDown();
}

void ButtonControlDelegate::TouchMoved(ButtonControl* button) {
    hoveredButton = button;
    // Group 0 means no group, so such a press stays with its first button.
    if (pressedButton && pressedButton != button && button->group != 0 &&
        button->group == pressedButton->group) {
        std::exchange(pressedButton, button)->setNormal();
    }
}

void ButtonControlDelegate::TouchEnd(ButtonControl* button) {
    if (pressedButton == button) button->doAction();
}

void ButtonControlDelegate::TouchMoveDone() {
    // A button that the finger has left looks normal but remains pressedButton, so sliding back
    // presses it again.
    if (pressedButton) pressedButton == hoveredButton ? pressedButton->setDown() : pressedButton->setNormal();
    hoveredButton = nullptr;
}

void ButtonControlDelegate::TouchFinished() {
    if (pressedButton) pressedButton->setNormal();
    pressedButton = hoveredButton = nullptr;
}

}  // namespace vemo
