/*
 * Shows the loading picture, then starts the level that setload stored. setload must come before
 * load, whose delayed call to startlevel reads those values. With the reminder up, loading waits
 * for an answer, and both answers pass through GPlus_NotNow.
 */
#include "screens/LoadingSceneLayer.h"

#include "core/Assets.h"
#include "core/CurrentLevel.h"
#include "core/Drawing.h"
#include "core/Navigation.h"
#include "core/TumbleVemo.h"
#include "engine/Actions.h"
#include "engine/ColorLayer.h"

namespace vemo {
namespace {

constexpr float kSecondsOnShow = 0.5f;
constexpr Color kDimming{0, 0, 0, 200};

// Matches the index that a world carries, not its place in the list, and falls back to black when
// none matches.
Color loadingColor() {
    for (const WorldInfo& world : TumbleVemo::SharedVemo()->worlds) {
        if (world.index == QB_GetCurrentWI()) return world.bgcolor;
    }
    return kBlack;
}

Point screenCenter() {
    const Size half = ScreenSize(true) / 2;
    return {half.width, half.height};
}

Sprite* addPicture(Node* parent, std::string_view frame, Point position, Point anchor = {0.5f, 0.5f}) {
    Sprite* sprite = CreateSprite_FrameName(frame, {}, kArtScale, anchor);
    parent->addChild(sprite);
    // Set after creation, because LSFix takes the sprite itself as well as the position.
    sprite->setPosition(LSFix(position, sprite));
    return sprite;
}

}  // namespace

LoadingSceneLayer* LoadingSceneLayer::node() {
    return makeNode<LoadingSceneLayer>();
}

bool LoadingSceneLayer::init() {
    addChild(makeNode<ColorLayer>(loadingColor()));
    contentLayer = makeNode<Layer>();
    contentLayer->setAnchor({0, 0});
    contentLayer->setScale(GetOptimalScale());
    addChild(contentLayer);
    addPicture(contentLayer, worldFrame("loading"), screenCenter());
    return true;
}

void LoadingSceneLayer::setload(std::string world, int level) {
    worldName = std::move(world);
    levelNumber = level;
}

void LoadingSceneLayer::load() {
    runAction(sequence(delay(kSecondsOnShow), call(this, &LoadingSceneLayer::startlevel)));
}

void LoadingSceneLayer::startlevel() {
    // The third argument asks for a direct start. Without it LoadLevel would open another loading
    // screen.
    LoadLevel(worldName, levelNumber, true, false, false);
}

// The reminder layer has to exist before addAnswer, which puts the buttons on it. Touches are
// enabled here because the plain loading picture has nothing to press.
void LoadingSceneLayer::showReminder() {
    reminderLayer = makeNode<ColorLayer>(kDimming, ScreenSize(true));
    reminderLayer->setAnchor({0, 0});
    contentLayer->addChild(reminderLayer);
    addPicture(reminderLayer, "hud-googleplusreminder.png", screenCenter());
    addAnswer("hud-btn_notnow.png", screenCenter() + Point{-344, -100}, &LoadingSceneLayer::GPlus_NotNow);
    addAnswer("hud-btn_googlesignin.png", screenCenter() + Point{16, -100}, &LoadingSceneLayer::GPlus_SignIn);
    setTouchEnabled(true);
}

void LoadingSceneLayer::addAnswer(std::string_view frame, Point position,
                                  void (LoadingSceneLayer::*answer)()) {
    buttons.push_back(ButtonControl::init(addPicture(reminderLayer, frame, position, {0, 0}),
                                          [this, answer] { (this->*answer)(); },
                                          {.delegate = &buttonDelegate}));
}

Point LoadingSceneLayer::toButtonSpace(Point location) const {
    // The buttons sit inside the scaled contentLayer, so a touch is converted to its space.
    return TranslateLocFix(location, contentLayer, true);
}

// The result of the login isn't checked, and the level loads either way.
void LoadingSceneLayer::GPlus_SignIn() {
    TumbleVemo::SharedVemo()->GameCenter_Login();
    GPlus_NotNow();
}

void LoadingSceneLayer::GPlus_NotNow() {
    // load just schedules the start, so the reminder is hidden at once and the picture stays on
    // show for the half second.
    load();
    reminderLayer->setVisible(false);
}

}  // namespace vemo
