#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "widgets/ButtonControl.h"
#include "worldselect/World.h"

namespace vemo {

// Shows one world at a time, and its neighbour while the two are swiped. The title lies high above the first
// world and the level pages below each, so a change of view is a move of the camera.
class WorldSelectLayer : public Layer {
public:
    enum class View {
        Title,
        LeavingTitle,  // tapped, and not yet on the way down
        Worlds,
        Levels,
    };

    static WorldSelectLayer* node();
    bool init() override;

    // Builds the worlds of the world list. The layer must be in its scene.
    void loadworlds();

    void update(float dt) override;
    void visit() override;
    void keyBackClicked() override;

    void showsettings();
    void showprogress();
    void ShowTutorial();

    // Switching worlds.

    // Both ignore a world that is not in the list.
    void selectworld(int index);
    void selectworld(const std::string& name);
    void SetWorldChangePerc(float fraction);
    // Lights the dot of the current world, or else that of the target.
    void UpdateDots(bool current);
    // Makes the HUD opaque, or transparent on a world without levels.
    void resetHudOpacity();
    // The world that comes in at a scroll fraction; null past either end of the list.
    World* neighbourFor(float fraction) const;

    // Views.

    void ShowTitle(bool instant);
    void HideTitle(bool instant);
    void showlevels(bool instant);
    void hidelevels();
    static void startlevel(const std::string& world, int level);

    // Touches.

    void ccTouchesBegan(Touches touches) override;
    void ccTouchesMoved(Touches touches) override;
    void ccTouchesEnded(Touches touches) override;
    void touchesCancelled(Touches touches) override;

    View view = View::Title;

    std::vector<std::unique_ptr<World>> worlds;
    World* currentWorld = nullptr;
    World* targetWorld = nullptr;  // the neighbour that is coming in; null at rest
    // How far the current world has moved: from -1 (off to the left) through 0 (at rest) to 1.
    float worldChangePerc = 0;

    ButtonControlDelegate buttonDelegate;
    ButtonList sceneButtons;
    ButtonList levelButtons;
    ButtonList hudButtons;

    Ref<FadeLayer> hudRoot;         // fades for the level pages
    FadeLayer* worldHud = nullptr;  // inside it; fades for the title
    SpriteBatch* hudSheet = nullptr;
    std::vector<Node*> hudSprites;  // all of the HUD but the dots
    Sprite* playSprite = nullptr;
    Sprite* playLockedSprite = nullptr;

private:
    // Which way the worlds move by themselves once the finger has let go.
    enum class ScrollStep { Left, Right, Back };

    Layer* hudLayer() const;
    void buildHud();
    Sprite* addToHud(std::string_view frame, Point position, Point anchor);
    void addHudButton(Sprite* sprite, ButtonAction action, Sprite* pressedLook = nullptr);
    void addServiceButtons(float top);
    void addStarsBadge(float top);
    void addPlayButton(Point corner);
    void addWorld(WorldInfo info);

    World* worldAt(int index) const;
    void setTargetWorld(World* world);
    void leaveCurrentWorld();
    void showCurrentWorld();
    void crossFadePlayButton(float leaving, float arriving);

    void enterView(View next);
    void lookAt(Point center, bool instant, float duration = 1, float rate = 2);
    void tapToStart();
    void HideTitleCall();
    void HideTapToStart();
    void ShowTapToStart();

    bool canDragWorlds() const;
    bool pagesAreScrolling() const;
    float screenX(const Touch& touch) const;
    ButtonControl* offerToButtons(const Touch& touch, TouchPhase phase);
    void catchWorlds(float x);
    void dragWorlds(float x);
    void releaseWorlds(float x);
    ScrollStep stepAfterDrag(float travel) const;
    void startScrolling(ScrollStep step);
    void stopScrolling();
    void scrollLeft(float dt);
    void scrollRight(float dt);
    void scrollBack(float dt);
    void scrollTowards(float goal, float dt);

    Ref<Action> cameraMove_;

    // Horizontal screen positions, in design points.
    float touchStart = 0;
    std::optional<float> dragOrigin;  // none until the finger has moved far enough to drag
    float dragBase = 0;               // the scroll fraction at the drag's origin
    ScrollStep scrollStep = ScrollStep::Back;
};

}  // namespace vemo
