/*
 * Once the transition ends, either loads the level or shows the sign-in reminder first.
 */
#include "screens/LoadingScene.h"

#include "core/TumbleVemo.h"
#include "engine/Store.h"

namespace vemo {
namespace {

constexpr char kReminderShownKey[] = "haveshowngoogleplus";

}  // namespace

LoadingScene* LoadingScene::node() {
    return makeNode<LoadingScene>();
}

bool LoadingScene::init() {
    mainLayer = LoadingSceneLayer::node();
    addChild(mainLayer);
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    if (store().getBool(kReminderShownKey) || TumbleVemo::SharedVemo()->GameCenter_IsSignedIn()) {
        mainLayer->load();
        return;
    }
    mainLayer->showReminder();
    // Stored as soon as the reminder is up, so leaving without an answer doesn't bring it back.
    store().setBool(kReminderShownKey, true);
}

}  // namespace vemo
