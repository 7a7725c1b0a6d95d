/*
 * Creates scenery nodes and moves them with the camera. UpdateNewPos() only gathers drift;
 * MoveNode() adds it to `currentPosition`, exchanges the parallax and world-switch terms for new
 * ones, wraps the result and places the sprite and its copies. Because `currentPosition` holds the
 * sum of all these, the last value of each exchanged term is remembered so that it can be taken
 * out again. DoneLoading() must run once before a node is used, which PrepareNode() sees to for
 * nodes made from code.
 */
#include "scenefile/SceneNode.h"

#include <algorithm>

#include "core/Drawing.h"
#include "core/Random.h"

namespace vemo {
namespace {

constexpr float kGapBetweenWorlds = 80;
// Until DoneLoading(), world-switch offsets count this much for one world, whatever the screen's width.
constexpr float kOneWorld = 2000;
constexpr float kShimmerFade = 1.2f;

// Takes the term that was last added to a position out again, and adds a new one.
void replaceTerm(Point& position, Point& lastTerm, Point term) {
    // With a rate of 0.5 and a camera going from 100 to 110, a position of 150 becomes 150 - 50 +
    // 55 = 155. Drift and wrapping already in the position survive.
    position = position - lastTerm + term;
    lastTerm = term;
}

std::uint8_t blendChannel(float from, float to, float t) {
    return static_cast<std::uint8_t>(from - (from - to) * t);
}

}  // namespace

int GetScrollWidthBetween() {
    // A screen 1200 wide at a scale of 2 gives 600 + 80 = 680. The cast drops any fraction.
    return static_cast<int>(ScreenSize(false).width / GetOptimalScale() + kGapBetweenWorlds);
}

SceneNode* SceneNode::AddCreateNodeWithSprite(Node* parent, SceneNodeList& nodes, Sprite* sprite,
                                              const Placement& placement) {
    // The list holds pointers, so the returned node stays put when the list grows.
    SceneNode* node = nodes.emplace_back(std::make_unique<SceneNode>()).get();
    node->sprite = sprite;
    parent->addChild(sprite, placement.z);
    node->PrepareNode(placement);
    return node;
}

SceneNode* SceneNode::AddCreateSpriteNode(Node* parent, SceneNodeList& nodes, std::string_view frameName,
                                          const Placement& placement) {
    SceneNode* node = AddCreateNodeWithSprite(parent, nodes, Sprite::withFrame(frameName), placement);
    node->file = frameName;
    return node;
}

SceneNode* SceneNode::AddCreateLabelNode(Node* parent, SceneNodeList& nodes, std::string text,
                                         std::string_view font, Color colour, const Placement& placement) {
    Label* label = CreateLabel(std::move(text), font, {}, 1, {0, 0});
    label->setTag(TagLabel);
    label->setColor(colour);
    label->setSmooth(placement.smooth);

    Sprite* holder = Sprite::withFile("blank.png");
    holder->setTextureRect({});
    holder->setOpacity(0);
    holder->addChild(label);

    SceneNode* node = AddCreateNodeWithSprite(parent, nodes, holder, placement);
    // The holder draws nothing itself and takes over the label's size.
    holder->setContentSize(label->contentSize());
    return node;
}

SceneSprite* SceneNode::AddSceneSprite(Node* parent, std::string_view frameName, const Placement& placement,
                                       float opacity) {
    SceneSprite* copy = SceneSprite::withFrame(frameName);
    // The copy gets its place on screen only when the node is next moved, from this offset.
    copy->offset = placement.position;
    copy->setAnchor(placement.anchor);
    copy->setScale(placement.scale);
    copy->setSmooth(placement.smooth);
    copy->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255));
    copies.emplace_back(copy);
    parent->addChild(copy, placement.z);
    return copy;
}

void SceneNode::PrepareNode(const Placement& placement) {
    position = currentPosition = placement.position;
    parallaxRate = placement.parallaxRate;
    scale = placement.scale;
    changeWorldLeft = {-kOneWorld, 0};
    changeWorldRight = {kOneWorld, 0};

    sprite->setAnchor(placement.anchor);
    sprite->setSmooth(placement.smooth);
    sprite->setScale(scale);
    sprite->setPosition(LSFix(position, sprite));
    DoneLoading();
}

void SceneNode::DoneLoading() {
    const auto scrollWidth = static_cast<float>(GetScrollWidthBetween());
    // At a scroll width of 680, -2000 becomes -680. A second call would scale that again, to about
    // -231, so each node gets just one.
    changeWorldLeft.x = changeWorldLeft.x / kOneWorld * scrollWidth;
    changeWorldRight.x = changeWorldRight.x / kOneWorld * scrollWidth;
    if (shimmerFade) ActivateShimmerFade();
}

