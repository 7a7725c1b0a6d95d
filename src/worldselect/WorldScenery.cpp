// A world's scenery: its scene file, cogs, shadows and labels.

#include "core/Drawing.h"
#include "core/TumbleVemo.h"
#include "engine/Actions.h"
#include "scenefile/SceneLoader.h"
#include "worldselect/World.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

// In the world layer.
constexpr int kLowerBatchZ = 1;
// Between the two batches: shadows fall over the sprites of the lower one and under those of the
// upper.
constexpr int kShadowZ = 2;
constexpr int kUpperBatchZ = 10;
constexpr int kLabelZ = 100;

// Shadows fall on the ground, which reaches this high into the design area.
constexpr float kShadowCeiling = 144;
// 51 of 255 is a fifth of full strength.
constexpr std::uint8_t kShadowOpacity = 51;

constexpr Color kLabelOnDaySky{2, 86, 139};

struct Cog {
    std::string_view frame;
    Action* (*turn)();
};

// The first cog ticks: half a second of rest, then 20 degrees in half a second, so 18 ticks make a
// turn. The second turns steadily the other way, 15 degrees a second.
constexpr Cog kCogs[] = {
    {"ticktockland-cog_1.png", [] { return sequence(delay(0.5f), easeInOut(rotateBy(0.5f, 20), 2)); }},
    {"ticktockland-cog_2.png", [] { return rotateBy(24, -360); }},
    {"ticktockland-cog_3.png",
     [] { return sequence(delay(1), easeSineInOut(easeExponentialIn(rotateBy(2, 120)))); }},
    {"ticktockland-cog_4.png", [] { return rotateBy(20, -360); }},
};

// Moves the pivot from the corner to the centre, and leaves the picture where it is.
void pivotOnCenter(SceneNode& node) {
    const Size half = node.sprite->contentSize() * (kArtScale / 2);
    // The node keeps its own positions beside the sprite's, so all of them change together.
    node.position = node.currentPosition = node.sprite->position() + Point{half.width, half.height};
    node.sprite->setPosition(node.position);
    node.sprite->setAnchor({0.5f, 0.5f});
}

}  // namespace

// The order matters: the batches exist before the loader gets them, and cogs and shadows are
// picked from the sceneNodes it has added. The title's file must be loaded before addShadowCanvas,
// or its shadows would be missed.
void World::loadscene() {
    batchLower = addSheetBatch(worldLayer, name, kLowerBatchZ, true);
    batchUpper = addSheetBatch(worldLayer, name, kUpperBatchZ, true);
    loadSceneFile(sceneFileSuffix(), {0, 0}, worldLayer);

    if (name == "ticktockland") startCogs();
    if (name == kTitleWorld) {
        loadSceneFile("_title.dat", titlepos, nullptr);
        PrepareTitleCredits();
        addTitleStars();
    }
    if (!TumbleVemo::SharedVemo()->flatShadows) addShadowCanvas();
    if (hasLevels()) addLabels();
}

// Locked is tested before the star count, so a locked world without stars gets the locked scene,
// not the idle one. In an open world one star is enough to leave idle.
std::string_view World::sceneFileSuffix() const {
    if (!hasLevels()) return "_worldselect.dat";
    if (isLocked()) return "_worldselect_locked.dat";
    if (GetCollectedStars(name) <= 0) return "_worldselect_idle.dat";
    return isCleared() ? "_worldselect_cleared.dat" : "_worldselect_unlocked.dat";
}

void World::loadSceneFile(std::string_view suffix, Point cameraOffset, Node* backgroundParent) {
    SceneLoader("scene-" + name + std::string(suffix), batchLower, sceneNodes,
                {.cameraOffset = cameraOffset,
                 .upperParent = batchUpper,
                 .backgroundParent = backgroundParent,
                 .buttons = owner ? &owner->sceneButtons : nullptr,
                 .buttonTarget = owner,
                 .delegate = owner ? &owner->buttonDelegate : nullptr});
}

void World::startCogs() {
    for (const Cog& cog : kCogs) {
        for (SceneNode* node : nodesNamed(cog.frame)) {
            // Done before the action starts, or the cog would swing round its corner.
            pivotOnCenter(*node);
            node->sprite->runAction(repeatForever(cog.turn()));
        }
    }
}

// Shadows drawn opaque into one picture that is then dimmed do not darken where they overlap.
void World::addShadowCanvas() {
    // The picture starts at the screen's corner, the design area at this offset. With an offset of
    // (40, 24) the picture is 168 high, a shadow at (100, 50) is drawn into it at (140, 74), and
    // the canvas at (-40, -24) brings it back to (100, 50).
    const Point offset = GetOffsetXY();
    shadowTexture = makeNode<RenderTexture>(static_cast<int>(ScreenSize(true).width),
                                            static_cast<int>(offset.y + kShadowCeiling));
    shadowTexture->setVisible(false);
    worldLayer->addChild(shadowTexture);

    Sprite* canvas = Sprite::withTexture(shadowTexture->texture());
    canvas->setBlend(Blend::Premultiplied);
    canvas->setOpacity(kShadowOpacity);
    canvas->setFlipY(true);
    canvas->setAnchor({0, 0});
    canvas->setPosition(-offset);
    worldLayer->addChild(canvas, kShadowZ);

    for (const auto& node : sceneNodes) {
        if (!node->shadow) continue;
        // This adds to the position, so a second call would shift the shadows twice.
        node->currentPosition += offset;
        shadowSprites.push_back(node->sprite);
    }
}

void World::UpdateShadows() {
    if (!shadowTexture || !worldLayer->isVisible()) return;
    shadowTexture->redraw([this] {
        for (Sprite* shadow : shadowSprites) {
            // Opaque for the picture, then invisible, so that the normal pass over the scene does
            // not draw the shadow a second time.
            shadow->setOpacity(255);
            shadow->visit();
            shadow->setOpacity(0);
        }
    });
}

std::string World::statusText() const {
    using std::to_string;
    if (isCleared()) return "ALL STARS COLLECTED!";
    // The total is counted here, not this world's own stars: with 30 needed and 12 collected it
    // asks for 18.
    if (isLocked()) return "GATHER " + to_string(unlock - GetCollectedStars()) + " MORE * TO UNLOCK";

    // Ends as the number of the last open level in the list, so drawlevels must have set the
    // flags.
    int reached = 1;
    for (const Level& level : levelList) {
        if (level.enabled) reached = level.lvl;
    }
    return "LEVEL: " + to_string(reached) + "/" + to_string(levels) + "  * " +
           to_string(GetCollectedStars(name)) + "/" + to_string(points);
}

void World::addLabels() {
    const auto addLabel = [this](std::string text, std::string_view font, Color color, float y) {
        SceneNode::AddCreateLabelNode(worldLayer, sceneNodes, std::move(text), font, color,
                                      {.position = LSFix(kDesignCenter.x, y),
                                       .anchor = {0.5f, 0},
                                       .z = kLabelZ,
                                       .parallaxRate = {0, -1}});
    };
    addLabel(statusText(), kFontPlain, name == kTitleWorld ? kLabelOnDaySky : kWhite, 300);
    addLabel("WORLD " + std::to_string(index + 1), kFontBold, kWhite, 576);
}

}  // namespace vemo
