#pragma once

#include "engine/Pictures.h"
#include "scenefile/SceneLoader.h"
#include "support/TestEngine.h"

namespace vemo {

// An engine that knows the frames "a.png" and "b.png", each 40 x 10, and a batch to build scenery in.
class SceneryTest : public testing::Test {
protected:
    explicit SceneryTest(SurfaceSize size = {960, 640}) : engine({.size = size}) {
        Texture* sheet = make<Texture>(80, 10);
        pictures().addFrame("a.png", make<SpriteFrame>(sheet, Rect{0, 0, 40, 10}));
        pictures().addFrame("b.png", make<SpriteFrame>(sheet, Rect{40, 0, 40, 10}));
    }

    void load(const std::string& text, const SceneOptions& options = {}) {
        nodes.clear();
        engine.writeAsset("scene-test.dat", text);
        SceneLoader("scene-test.dat", batch, nodes, options);
    }

    // A section that shows "a.png", with further keys.
    static std::string section(const std::string& keys = "") {
        return "sprite\nfile a.png\nsframe 1\n" + keys + "\ndone\n";
    }

    SceneNode& loadOne(const std::string& keys, const SceneOptions& options = {}) {
        load(section(keys), options);
        return *nodes.at(0);
    }

    Node* addNode(int z = 0) { return engine.add(makeNode<Node>(), z); }

    TestEngine engine;
    Node* batch = addNode(7);
    SceneNodeList nodes;
};

}  // namespace vemo
