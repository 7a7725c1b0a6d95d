#pragma once

namespace vemo {

class ButtonControl;

// Shared by the buttons of one layer. It remembers the pressed one, so that a press acts only when the
// finger lifts over it, and can slide between the buttons of a group.
struct ButtonControlDelegate {
    // Called by the button under the finger.
    void TouchStart(ButtonControl* button);
    void TouchMoved(ButtonControl* button);
    void TouchEnd(ButtonControl* button);

    // Called by the layer, once it has offered all the touches of a move or a lift to its buttons.
    void TouchMoveDone();
    void TouchFinished();

    ButtonControl* pressedButton = nullptr;
    ButtonControl* hoveredButton = nullptr;
};

}  // namespace vemo
