#pragma once

#include "scenefile/SceneNode.h"
#include "widgets/ButtonLayer.h"
#include "widgets/FadeLayer.h"
#include "widgets/PageScrollLayer.h"

namespace vemo {

// The pages that explain the game: all of them to swipe through, or a single one laid over a level.
class SceneTutorialLayer : public ButtonLayer {
public:
    static SceneTutorialLayer* node() { return makeNode<SceneTutorialLayer>(); }
    bool init() override;

    // All pages, with page dots and a back button.
    void PrepareNormal();
    // One page with a "ready" button. It keeps the touches from the level, and calls `startPan` once the
    // player has had a moment to take the level in.
    void PrepareOne(std::string_view topic, Layer* level, std::function<void()> startPan);
    bool hasPages() const { return !pageLayers_.empty(); }

    // Fades the single page out.
    void ReturnToLevel();

    void update(float dt) override;
    void keyBackClicked() override;

private:
    void AddPage(std::string_view topic, bool lockable);
    void FinishPrepare();
    void ReturnToLevel_Done();

    void addBackButton();
    void addPageScroller();
    void addReadyButton();
    void lowerTexts(float distance);

    SceneNodeList sceneNodes_;
    PageScrollLayer::Pages pageLayers_;
    PageScrollLayerDelegate pageDotDelegate_;

    SpriteBatch* hudBatch_ = nullptr;  // its origin is the screen's lower left corner
    SpriteBatch* pagesBatch_ = nullptr;
    FadeLayer* backgroundFader_ = nullptr;
    FadeLayer* commonFader_ = nullptr;
    Ref<FadeLayer> pagesFader_;

    Layer* returnLayer_ = nullptr;  // a sibling in the level's scene
    std::function<void()> startPan_;
    Sprite* readyButton_ = nullptr;
    bool closing_ = false;
};

}  // namespace vemo
