/*
 * Builds the tutorial from scene files in two forms: a swipeable row of pages as its own screen,
 * or a single page laid over a level. init sets up three fading groups, for the background, the
 * common parts and the pages; one of the two Prepare methods must follow, to fill the pages' group
 * and attach it. The pictures of all groups share one node list, which update advances once
 * FinishPrepare has scheduled it. When a single page closes, the groups fade in two steps and the
 * level gets its touches back.
 */
#include "screens/SceneTutorialLayer.h"

#include "core/Assets.h"
#include "core/Drawing.h"
#include "core/Navigation.h"
#include "core/StoreKeys.h"
#include "scenefile/SceneLoader.h"
#include "worldselect/HudParts.h"
#include "worldselect/PageDots.h"

namespace vemo {
namespace {

constexpr std::string_view kSheet = "sheet-tutorials";

constexpr int kScrollerZ = 40;
constexpr int kHudZ = 100;
constexpr int kOverlayZ = 50;  // in the level's scene

constexpr float kBackButtonInset = 20;
constexpr float kReadyHeight = 32;
// On screens up to this high, texts keep their distance from the bottom edge.
constexpr float kTallestPlainScreen = 852;

constexpr std::uint8_t kOverlayOpacity = 230;
constexpr float kClosingFade = 0.25f;  // seconds: for the page, and again for the background
constexpr float kPanDelay = 1.5f;

// With the name "basics" this gives "scene-tutorial_basics.dat"; the form goes between the name
// and the extension.
std::string sceneFile(std::string_view name, std::string_view form = {}) {
    return std::string("scene-tutorial_").append(name).append(form).append(".dat");
}

}  // namespace

// The level must already have a parent, because the overlay is added there as its sibling.
void OpenTutorialPage(Layer* level, std::string_view topic, std::function<void()> startPan) {
    SceneTutorialLayer* overlay = SceneTutorialLayer::node();
    level->parent()->addChild(overlay, kOverlayZ);
    overlay->PrepareOne(topic, level, std::move(startPan));
}

bool SceneTutorialLayer::init() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    fitToDesignArea(this);

    hudBatch_ = addSheetBatch(this, kHudSheet, kHudZ);
    hudBatch_->setPosition(-GetOffsetXY());

    backgroundFader_ = FadeLayer::node();
    backgroundFader_->setPosition(-GetOffsetXY());
    addChild(backgroundFader_);
    SceneLoader(sceneFile("background"), addSheetBatch(backgroundFader_, kSheet), sceneNodes_);

    commonFader_ = FadeLayer::node();
    addChild(commonFader_);
    SceneLoader(sceneFile("common"), addSheetBatch(commonFader_, kSheet), sceneNodes_);

    // Not attached yet: PrepareNormal hangs it on the first page so that it scrolls along,
    // PrepareOne on the layer itself. The Ref keeps it alive until then.
    pagesFader_ = FadeLayer::node();
    pagesBatch_ = addSheetBatch(pagesFader_, kSheet);
    return true;
}

void SceneTutorialLayer::PrepareNormal() {
    addBackButton();
    AddPage("basics", false);
    for (std::string_view topic : kTutorialTopics) AddPage(topic, true);
    // The first page carries the pictures of all; the others only give the scroller its length.
    pageLayers_.front()->addChild(pagesFader_, 1);
    addPageScroller();
    FinishPrepare();
}

void SceneTutorialLayer::PrepareOne(std::string_view topic, Layer* level, std::function<void()> startPan) {
    returnLayer_ = level;
    startPan_ = std::move(startPan);
    level->setTouchEnabled(false);
    setKeypadEnabled(false);  // the back key stays with the level
    backgroundFader_->setOpacity(kOverlayOpacity);

    addReadyButton();
    AddPage(topic, true);
    addChild(pagesFader_);
    FinishPrepare();
}

void SceneTutorialLayer::AddPage(std::string_view topic, bool lockable) {
    // A lockable page shows its "_locked" form until the store holds true under the topic's key.
    const bool locked = lockable && !store().getBool(tutorialKey(topic));
    // Counts the pages before this one is added, so the first starts at 0 and, on a screen 320
    // wide, the third at 640.
    const float left = static_cast<float>(pageLayers_.size()) * ScreenSize(true).width;
    SceneLoader(sceneFile(topic, locked ? "_locked" : ""), pagesBatch_, sceneNodes_,
                {.cameraOffset = {left, 0}});
    pageLayers_.emplace_back(makeNode<Layer>());
}

