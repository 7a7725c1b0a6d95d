#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

// A window-sized node that can take touches and the back key while it is in the running scene.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    void setKeypadEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

    virtual void ccTouchesBegan(Touches) {}
    virtual void ccTouchesMoved(Touches) {}
    virtual void ccTouchesEnded(Touches) {}
    virtual void touchesCancelled(Touches) {}
    virtual void keyBackClicked() {}

    // A layer with a priority gets single touches in place of the calls above, ahead of all other layers
    // and lowest number first. It hears more of a touch only if touchBegan() claims it. Others still get it.
    virtual std::optional<int> singleTouchPriority() const { return std::nullopt; }
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}

private:
    void updateListening();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace engine
