/*
 * Plays the cutscene as one chain of timed stages, run as an action of this layer. Sprites are
 * kept as scene nodes, which visit() moves against the camera before each drawing. A touch brings
 * out the skip button, and both that button and the end of the story leave through loadaction.
 */
#include "screens/SceneCutsceneIntroLayer.h"

#include "core/Drawing.h"
#include "core/TumbleVemo.h"
#include "screens/MakerLogo.h"
#include "screens/MenuNavigation.h"

namespace vemo {
namespace {

constexpr Color kDawn{241, 83, 38};

// Covers the largest screen wherever the camera looks.
constexpr Size kBackdropSize{5000, 5000};
constexpr Point kBackdropCorner{-160, -160};

// Seconds.
constexpr float kNightLength = 25;
constexpr float kStoryboardLength = 8;
constexpr float kDawnLength = 8;
constexpr float kSkipFade = 0.5f;
constexpr float kSkipStay = 1;

// Starts transparent, so a backdrop covers nothing until its opacity is raised.
ColorLayer* addBackdrop(Node* parent, Color colour) {
    auto* backdrop = makeNode<ColorLayer>(colour.withAlpha(0), kBackdropSize);
    backdrop->setPosition(kBackdropCorner);
    parent->addChild(backdrop);
    return backdrop;
}

}  // namespace

bool SceneCutsceneIntroLayer::init() {
    setKeypadEnabled(true);
    setTouchEnabled(true);

    // The order of adding is the order of drawing: stars and logo lie over the dark backdrop, and
    // the white one covers all three but not the storyboard.
    darkLayer = addBackdrop(this, kMakerLogoBackground);
    starBatch = addSheetBatch(this, kCutsceneSheet);
    introBatch = addMakerLogoBatch(this);

    whiteLayer = addBackdrop(this, kWhite);
    storyBatch = addSheetBatch(this, kCutsceneSheet);
    return true;
}

// The dawn and text pointers are null until this has run, so it must come before StartCutscene.
void SceneCutsceneIntroLayer::furnish(Layer* dawn, Layer* text) {
    dawnLayer = dawn;
    dawnColourLayer = addBackdrop(dawn, kDawn);
    dawnBatch = addSheetBatch(dawn, kCutsceneSheet);
    textBatch = addSheetBatch(text, kCutsceneSheet);
}

void SceneCutsceneIntroLayer::setSkipButton(Sprite* sprite, std::function<void()> skip) {
    skipSprite = sprite;
    skipSprite->setOpacity(0);
    buttons.push_back(ButtonControl::init(sprite, std::move(skip), {.delegate = &buttonDelegate}));
}

void SceneCutsceneIntroLayer::Begin_AddSpritesAndStuff() {
    darkLayer->setOpacity(255);
    const MakerLogo logo = makeMakerLogo();
    for (Sprite* sprite : logo.sprites()) {
        SceneNode::AddCreateNodeWithSprite(introBatch, sceneNodes, sprite,
                                           {.position = sprite->position(),
                                            .anchor = sprite->anchor(),
                                            .parallaxRate = {1, 1},
                                            .scale = sprite->scale()});
        // The logo is gone after 2 seconds: 0.5 of waiting and 1.5 of fading.
        sprite->runAction(sequence(delay(0.5f), fadeOut(1.5f)));
    }
}

void SceneCutsceneIntroLayer::StartCutscene() {
    using Self = SceneCutsceneIntroLayer;
    Stage_1();
    // The delays add up: Stage_2 comes at 25 seconds, Stage_3 at 33 and FadeInHills at 41.
    runAction(sequence(delay(kNightLength), call(this, &Self::Stage_2),       //
                       delay(kStoryboardLength), call(this, &Self::Stage_3),  //
                       delay(kDawnLength), call(this, &Self::FadeInHills)));
}

void SceneCutsceneIntroLayer::loadaction(bool fade) {
    // The skip button and the end of the story may both get here, and the first one decides.
    if (!isTouchEnabled()) return;
    // Touch doubles as the mark that the cutscene is still running, so a second call returns at
    // the check above.
    setTouchEnabled(false);
    // Ends the chain of stages. After a skip at 24 seconds, Stage_2 would otherwise fall due at
    // 25, within the 2.5 second fade to the title.
    stopAllActions();
    TumbleVemo::SharedVemo()->setKeepScreenOn(false);
    ShowTitleScreen(fade ? kFadeToTitle : 0);
}

void SceneCutsceneIntroLayer::visit() {
    // A fixed step for each drawing, not the time that has really passed.
    MoveNodes(kFrameTime, AddOffset(camera()));
    if (hillsWorld) {
        // Seen exactly as the world select sees it, or a wide screen would show a jump at the cut.
        const Point eye = hillsLayer->camera() + Point{0, GetOffsetXY().y};
        hillsWorld->UpdateNodePos(kFrameTime);
        hillsWorld->MoveNodes(kFrameTime, eye, 0);
    }
    Layer::visit();
}

void SceneCutsceneIntroLayer::MoveNodes(float dt, Point view) {
    Update_SceneNodes(sceneNodes, dt);
    Move_SceneNodes(sceneNodes, dt, view);
}

void SceneCutsceneIntroLayer::ccTouchesBegan(Touches touches) {
    revealSkipButton();
    ButtonLayer::ccTouchesBegan(touches);
}

// The skip sprite hangs on the scene's HUD layer and not on this one, so a touch is measured in
// the space of the sprite's parent. Needs setSkipButton to have run.
Point SceneCutsceneIntroLayer::toButtonSpace(Point location) const {
    return TranslateLocFix(location, skipSprite->parent());
}

void SceneCutsceneIntroLayer::revealSkipButton() {
    // The fade in takes time only for what is still hidden, which keeps its speed even: 0.5
    // seconds from opacity 0, 0.4 from 51, and none from 255.
    const float hidden = 1 - static_cast<float>(skipSprite->opacity()) / 255;
    // An earlier fade out would otherwise go on and work against the new fade in.
    skipSprite->stopAllActions();
    skipSprite->runAction(sequence(fadeTo(kSkipFade * hidden, 255), delay(kSkipStay), fadeTo(kSkipFade, 0)));
}

void SceneCutsceneIntroLayer::keyBackClicked() {
    TumbleVemo::SharedVemo()->Exit();
}

}  // namespace vemo