void SceneTutorialLayer::addBackButton() {
    // The anchor {0, 1} is the sprite's upper left corner, so the inset is kept from the left and
    // the top edge: on a screen 480 high, y is 460.
    const Point corner{kBackButtonInset, ScreenSize(true).height - kBackButtonInset};
    Sprite* back = addHudSprite(hudBatch_, "hud-btn_back.png", corner, {0, 1});
    buttons.push_back(ButtonControl::init(back, ActionReturnToWorld, this, {.delegate = &buttonDelegate}));
}

void SceneTutorialLayer::addPageScroller() {
    PageScrollLayer* scroller = PageScrollLayer::nodeWithLayers(pageLayers_, 0, 1 / GetOptimalScale());
    scroller->setAnchor({0, 0});
    scroller->setDelegate(&pageDotDelegate_);
    addChild(scroller, kScrollerZ);

    pageDotDelegate_.setPageDots(addDotRow(hudBatch_, scroller->getTotalScreens()));
    pageDotDelegate_.setDot(0);
}

void SceneTutorialLayer::addReadyButton() {
    readyButton_ = CreateSprite_FrameName("tutorials-ready_static.png", {}, kArtScale, {0, 0});
    // The anchor is the lower left corner, so half the shown width is taken off to centre the
    // button: with a centre of 160 and a width of 100, x is 110.
    const float width = readyButton_->contentSize().width * kArtScale;
    readyButton_->setPosition(LSFix(kDesignCenter.x - width / 2, kReadyHeight));
    // In the pages' batch the button fades out together with the page.
    pagesBatch_->addChild(readyButton_);
    buttons.push_back(ButtonControl::init(
        readyButton_, ActionReturnToLevel, this,
        {.delegate = &buttonDelegate, .pressedLook = Sprite::withFrame("tutorials-ready_active.png")}));
}

void SceneTutorialLayer::FinishPrepare() {
    const float margin = GetOffsetXY().y;
    if (ScreenSize(true).height <= kTallestPlainScreen && margin > 0) lowerTexts(margin);
    scheduleUpdate();
}

void SceneTutorialLayer::lowerTexts(float distance) {
    const auto lower = [distance](Node* node) { node->setPosition(node->position() - Point{0, distance}); };
    for (const auto& node : sceneNodes_) {
        if (!node->file.starts_with("tutorials-text") && !node->file.starts_with("tutorials-speak")) continue;
        lower(node->sprite);
        // The node keeps positions of its own, which must follow the sprite's so that later
        // movement starts from the lowered place.
        node->position = node->currentPosition = node->sprite->position();
    }
    // The ready button is not in the node list, and exists only in the single-page form.
    if (readyButton_) lower(readyButton_);
}

void SceneTutorialLayer::update(float dt) {
    Update_SceneNodes(sceneNodes_, dt);
    Move_SceneNodes(sceneNodes_, dt, camera());
}

void SceneTutorialLayer::keyBackClicked() {
    ReturnToWorld();
}

void SceneTutorialLayer::ReturnToLevel() {
    // Further calls during the fade do nothing; otherwise the closing would run, and hand back to
    // the level, more than once.
    if (std::exchange(closing_, true)) return;
    pagesFader_->runAction(fadeOut(kClosingFade));
    commonFader_->runAction(fadeOut(kClosingFade));
    // The page fades in the first quarter of a second and the background in the second, so the
    // level is handed back after half a second.
    backgroundFader_->runAction(sequence(delay(kClosingFade), fadeTo(kClosingFade, 0),
                                         call(this, &SceneTutorialLayer::ReturnToLevel_Done)));
}

void SceneTutorialLayer::ReturnToLevel_Done() {
    if (returnLayer_) {
        returnLayer_->setTouchEnabled(true);
        // The wait runs on the level, because this layer leaves the scene right below and could
        // not see it through.
        returnLayer_->runAction(sequence(delay(kPanDelay), call(startPan_)));
    }
    removeFromParent();
}

}  // namespace vemo
