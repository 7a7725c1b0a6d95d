/*
 * Keeps the input dispatcher's lists in step with a layer's two switches. A switch set outside the
 * running scene is only stored, and takes effect in onEnter().
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/InputDispatcher.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchor({0.5f, 0.5f});
    setContentSize(director().winSize());
}

Layer::~Layer() {
    if (isRunning()) input().setListening(this, false, false);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateListening();
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    updateListening();
}

void Layer::onEnter() {
    // Before the children, so that a parent hears of a touch first.
    input().setListening(this, touchEnabled_, keypadEnabled_);
    Node::onEnter();
}

void Layer::onExit() {
    Node::onExit();
    // Node::onExit() has cleared the running state by now, so this takes the layer off both lists.
    updateListening();
}

void Layer::updateListening() {
    input().setListening(this, isRunning() && touchEnabled_, isRunning() && keypadEnabled_);
}

}  // namespace engine
