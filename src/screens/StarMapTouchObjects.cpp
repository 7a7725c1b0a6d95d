/*
 * Makes a tree or a windmill on the star map react to taps. The constructor settles which it is:
 * only a windmill gets sails, and the other methods go by whether there are any. A press of the
 * button from makeButton ends in Callback, which flips the state. That state lives in the scene
 * node: in the file name for a windmill, in the sprite's children for a tree.
 */
#include "screens/StarMapTouchObjects.h"

#include <algorithm>

#include "core/Assets.h"
#include "engine/Pictures.h"

namespace vemo {
namespace {

constexpr std::string_view kTrees[] = {"starmap-tree_1.png", "starmap-tree_2.png", "starmap-tree_3.png"};
constexpr std::string_view kWindmillOn = "starmap-windmill_on.png";
constexpr std::string_view kWindmillOff = "starmap-windmill_off.png";

// In art pixels from the lower left corner of the tree or the windmill.
constexpr Point kFireCorner{-4, 2};
constexpr Point kHub{9.5f, 23};

// Trees stand close together.
constexpr Point kTreeTouchMargin{4, 24};

constexpr int kFireFrames = 4;
// Seconds.
constexpr float kFireFrameTime = 0.1f;
constexpr float kSailTurn = 2;

}  // namespace

bool StarMapTouchObjects::reactsToTouch(const SceneNode& node) {
    // Knows the windmill only by its "on" picture, so ask before constructing: the constructor
    // changes the name to the "off" one.
    return node.file == kWindmillOn || std::ranges::find(kTrees, node.file) != std::end(kTrees);
}

StarMapTouchObjects::StarMapTouchObjects(SceneNode& node) : node(node) {
    if (node.file != kWindmillOn) return;
    // Whatever frames the scene file gave it, from here on only taps change its look.
    node.sprite->stopAllActions();
    sails = Sprite::withFrame("starmap-windmill_sails.png");
    sails->setPosition(kHub);
    node.sprite->addChild(sails);
    switchWindmill(false);
}

Ref<ButtonControl> StarMapTouchObjects::makeButton(ButtonControlDelegate* delegate) {
    ButtonOptions options{.delegate = delegate};
    if (!sails) {
        options.touchMargin = kTreeTouchMargin;
        options.clickSound.clear();
    }
    return ButtonControl::init(
        node.sprite, [this] { Callback(); }, options);
}

void StarMapTouchObjects::Callback() {
    sails ? switchWindmill(node.file == kWindmillOff) : toggleFire();
}

void StarMapTouchObjects::toggleFire() {
    // Any child of the tree counts as its fire.
    if (!node.sprite->children().empty()) {
        node.sprite->removeAllChildren();
        return;
    }
    const Ref<Animation> fire =
        Animation::_initme(numberedFrames("starmap-tree_fire_", kFireFrames), kFireFrameTime, {.loop = true});
    fire->setAnchor({0, 0});
    fire->setPosition(kFireCorner);
    node.sprite->addChild(fire);
}

void StarMapTouchObjects::switchWindmill(bool on) {
    // The name is also the state that Callback reads for the next tap.
    node.file = on ? kWindmillOn : kWindmillOff;
    node.sprite->setDisplayFrame(pictures().frame(node.file));
    // Stopped first, so that turns never add up. The sails keep the angle they have reached.
    sails->stopAllActions();
    if (on) sails->runAction(repeatForever(rotateBy(kSailTurn, 360)));
}

}  // namespace vemo
