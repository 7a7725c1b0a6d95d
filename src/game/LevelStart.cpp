// SceneGameLayer: from an empty layer to a level that waits for its first tap.

#include "core/Assets.h"
#include "core/CurrentLevel.h"
#include "core/Navigation.h"
#include "core/StoreKeys.h"
#include "game/Furniture.h"
#include "game/LevelObjects.h"
#include "game/PhysicsDebugDraw.h"
#include "game/SceneGameLayer.h"

namespace vemo {
namespace {

constexpr float kPanDelay = 1.5f;  // seconds
constexpr float kClipFrameTime = 0.1f;

// The levels in which the player first meets each way to start.
constexpr std::string_view kTapHintWorld = "upthehills";
constexpr int kFirstBubbleLevel = 1;
constexpr int kFirstWhaleLevel = 15;
constexpr Color kTapHintColor{42, 40, 89};

Animation* addLoop(Node* sheet, int z, const std::vector<std::string>& frames) {
    return addAnimation(sheet, frames, kClipFrameTime, {.loop = true}, z);
}

// Notes the level as played and as the latest one at its start, whether or not it is ever
// finished. The write to disk is left to the flush at the end of startlevel().
void recordStart(const std::string& world, int level) {
    store().setBool(progressKey(kPlayedKey, world, level), true);
    store().setInt("latest-level", level);
    store().setString("latest-world", world);
}

}  // namespace

// Has to come before startlevel(), which reads editMode and debugDraw while it builds. An edited
// level counts as started at once, so touches go to the editor instead of waiting for the first
// tap.
void SceneGameLayer::setEditMode(bool edit, bool forceDebugDraw) {
    editMode = edit;
    debugDraw = edit || forceDebugDraw;
    if (!edit) return;
    startgame();
    cameraTarget = &editorFocus;
    editor.emplace(*this);
}

// The order matters: the sheets and the physics world come first because pictures and bodies are
// added to them, and loading comes before the steps that ask what the level holds, such as the
// debris pools and the choice between whale and bubble. An empty world name or a level of 0 skips
// that part of the loading.
void SceneGameLayer::startlevel(const std::string& world, int level, bool skipPan) {
    createWorldSheets(world);
    createPhysicsWorld();
    if (!editMode) cameraFollower = std::make_unique<CameraFollower>(physicsWorld.get(), this);

    if (!world.empty()) loadworld(world);
    if (level != 0) loadlevel(level);

    if (!volcanoes.empty()) createDebrisPools();
    createBallSprites();
    createHole();
    createHud();

    addBounds();
    addPoints();
    addBall();
    addHole();
    addShapes();
    if (!levelWhale) createStartBubble();
    createTapHint();
    if (editMode) {
        addStartBody();
        addEndBody();
    }

    recordStart(world, level);
    const bool tutorialOpen = openFirstTimeTutorial();
    if (!editMode) aimCamera(skipPan);
    // isPanAhead() is asked after aimCamera() has listed the targets. With a tutorial open no
    // timer is set, as the tutorial's own callback starts the pan.
    if (isPanAhead() && !tutorialOpen) after(kPanDelay, &SceneGameLayer::StartPan);

    // One frame puts everything in its place for the fade-in.
    FocusCamera();
    UpdateSprites();
    update(kFrameTime);
    pause(false);
    store().flush();
}

void SceneGameLayer::loadworld(const std::string& world) {
    QB_SetCurrentWorld(world);
    worldName = world;
}

void SceneGameLayer::createWorldSheets(const std::string& world) {
    const auto addSheet = [&](int z) {
        SpriteBatch* sheet = SpriteBatch::withFile(QB_GetBatchNodeFile(world, true));
        addChild(sheet, z);
        return sheet;
    };
    // The gaps between -1, 4 and 20 leave room for other children of the layer between the sheets.
    backSheet = addSheet(-1);
    midSheet = addSheet(4);
    frontSheet = addSheet(20);
}

void SceneGameLayer::createPhysicsWorld() {
    physicsWorld = std::make_unique<PhysicsWorld>();
    if (!debugDraw) return;
    // The world keeps only a pointer to the renderer, so a member owns it and must outlive the
    // world's use of it.
    debugRenderer = std::make_unique<PhysicsDebugDraw>();
    physicsWorld->SetDebugDraw(debugRenderer.get());
}

void SceneGameLayer::createHole() {
    holeBase = addLoop(midSheet, 1, worldFrames("blackhole_base_", 18));
    holeFlag = addLoop(midSheet, 1, worldFrames("blackhole_flag-wave_", 6));
    // Adds the second clip to the same flag, which starts out with the waving one.
    holeFlag->_addAnim(worldFrames("blackhole_flag-done_", 4), kClipFrameTime);
    blackHole = std::make_unique<BlackHole>(BlackHole{.base = holeBase, .flag = holeFlag});
}

void SceneGameLayer::createStartBubble() {
    startBubble = addLoop(frontSheet, 0, {worldFrame("bubble")});
    startBubble->_addAnim(backwards(worldFrames("bubble_burst_", 6)), kClipFrameTime);

    // Each half second swaps wide and low for narrow and tall, around a scale of 4, so one round
    // takes a second.
    const auto swell = [](float x, float y) { return easeInOut(scaleTo(0.5f, x, y), 2); };
    startBubble->runAction(repeatForever(sequence(swell(4.25f, 3.75f), swell(3.75f, 4.25f))));
}

void SceneGameLayer::createTapHint() {
    // The hint belongs to one world only: its level 15 if there is a whale, its level 1 if there
    // is a bubble. Elsewhere tapHint is not set here.
    if (worldName != kTapHintWorld || levelNumber != (levelWhale ? kFirstWhaleLevel : kFirstBubbleLevel))
        return;

    const std::string frame = worldFrame(levelWhale ? "taptobegin_whale" : "taptobegin_bubble");
    tapHint = CreateSprite_FrameName(frame, {}, kArtScale, {0, 0});
    tapHint->setColor(kTapHintColor);
    tapHint->setOpacity(0);
    frontSheet->addChild(tapHint);
}

// Explains the first kind of object in the level that the player has not met, if there is one.
bool SceneGameLayer::openFirstTimeTutorial() {
    // The entries must stand in the order of kTutorialTopics, as the loop uses one index for both.
    // Too few would compile, and the missing ones would count as absent.
    const bool present[std::size(kTutorialTopics)] = {
        !morphShapes.empty(),    !windBoxes.empty(),    levelWhale != nullptr, !gravityWells.empty(),
        !monsterPlanets.empty(), !tractorBeams.empty(), !volcanoes.empty(),    !portals.empty(),
    };
    for (std::size_t i = 0; i < std::size(kTutorialTopics); ++i) {
        const std::string key = tutorialKey(kTutorialTopics[i]);
        // Marks the topic before its page opens and stops there. A level with two new kinds of
        // object explains one now and the other at a later start.
        if (!present[i] || store().getBool(key)) continue;
        store().setBool(key, true);
        OpenTutorialPage(this, kTutorialTopics[i], [this] { StartPan(); });
        return true;
    }
    return false;
}

void SceneGameLayer::aimCamera(bool skipPan) {
    cameraFollower->SetTarget(ballBody(), true, false);
    // Points into the follower, so cameraFollower must live for as long as this target is in use.
    cameraTarget = &cameraFollower->focus();
    if (skipPan || panTargets.empty()) {
        SetBreakBubbleFadeIn();
        return;
    }

    for (b2Body* target : panTargets) cameraFollower->AddToTargetList(target);
    // The ball goes in last, so that the pan ends where play begins. The bubble's fade-in waits
    // for the pan's callback, while without a pan it comes at once above.
    cameraFollower->AddToTargetList(ballBody());
    cameraFollower->InitPanTargetList(false, true);
    cameraFollower->SetDonePanningCallback([this] { SetBreakBubbleFadeIn(); });
}

}  // namespace vemo
