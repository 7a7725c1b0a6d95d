#pragma once

#include "core/Prelude.h"
#include "support/Matchers.h"
#include "support/TestSetup.h"

namespace vemo {

// A bare engine that runs an empty scene, in a view whose points are the surface's pixels. One at a time,
// and it must outlive every Ref:
//
//     TestEngine engine({.size = {64, 64}, .drawing = true});
//     engine.add(makeNode<ColorLayer>(kWhite));
//     engine.frames();
//     EXPECT_EQ(engine.screenshot().at(0, 0), kWhite);
class TestEngine : public TestAssets, public HeadlessHost {
public:
    explicit TestEngine(const TestSetup& setup = {.size = {960, 640}});

    Scene* scene() const { return scene_; }

    template <class T>
    T* add(T* node, int z = 0) {
        scene_->addChild(node, z);
        return node;
    }

    // The surface pixel at which a point of the scene (y upwards) is shown.
    Point pixelAt(Point point) const { return {point.x, options().size.toSize().height - point.y}; }

private:
    Ref<Scene> scene_;
};

}  // namespace vemo
