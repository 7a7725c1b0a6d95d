/*
 * Starts an engine whose view has as many points as pixels, and runs one frame so that the empty
 * scene is in place.
 */
#include "support/TestEngine.h"

#include "engine/Director.h"

namespace vemo {

TestEngine::TestEngine(const TestSetup& setup) : TestAssets(setup), HeadlessHost(hostOptions(setup)) {
    director().setView({.surface = setup.size.toSize(), .points = setup.size.toSize()});
    scene_ = makeNode<Scene>();
    director().replaceScene(scene_);
    frames();
}

}  // namespace vemo
