/*
 * Sets up the layer that holds the worlds and the HUD they share, and drives both from frame to
 * frame. The HUD is built in init, when the layer has no parent yet; loadworlds has to wait until
 * the layer is in its WorldSelect, since the level overlays go into that scene's HUD layer. After
 * that, update and visit move the current world and, during a swipe, the target. Both use
 * currentWorld unchecked, so a world must be selected before the first frame.
 */
#include "worldselect/WorldSelectLayer.h"

#include "core/Drawing.h"
#include "core/Layout.h"
#include "core/Navigation.h"
#include "core/TumbleVemo.h"
#include "worldselect/HudParts.h"
#include "worldselect/PageDots.h"
#include "worldselect/WorldSelect.h"

namespace vemo {
namespace {

constexpr int kUpdatePriority = 10000;
constexpr int kWorldZ = 10;
constexpr int kLevelOverlayZ = 10;

constexpr Point kUpperLeft{0, 1};
constexpr Point kUpperRight{1, 1};
constexpr float kPlayButtonMargin = 20;

// 7 becomes "007" and 1234 stays as it is. A negative count is left alone, as the zeros would land
// before its sign.
std::string threeDigits(int count) {
    std::string digits = std::to_string(count);
    if (count >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

}  // namespace

WorldSelectLayer* WorldSelectLayer::node() {
    return makeNode<WorldSelectLayer>();
}

bool WorldSelectLayer::init() {
    TumbleVemo::SharedVemo()->Ads_HidePopup();
    setKeypadEnabled(true);
    setTouchEnabled(true);
    fitToDesignArea(this);
    buildHud();
    scheduleUpdate(kUpdatePriority);
    return true;
}

// The cast is unchecked: the parent must be a WorldSelect, and there is none until addChild.
Layer* WorldSelectLayer::hudLayer() const {
    return static_cast<WorldSelect*>(parent())->getLayerHUD();
}

void WorldSelectLayer::buildHud() {
    // Held by a reference because it has no parent until WorldSelect::init adds it to the HUD
    // layer.
    hudRoot = FadeLayer::node();
    worldHud = FadeLayer::node();
    worldHud->setTag(TagFadeLayer);
    hudRoot->addChild(worldHud);
    hudSheet = addSheetBatch(worldHud, kHudSheet);

    const auto [width, height] = ScreenSize(true);
    addServiceButtons(height - kHudMargin);
    addStarsBadge(height - kHudMargin);
    addPlayButton({width - kPlayButtonMargin, height - kPlayButtonMargin});
    addHudButton(addToHud("hud-btn_about.png", {kHudMargin, kHudMargin}, {0, 0}), ActionShowTutorial);
    addHudButton(addToHud("hud-btn_settings.png", {width - kHudMargin, kHudMargin}, {1, 0}),
                 ActionShowSettings);
}

// Sprites made here are faded by resetHudOpacity; the dots bypass it and stay visible on a world
// without levels.
Sprite* WorldSelectLayer::addToHud(std::string_view frame, Point position, Point anchor) {
    Sprite* sprite = addHudSprite(hudSheet, frame, position, anchor);
    hudSprites.push_back(sprite);
    return sprite;
}

void WorldSelectLayer::addHudButton(Sprite* sprite, ButtonAction action, Sprite* pressedLook) {
    hudButtons.push_back(
        ButtonControl::init(sprite, action, this, {.delegate = &buttonDelegate, .pressedLook = pressedLook}));
}

void WorldSelectLayer::addServiceButtons(float top) {
    const auto addButton = [&](std::string_view frame, float x, void (TumbleVemo::*open)()) {
        // The member pointer is copied into the action, which outlives this call.
        hudButtons.push_back(ButtonControl::init(addToHud(frame, {x, top}, kUpperLeft),
                                                 [open] { (TumbleVemo::SharedVemo()->*open)(); },
                                                 {.delegate = &buttonDelegate}));
    };
    addButton("hud-btn_gpg_achievements.png", kHudMargin, &TumbleVemo::GameCenter_OpenAchievements);
    addButton("hud-btn_gpg_leaderboard.png", 116, &TumbleVemo::GameCenter_OpenRanking);
}

void WorldSelectLayer::addStarsBadge(float top) {
    const Rect badge = addToHud("hud-btn_progress_free.png", {208, top}, kUpperLeft)->boundingBox();
    hudSprites.push_back(
        addCounter(worldHud, threeDigits(GetCollectedStars()), {badge.x + 72, badge.y + 20}, {0, 0}));
}

void WorldSelectLayer::addPlayButton(Point corner) {
    playSprite = addToHud("ui_button-play_static.png", corner, kUpperRight);
    addHudButton(playSprite, ActionShowLevels, Sprite::withFrame("ui_button-play_active.png"));
    // Only a picture, with no button of its own; showCurrentWorld shows one of the two.
    playLockedSprite = addToHud("hud-btn_play_locked.png", corner, kUpperRight);
}

void WorldSelectLayer::loadworlds() {
    for (WorldInfo& info : readWorldList()) addWorld(std::move(info));

    const std::vector<Ref<Sprite>> dots = addDotRow(hudSheet, static_cast<int>(worlds.size()));
    for (std::size_t i = 0; i < worlds.size(); ++i) worlds[i]->worldDot = dots[i];
}

void WorldSelectLayer::addWorld(WorldInfo info) {
    World& world = *worlds.emplace_back(std::make_unique<World>(std::move(info), this));
    if (world.hasLevels()) {
        world.loadlevels();
        world.drawlevels();
        world.buildLevelPages();
    }
    world.loadscene();
    world.worldLayer->setVisible(false);
    addChild(world.worldLayer, kWorldZ);
    hudLayer()->addChild(world.levelOverlay, kLevelOverlayZ);
}

void WorldSelectLayer::update(float dt) {
    currentWorld->UpdateNodePos(dt);
    if (targetWorld) targetWorld->UpdateNodePos(dt);
}

void WorldSelectLayer::visit() {
    const Point eye = camera() + Point{0, GetOffsetXY().y};
    currentWorld->MoveNodes(kFrameTime, eye, worldChangePerc);
    // The neighbour lies one whole step away: with the current world at 0.3 it is at -0.7, and
    // with -0.3 at 0.7.
    if (targetWorld)
        targetWorld->MoveNodes(kFrameTime, eye, worldChangePerc + (worldChangePerc > 0 ? -1.0f : 1.0f));
    // After MoveNodes, so that the shadow picture has this frame's positions, and before the visit
    // that shows it.
    for (const auto& world : worlds) world->UpdateShadows();
    Layer::visit();
}

// Leaves the level pages first; from each of the other views it exits.
void WorldSelectLayer::keyBackClicked() {
    if (view == View::Levels) {
        hidelevels();
    } else {
        TumbleVemo::SharedVemo()->Exit();
    }
}

void WorldSelectLayer::showsettings() {
    ShowSettingsScreen();
}

void WorldSelectLayer::showprogress() {
    ShowStarMapScreen();
}

void WorldSelectLayer::ShowTutorial() {
    ShowTutorialScreen();
}

}  // namespace vemo
