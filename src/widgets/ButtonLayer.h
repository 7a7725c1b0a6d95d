#pragma once

#include "widgets/ButtonControl.h"

namespace vemo {

// A layer whose touches go to its buttons and nowhere else.
class ButtonLayer : public Layer {
public:
    void ccTouchesBegan(Touches touches) override;
    void ccTouchesMoved(Touches touches) override;
    void ccTouchesEnded(Touches touches) override;
    void touchesCancelled(Touches touches) override;

    ButtonList buttons;
    ButtonControlDelegate buttonDelegate;

protected:
    // From a touch location to the coordinates that the buttons' sprites are placed in.
    virtual Point toButtonSpace(Point location) const;

private:
    void offer(Touches touches, TouchPhase phase);
};

}  // namespace vemo
