#pragma once

#include <deque>
#include <optional>

#include "scenefile/SceneLoader.h"
#include "screens/StarMapTouchObjects.h"

namespace vemo {

// The star map's picture. A finger drags or flings it up and down, and it comes to rest on a stop: the
// overview at the bottom, or one of the worlds. Heights are those of the screen's lower edge, in design
// points.
class SceneProgressLayer : public Layer {
public:
    static SceneProgressLayer* node() { return makeNode<SceneProgressLayer>(); }
    bool init() override;

    // Needs the background layer.
    void LoadScene();
    void addHudButton(Sprite* sprite, std::function<void()> action);

    void update(float dt) override;
    void ccTouchesBegan(Touches touches) override;
    void ccTouchesMoved(Touches touches) override;
    void ccTouchesEnded(Touches touches) override;
    void touchesCancelled(Touches touches) override;
    void keyBackClicked() override;

    // The scene's other layers, which do not scroll.
    ColorLayer* backgroundLayer = nullptr;
    Layer* hudLayer = nullptr;

    SceneNodeList sceneNodes;
    std::vector<Label*> worldCaptions;  // caption i belongs to stop i + 1

    ButtonList hudButtons;
    ButtonList mapButtons;

private:
    // The finger goes on as a fling after it has been lifted.
    struct Fling {
        float y;
        float velocity;  // design points a frame
    };

    Label* addLabel(std::string text, std::string_view font, Point position, Point anchor);
    void addTotal();
    void addWorlds(Node* batch, SceneOptions options);
    void addTouchObjects();

    // StarMapScrolling.cpp

    float screenHeightOf(const Touch& touch) const;
    bool offerToButtons(const Touch& touch, TouchPhase phase);
    void scrollTo(float y);
    void UpdateScroll();
    void glide();
    void settle();
    float GetOutsideBorder() const;
    void BounceCamera();
    // `speed` is the camera's, in design points a second; 0 allows either direction.
    void GoToNearestWorld(float speed);
    void GoToNearestWorld_call();
    std::optional<std::size_t> nearestStop(float direction) const;
    void SetNearestWorld();
    void FadeInCurWorld();
    Action* panTo(float y, float duration) const;
    void startCameraAction(Action* action);
    void stopCameraAction();
    void forgetFinger();
    void MoveNodes(float dt);

    ButtonControlDelegate buttonDelegate;
    std::vector<std::unique_ptr<StarMapTouchObjects>> touchObjects;

    std::vector<float> cameraStops{0};  // rising; the first and the last bound the scrolling
    std::size_t currentStop = 0;
    std::size_t captionedStop = 0;

    bool isTouching = false;
    float touchStart = 0;
    float cameraStart = 0;
    std::optional<float> touchPoint;  // absent until the finger moves
    std::deque<float> touchHistory;   // one a frame, newest first
    std::optional<Fling> fling;
    Ref<Action> cameraAction;  // a bounce or a snap
};

}  // namespace vemo
