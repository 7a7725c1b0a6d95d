#pragma once

#include <set>
#include <vector>

#include "engine/Object.h"
#include "engine/Touch.h"

namespace engine {

class Layer;

// Hands touches and the back key to the layers that listen, which may come and go during the call.
class InputDispatcher {
public:
    void setListening(Layer* layer, bool touches, bool keys);

    void dispatch(TouchPhase phase, Touches touches);
    void dispatchBackKey();

    // Cancels the touch for every layer but `thief`, which keeps or gains its claim on it.
    void steal(const Touch& touch, Layer* thief);

private:
    void dispatchExcept(const Layer* skipped, TouchPhase phase, Touches touches);
    void dispatchSingle(Layer* layer, TouchPhase phase, const Touch& touch);

    std::vector<Layer*> touchLayers_;  // in order of dispatch
    std::vector<Layer*> keyLayers_;
    std::set<std::pair<Layer*, int>> claims_;  // by touch id
};

InputDispatcher& input();

}  // namespace engine