void SceneNode::ActivateShimmerFade() {
    // The times are drawn once and the sprite then repeats them. Two fractions of 0.5 give 11
    // seconds shown and 4.5 hidden, a cycle of 17.9 with both fades.
    const float shown = 3 + 16 * randomFraction();
    const float hidden = 3 + 3 * randomFraction();
    Action* blink = sequence(delay(shown), fadeOut(kShimmerFade), delay(hidden), fadeIn(kShimmerFade));
    for (SceneSprite* copy : copies) copy->runAction(blink->clone());
    sprite->runAction(repeatForever(blink));
}

void SceneNode::ActivateSway(float acceleration) {
    // The present drift becomes the limit, so `driftVelocity` has to be set before this call.
    swayAmplitude_ = std::abs(driftVelocity.x);
    swayAccel_ = acceleration;
    swayActive_ = true;
}

void SceneNode::MoveNode(float dt, Point camera, const WorldSwitch& worldSwitch, Point wrapOffset) {
    const float progress = worldSwitch.progress;
    if (swayActive_) sway(dt);
    // Emptying the sum keeps a second MoveNode() without an update between from drifting twice.
    // Several updates before one move add up.
    currentPosition += std::exchange(pendingDrift_, {});
    replaceTerm(currentPosition, lastParallax_, {camera.x * parallaxRate.x, camera.y * parallaxRate.y});
    replaceTerm(currentPosition, lastChange_,
                (progress > 0 ? changeWorldRight : changeWorldLeft) * std::abs(progress));
    // Only at rest, for a world switch pushes nodes far past their bounds, and a wrap then would
    // leave them displaced after it.
    if (progress == 0 && (resetLowerSet || resetUpperSet)) wrap(camera - wrapOffset);
    placeSprites();
    tint(worldSwitch);
}

void SceneNode::sway(float dt) {
    if (driftVelocity.x >= swayAmplitude_) {
        // The limit reached decides the sign. Simply flipping it could turn the swing back
        // outwards if the speed were still past the limit a frame later. With a limit of 10 and an
        // acceleration of 5, one way takes 4 seconds.
        swayAccel_ = -std::abs(swayAccel_);
    } else if (driftVelocity.x <= -swayAmplitude_) {
        swayAccel_ = std::abs(swayAccel_);
    }
    driftVelocity.x += dt * swayAccel_;
}

// What passes one bound comes back past the other by as much, so a row of clouds keeps its spacing.
void SceneNode::wrap(Point view) {
    const Point margin = GetOffsetXY();
    const Point lower = view - margin + resetLower;
    const Point upper = view + margin + resetUpper;
    Point& p = currentPosition;

    // Between bounds at 0 and 1000, 1010 comes back at 10, and on the other side -5 at 995.
    if (resetUpperSet && p.x > upper.x) p.x = p.x - upper.x + lower.x;
    if (resetUpperSet && resetUpper.y != 0 && p.y > upper.y) {
        if (resetLowerSet) {
            p.y = p.y - upper.y + lower.y;
        } else {
            // With nowhere to come back from, it has arrived.
            p.y = upper.y;
            driftVelocity.y = 0;
            // From now on the node keeps its height in the scene, instead of being held to a bound
            // that moves with the view.
            resetUpperSet = false;
        }
    }
    if (resetLowerSet && p.x < lower.x) p.x = p.x - lower.x + upper.x;
}

void SceneNode::placeSprites() {
    // `currentPosition` stays unsnapped so that slow movement adds up. The copies start from the
    // same snapped point as the sprite, which keeps the distances between them constant.
    const Point snapped = LSFix(currentPosition, sprite);
    sprite->setPosition(snapped);
    for (SceneSprite* copy : copies) copy->setPosition(snapped + copy->offset);
}

void SceneNode::tint(const WorldSwitch& worldSwitch) {
    const auto& [progress, from, to] = worldSwitch;
    const bool switching =
        (changeWorldRight.x != 0 && progress < 0) || (changeWorldLeft.x != 0 && progress > 0);
    if (!fadeMeIn || isSheetFrame || !switching || from.withAlpha(255) == kBlack) return;

    // Capping at 1 keeps the blend between the two colours. A channel going from 200 to 100 is at
    // 175 for a progress of 0.25 either way.
    const float t = std::min(std::abs(progress), 1.0f);
    sprite->setColor(
        {blendChannel(from.r, to.r, t), blendChannel(from.g, to.g, t), blendChannel(from.b, to.b, t)});
}

void Update_SceneNodes(const SceneNodeList& nodes, float dt) {
    for (const auto& node : nodes) node->UpdateNewPos(dt);
}

void Move_SceneNodes(const SceneNodeList& nodes, float dt, Point camera, const WorldSwitch& worldSwitch,
                     Point wrapOffset) {
    for (const auto& node : nodes) node->MoveNode(dt, camera, worldSwitch, wrapOffset);
}

}  // namespace vemo
