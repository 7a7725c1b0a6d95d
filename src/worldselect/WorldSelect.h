#pragma once

#include "engine/Scene.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {

// The home screen: the title, the worlds and their level pages. It opens on the title.
class WorldSelect : public Scene {
public:
    // Null without a single world in the world list.
    static WorldSelect* node();
    bool init() override;

    WorldSelectLayer* getLayer() const { return mainLayer; }
    Layer* getLayerHUD() const { return hudLayer; }

private:
    WorldSelectLayer* mainLayer = nullptr;
    Layer* hudLayer = nullptr;
};

}  // namespace vemo
