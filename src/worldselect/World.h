#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/WorldInfo.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteBatch.h"
#include "scenefile/SceneNode.h"
#include "widgets/ButtonAction.h"
#include "widgets/FadeLayer.h"
#include "widgets/PageScrollLayer.h"
#include "widgets/PageScrollLayerDelegate.h"
#include "worldselect/Level.h"
#include "worldselect/WorldLayer.h"

namespace vemo {

class WorldSelectLayer;

// The world whose sky holds the title, and the frames of the title that code looks for.
inline constexpr std::string_view kTitleWorld = "upthehills";
inline constexpr std::string_view kTitleLogoFrame = "upthehills-title_title.png";
inline constexpr std::string_view kTapToStartFrame = "upthehills-taptostart.png";

// A world of the world list with everything that is shown of it. Its layers call back into it, so it must
// stay where it is for as long as they are in the running scene.
class World : public WorldInfo {
public:
    // Makes the world's layers, still empty and without a parent. Without an owner it gets no buttons.
    explicit World(WorldInfo info, WorldSelectLayer* owner = nullptr);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    bool hasLevels() const { return levels != 0; }
    bool isLocked() const;
    bool isCleared() const;

    // Level pages. All but the first two need an owner.

    void loadlevels();
    // The first with that number, or null.
    const Level* GetLevel(int number) const;
    void drawlevels();
    // Puts the drawn pages into a scroll layer, and their dots, counter and back button on the overlay.
    void buildLevelPages();
    // Jumps to a page, counted from 0.
    void showPage(int page);
    // Stops the pages from taking swipes, and ends one that is under way.
    void lockPages();

    // Scenery.

    // Builds it for the player's progress. The levels must have been drawn.
    void loadscene();
    void UpdateNodePos(float dt);
    // `progress` is how far the world has been swiped aside, from -1 to 1.
    void MoveNodes(float dt, Point camera, float progress, Color fadeColor = kBlack);
    void UpdateShadows();
    // The nodes whose frame name starts with the prefix.
    std::vector<SceneNode*> nodesNamed(std::string_view prefix) const;

    // Endless fireworks over a world that is cleared.

    void win_startfireworks();
    void win_stopfireworks();

    // The title. Other worlds have none.

    void showtitleactions(bool withoutSlideshow);
    void hidetitleactions();

    WorldSelectLayer* owner;
    Ref<WorldLayer> worldLayer;
    FadeLayer* backgroundLayer;
    Ref<FadeLayer> levelOverlay;  // the HUD of the level pages
    Sprite* worldDot = nullptr;

    std::vector<Level> levelList;
    PageScrollLayer::Pages pageLayers;
    PageScrollLayer* levelPages = nullptr;  // null in a world without levels, as are the dots
    std::unique_ptr<PageScrollLayerDelegate> pageDots;
    std::vector<Ref<Sprite>> pageDotSprites;

    SpriteBatch* batchLower = nullptr;
    SpriteBatch* batchUpper = nullptr;
    SceneNodeList sceneNodes;
    SceneNodeList fireworkNodes;
    RenderTexture* shadowTexture = nullptr;  // null with flat shadows
    std::vector<Sprite*> shadowSprites;

    std::vector<Sprite*> titleCredits;
    std::size_t currentCredit = 0;

private:
    void addOpenBox(Level& level, Node* boxes, Point corner);
    void addLevelButton(const Level& level);
    void addStarCounter(Node* batch);
    void addBackButton(Node* batch);

    std::string_view sceneFileSuffix() const;
    void loadSceneFile(std::string_view suffix, Point cameraOffset, Node* backgroundParent);
    void startCogs();
    void addShadowCanvas();
    std::string statusText() const;
    void addLabels();

    void win_addfireworks();
    void scheduleFirework(float shortestWait);

    void PrepareTitleCredits();
    void StartTitleCreditsSlide();
    void NextTitleCredits();
    std::vector<Rect> titleLettering() const;
    void addTitleStars();

    std::vector<Ref<LevelButtonData>> buttonData_;
};

}  // namespace vemo
