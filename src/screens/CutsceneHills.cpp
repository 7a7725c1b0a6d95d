// The story's last stage: the view sinks through the red sky until it shows exactly what the title opens
// with.

#include "core/Drawing.h"
#include "screens/SceneCutsceneIntroLayer.h"

namespace vemo {
namespace {

constexpr Point kTitlePosition{0, 2900};
constexpr float kRise = 680;

constexpr Point kRedSkyTopLeft{-160, 4820};
constexpr float kRedSkyStretch = 1600;
constexpr Point kRedSkyLift{0, 3000};

// In the hills layer.
constexpr int kWorldZ = 10;
// In front of the world and behind the logo, which therefore stays visible while the sky covers
// the hills.
constexpr int kRedSkyZ = 30;
constexpr int kLogoZ = 50;

// Seconds.
constexpr float kRiseLength = 6;
constexpr float kHillsWait = 1.85f;
constexpr float kRedSkyStay = 5;
constexpr float kStageLength = 8;

// Moves to an absolute height, given in design units and scaled to the screen here.
Action* riseTo(float y) {
    return easeInOut(moveTo(kRiseLength, {0, y * GetOptimalScale()}), 2);
}

}  // namespace

// buildHills comes first, because the next two steps use the world and the layer it makes.
void SceneCutsceneIntroLayer::FadeInHills() {
    buildHills();
    stillTitleScenery();
    addRedSky();

    hillsLayer->setPosition({0, -kRise * GetOptimalScale()});
    // The climb ends at 1.85 + 6 = 7.85 seconds, just before load is called at 8.
    hillsLayer->runAction(sequence(delay(kHillsWait), riseTo(0)));
    dawnColourLayer->setVisible(false);
    dawnLayer->runAction(riseTo(kRise));
    runAction(sequence(delay(kStageLength), call(this, &SceneCutsceneIntroLayer::load)));
}

void SceneCutsceneIntroLayer::buildHills() {
    hillsWorld =
        std::make_unique<World>(WorldInfo{.name = std::string(kTitleWorld), .titlepos = kTitlePosition});
    hillsWorld->loadscene();
    hillsWorld->showtitleactions(true);

    hillsLayer = makeNode<Layer>();
    fitToDesignArea(hillsLayer);
    SetCameraCenter(hillsLayer, kTitlePosition + kDesignCenter);
    hillsLayer->addChild(hillsWorld->worldLayer, kWorldZ);
    // Added beside this layer rather than inside it, so this layer must already have a parent.
    parent()->addChild(hillsLayer, z());
}

void SceneCutsceneIntroLayer::stillTitleScenery() {
    for (const auto& node : hillsWorld->sceneNodes) {
        node->sprite->stopAllActions();
        if (node->file == kTitleLogoFrame || node->file == kTapToStartFrame) node->sprite->removeFromParent();
        // The logo has just left its old parent, as a node can have only one, and now stands above
        // the red sky.
        if (node->file == kTitleLogoFrame) hillsLayer->addChild(node->sprite, kLogoZ);
    }
    // Erased after the loop, since erasing inside it would invalidate the iterators it runs on.
    std::erase_if(hillsWorld->sceneNodes, [](const auto& node) { return node->file == kTapToStartFrame; });
}

// Its top has the colour of the dawn, and takes over from that backdrop unseen.
void SceneCutsceneIntroLayer::addRedSky() {
    Sprite* sky = CreateSprite_FrameName("cutsceneintro-red.png", kRedSkyTopLeft, kArtScale, {0, 1});
    // Replaces the scale given at creation, stretching the width alone.
    sky->setScale(kRedSkyStretch, kArtScale);
    // The lift takes the 3 seconds left after the stay, and so ends with the stage.
    sky->runAction(sequence(delay(kRedSkyStay), moveBy(kStageLength - kRedSkyStay, kRedSkyLift)));
    hillsLayer->addChild(sky, kRedSkyZ);
}

}  // namespace vemo
