/*
 * Turns one parsed section at a time into a sprite in the tree and a node in the caller's list.
 * addNode() is the path for all scenery: it rules out what shouldn't show, makes the sprite, picks
 * a parent by depth, shifts the node for the camera, and then dresses, attaches and repeats the
 * sprite. The steps change the node as they go and read each other's results, so their order
 * matters. A node joins the list only at the very end, already placed.
 */
#include "scenefile/SceneBuilder.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/TumbleVemo.h"
#include "engine/Pictures.h"

namespace vemo {
namespace {

constexpr int kUpperBand = 100;
constexpr int kMidBand = 50;
constexpr int kLowerBand = -100;

constexpr Size kBackgroundSize{3000, 8000};
constexpr Point kBackgroundCorner{-500, -500};
constexpr int kBackgroundZ = -100;

constexpr float kLateFadeIn = 2;  // seconds
constexpr std::uint8_t kFlatShadowOpacity = 51;
constexpr int kStripCopies = 4;

Node* above(Node* node) {
    return node->parent() ? node->parent() : node;
}

// Null when the picture is missing.
Ref<Sprite> createSprite(const SceneNode& node) {
    // One existing picture among the frames is enough for an animation. A list with a single frame
    // doesn't count as one and falls through to `file`.
    if (node.frames.size() > 1) {
        const auto exists = [](const std::string& name) { return pictures().frame(name) != nullptr; };
        if (std::ranges::none_of(node.frames, exists)) return nullptr;
        return Animation::_initme(node.frames, node.animSpeed, {.delay = node.animDelay, .loop = true},
                                  node.hideAnimDelay);
    }
    if (node.file.empty()) return nullptr;
    Sprite* sprite = node.isSheetFrame ? SceneSprite::withFrame(node.file) : Sprite::withFile(node.file);
    return sprite->texture() ? sprite : nullptr;
}

void dressSprite(SceneNode& node) {
    Sprite* sprite = node.sprite;
    sprite->setSmooth(false);
    sprite->setAnchor({0, 0});
    sprite->setPosition(node.position);
    sprite->setRotation(node.rotation);
    sprite->setFlipX(node.flipX);
    if (node.mask.empty()) sprite->setScale(node.scale);
    // Widens only. With a scale of 0.5, a stretch of 3 gives 1.5 across and leaves the height at
    // 0.5, which is why the plain scale is set first.
    if (node.stretchX != 0)
        sprite->setScale(static_cast<float>(node.stretchX) * node.scale, sprite->scaleY());

    if (node.fadeInAfter != 0) {
        sprite->setOpacity(0);
        sprite->runAction(sequence(delay(node.fadeInAfter), fadeIn(kLateFadeIn)));
    }
    if (node.shadow && TumbleVemo::SharedVemo()->flatShadows) {
        sprite->setOpacity(kFlatShadowOpacity);
        // Clearing the flag keeps attachSprite() from hiding the sprite and moving it up a level.
        node.shadow = false;
    }
}

void attachSprite(const SceneNode& node, Node* parent) {
    if (node.noParent || node.shadow) {
        node.sprite->setOpacity(0);
        parent = above(parent);
    } else if (node.useUpperParent) {
        node.sprite->setTag(TagSprite);
        parent = above(parent);
    }
    parent->addChild(node.sprite, node.zOrder);
}

void repeatAsChild(Sprite* sprite) {
    // The child sits in the sprite's own coordinates and moves with it, so it takes the unscaled
    // width and needs no entry in `copies`.
    Sprite* copy = Sprite::withTexture(sprite->texture());
    copy->setAnchor({0, 0});
    copy->setPosition({sprite->contentSize().width, 0});
    sprite->addChild(copy);
}

void repeatAsCopies(SceneNode& node) {
    for (int i = 1; i <= kStripCopies; ++i) {
        // Copies are siblings of the sprite, so it must already be attached. At a width of 100 and
        // a scale of 0.5 they stand at 49, 98, 147 and 196.
        SceneSprite* copy = node.AddSceneSprite(node.sprite->parent(), node.file,
                                                {.anchor = {0, 0}, .z = node.zOrder, .scale = node.scale});
        // Neighbours overlap by a point, so that no rounding opens a seam.
        copy->offset.x = static_cast<float>(i) * (copy->contentSize().width * node.scale - 1);
    }
}

}  // namespace

void SceneBuilder::addBackground(Color colour) const {
    if (!options_.backgroundParent) return;
    auto* layer = makeNode<ColorLayer>(colour, kBackgroundSize);
    layer->setAnchor({0, 0});
    layer->setPosition(kBackgroundCorner);
    layer->setTag(TagColorLayer);
    options_.backgroundParent->addChild(layer, kBackgroundZ);
}

void SceneBuilder::addNode(std::unique_ptr<SceneNode> node) {
    if (!isShown(*node)) return;
    const bool hasOwnSheet = !node->useSheet.empty();
    // createSprite() may look for its frames in this sheet, so it is loaded first.
    if (hasOwnSheet) QB_addSpriteFramesWithFile(node->useSheet, false);
    node->sprite = createSprite(*node);
    if (!node->sprite) return;

    Node* bandParent = enterDepthBand(*node);
    applyCameraOffset(*node);
    dressSprite(*node);
    addButtons(*node);
    attachSprite(*node, hasOwnSheet ? sheetBatch(node->useSheet, bandParent) : bandParent);
    if (node->repeatX) node->noParent ? repeatAsChild(node->sprite) : repeatAsCopies(*node);

    // DoneLoading() comes after the repeats because a shimmer is started on the copies too.
    // MoveNode() then puts everything in place, so that nothing shows at a wrong spot before the
    // first update.
    node->DoneLoading();
    node->MoveNode(kFrameTime, {0, 0});
    nodes_.push_back(std::move(node));
}

bool SceneBuilder::isShown(const SceneNode& node) const {
    // The index counts from 1; 0 or one past the list means no condition. A minimum above the
    // maximum drops the upper limit: 3 and 0 mean three or more, 1 and 2 mean one or two.
    if (node.showIfIndex < 1 || node.showIfIndex > std::ssize(options_.showIfCounts)) return true;
    const int count = options_.showIfCounts[static_cast<std::size_t>(node.showIfIndex - 1)];
    const bool hasUpperLimit = node.showIfMin <= node.showIfMax;
    return count >= node.showIfMin && (!hasUpperLimit || count <= node.showIfMax);
}

// Returns the band's parent, and leaves the node's depth counted within the band.
Node* SceneBuilder::enterDepthBand(SceneNode& node) const {
    Node* band = nullptr;
    // A depth of 120 becomes 20 in the upper band, and 100 becomes 50 in the middle one, as the
    // limits themselves belong to the band below. Depths under -100 keep their value.
    if (node.zOrder > kUpperBand) {
        band = options_.upperParent;
        node.zOrder -= kUpperBand;
    } else if (node.zOrder > kMidBand) {
        band = options_.midParent;
        node.zOrder -= kMidBand;
    } else if (node.zOrder < kLowerBand) {
        band = options_.lowerParent;
    }
    return band ? band : parent_;
}

Node* SceneBuilder::sheetBatch(const std::string& sheet, Node* bandParent) {
    // All nodes of a sheet share one batch within this builder. The first of them to arrive
    // decides which band's parent it goes by.
    SpriteBatch*& batch = batches_[sheet];
    if (!batch) {
        batch = SpriteBatch::withFile(QB_GetBatchNodeFile(sheet, false));
        above(bandParent)->addChild(batch, parent_->z() + 1);
    }
    return batch;
}

void SceneBuilder::applyCameraOffset(SceneNode& node) const {
    const Point camera = options_.cameraOffset;
    // MoveNode() adds camera * rate later, so that much is taken off here. For x = 100, a camera
    // at 400 and a rate of 0.25, this stores 400, and at that camera the node stands at 400 + 100
    // = 500.
    node.position += camera - Point{camera.x * node.parallaxRate.x, camera.y * node.parallaxRate.y};
    node.currentPosition = node.position;
    for (Point* bound : {&node.resetLower, &node.resetUpper}) {
        // A bound of 0 stays 0, since wrap() reads an upper y of 0 as no bound.
        if (bound->x != 0) bound->x += camera.x;
        if (bound->y != 0) bound->y += camera.y;
    }
}

void SceneBuilder::addButtons(const SceneNode& node) const {
    if (!options_.buttons || !options_.buttonTarget) return;
    const ButtonOptions look{.delegate = options_.delegate};
    if (node.buttonAction != ActionNone) {
        // A node with both an action and a callback gets two buttons on the same sprite.
        options_.buttons->push_back(
            ButtonControl::init(node.sprite, node.buttonAction, options_.buttonTarget, look));
    }
    if (node.buttonCallback)
        options_.buttons->push_back(ButtonControl::init(node.sprite, node.buttonCallback, look));
}

}  // namespace vemo
