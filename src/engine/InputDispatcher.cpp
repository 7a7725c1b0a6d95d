/*
 * Delivers touches and the back key to layers that may start or stop listening meanwhile. A layer
 * without a priority gets the whole batch of touches at once. One with a priority gets them one by
 * one, and hears of later phases only while claims_ holds its pair of layer and touch id.
 */
#include "engine/InputDispatcher.h"

#include <algorithm>
#include <climits>

#include "engine/Layer.h"

namespace engine {
namespace {

bool holds(const std::vector<Layer*>& layers, const Layer* layer) {
    return std::ranges::find(layers, layer) != layers.end();
}

// Calls each layer that listened at the start and still does when its turn comes.
void forEachListener(const std::vector<Layer*>& layers, const auto& call) {
    // The copy holds a Ref to each layer, so one let go during an earlier call can still be looked
    // up and skipped here.
    for (Layer* layer : std::vector<Ref<Layer>>(layers.begin(), layers.end())) {
        if (holds(layers, layer)) call(layer);
    }
}

int rank(const Layer* layer) {
    return layer->singleTouchPriority().value_or(INT_MAX);
}

void dispatchMultiple(Layer* layer, TouchPhase phase, Touches touches) {
    switch (phase) {
        case TouchPhase::Began: return layer->ccTouchesBegan(touches);
        case TouchPhase::Moved: return layer->ccTouchesMoved(touches);
        case TouchPhase::Ended: return layer->ccTouchesEnded(touches);
        case TouchPhase::Cancelled: return layer->touchesCancelled(touches);
    }
}

}  // namespace

void InputDispatcher::setListening(Layer* layer, bool touches, bool keys) {
    if (!touches) {
        std::erase(touchLayers_, layer);
        // Without this, a claim could outlast the layer's place in the list.
        std::erase_if(claims_, [layer](const auto& claim) { return claim.first == layer; });
    } else if (!holds(touchLayers_, layer)) {
        // Layers of equal rank keep the order in which they began to listen: priorities 5, none
        // and -1 are called as -1, 5, none. The rank is read on entry, so a listed layer is not
        // moved if its priority changes.
        touchLayers_.insert(std::ranges::upper_bound(touchLayers_, rank(layer), {}, rank), layer);
    }

    if (!keys) {
        std::erase(keyLayers_, layer);
    } else if (!holds(keyLayers_, layer)) {
        keyLayers_.push_back(layer);
    }
}

void InputDispatcher::dispatch(TouchPhase phase, Touches touches) {
    dispatchExcept(nullptr, phase, touches);
}

void InputDispatcher::dispatchBackKey() {
    forEachListener(keyLayers_, [](Layer* layer) { layer->keyBackClicked(); });
}

void InputDispatcher::steal(const Touch& touch, Layer* thief) {
    dispatchExcept(thief, TouchPhase::Cancelled, {&touch, 1});
    // The thief may have stopped listening during the cancellations.
    if (holds(touchLayers_, thief)) claims_.emplace(thief, touch.id);
}

void InputDispatcher::dispatchExcept(const Layer* skipped, TouchPhase phase, Touches touches) {
    forEachListener(touchLayers_, [&](Layer* layer) {
        if (layer == skipped) return;
        if (!layer->singleTouchPriority()) return dispatchMultiple(layer, phase, touches);
        for (const Touch& touch : touches) dispatchSingle(layer, phase, touch);
    });
}

void InputDispatcher::dispatchSingle(Layer* layer, TouchPhase phase, const Touch& touch) {
    const std::pair claim{layer, touch.id};
    if (phase == TouchPhase::Began) {
        // A layer that stops listening inside touchBegan() gets no claim, even if it returns true.
        if (layer->touchBegan(touch) && holds(touchLayers_, layer)) claims_.insert(claim);
    } else if (phase == TouchPhase::Moved) {
        if (claims_.contains(claim)) layer->touchMoved(touch);
    } else if (claims_.erase(claim) > 0) {
        phase == TouchPhase::Ended ? layer->touchEnded(touch) : layer->touchCancelled(touch);
    }
}

}  // namespace engine
