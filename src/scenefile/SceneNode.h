#pragma once

#include <memory>

#include "core/Layout.h"
#include "scenefile/SceneSprite.h"
#include "widgets/ButtonAction.h"

namespace vemo {

class SceneNode;

// A screen's scenery. A plain pointer to a node is good for as long as the list holds it.
using SceneNodeList = std::vector<std::unique_ptr<SceneNode>>;

// Where a node made from code goes.
struct Placement {
    Point position;
    Point anchor{0.5f, 0.5f};
    int z = 0;
    Point parallaxRate;
    float scale = kArtScale;
    bool smooth = false;
};

// How far the world select has been swiped, and what that does to tinted scenery.
struct WorldSwitch {
    float progress = 0;         // -1 to 1; 0 at rest
    Color fromColour = kBlack;  // black: no tint
    Color toColour = kBlack;
};

// Design points between two neighbouring worlds of the world select.
int GetScrollWidthBetween();

// A piece of scenery: a sprite in the screen's tree, and how it moves with the camera. Destroying the node
// leaves the sprite where it is. Lengths are in design points and times in seconds.
class SceneNode {
public:
    // Each adds a sprite to the parent and its node to the list.
    static SceneNode* AddCreateNodeWithSprite(Node* parent, SceneNodeList& nodes, Sprite* sprite,
                                              const Placement& placement);
    static SceneNode* AddCreateSpriteNode(Node* parent, SceneNodeList& nodes, std::string_view frameName,
                                          const Placement& placement);
    // The node's sprite is an invisible holder of the label, which has the tag TagLabel.
    static SceneNode* AddCreateLabelNode(Node* parent, SceneNodeList& nodes, std::string text,
                                         std::string_view font, Color colour, const Placement& placement);

    // Adds a sprite that follows this node. Its position is its offset from the node; opacity is 0 to 1.
    SceneSprite* AddSceneSprite(Node* parent, std::string_view frameName, const Placement& placement,
                                float opacity = 1);

    void PrepareNode(const Placement& placement);
    void DoneLoading();
    // Fades out and in again for ever, at random intervals.
    void ActivateShimmerFade();
    // Swings the sideways drift to and fro between its present speed and the opposite.
    void ActivateSway(float acceleration);

    // Drifts. It shows at the next MoveNode().
    void UpdateNewPos(float dt) { pendingDrift_ += driftVelocity * dt; }
    // Places the sprite and its copies for the camera. The wrap bounds are moved back by `wrapOffset`.
    void MoveNode(float dt, Point camera, const WorldSwitch& worldSwitch = {}, Point wrapOffset = {});

    Ref<Sprite> sprite;
    std::vector<Ref<SceneSprite>> copies;

    // Movement.
    Point position;         // where it began
    Point currentPosition;  // where the next MoveNode() starts from
    Point parallaxRate;     // 0: fixed in the scene; 1: fixed on the screen
    Point driftVelocity;
    Point resetLower;  // wrap bounds, relative to the view
    Point resetUpper;
    bool resetLowerSet = false;
    bool resetUpperSet = false;

    // On the world select.
    Point changeWorldLeft;   // displacement at progress -1
    Point changeWorldRight;  // and at +1
    bool fadeMeIn = false;   // tinted during a switch
    bool onTitle = true;
    bool onWorld = true;

    // The rest of a scene file's sprite section; content/scenes/README.md explains each key.
    std::string file;
    std::vector<std::string> frames;
    std::string useSheet;
    std::string mask;
    bool isSheetFrame = false;
    float animSpeed = 0.1f;
    float animDelay = 0;
    bool hideAnimDelay = false;
    float scale = kArtScale;
    float rotation = 0;
    int stretchX = 0;
    bool flipX = false;
    bool repeatX = false;
    int zOrder = 0;
    bool useUpperParent = false;
    bool noParent = false;
    bool shadow = false;
    float fadeInAfter = 0;
    bool shimmerFade = false;
    ButtonAction buttonAction = ActionNone;
    void (*buttonCallback)() = nullptr;
    int showIfIndex = 0;
    int showIfMin = 0;
    int showIfMax = 0;

private:
    void sway(float dt);
    void wrap(Point view);
    void placeSprites();
    void tint(const WorldSwitch& worldSwitch);

    Point pendingDrift_;
    Point lastParallax_;
    Point lastChange_;
    bool swayActive_ = false;
    float swayAmplitude_ = 0;
    float swayAccel_ = 0;
};

// UpdateNewPos() and MoveNode() for a whole list.
void Update_SceneNodes(const SceneNodeList& nodes, float dt);
void Move_SceneNodes(const SceneNodeList& nodes, float dt, Point camera, const WorldSwitch& worldSwitch = {},
                     Point wrapOffset = {});

}  // namespace vemo
