// The road into a level.

#include "core/Assets.h"
#include "core/CurrentLevel.h"
#include "core/Navigation.h"
#include "core/Sound.h"
#include "core/TumbleVemo.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "game/SceneGame.h"
#include "level/LevelLimits.h"
#include "screens/LoadingScene.h"

namespace vemo {
namespace {

constexpr float kMusicFadeOut = 0.25f;
constexpr int kNoLevel = -1;

// After the last level of a world comes the next world.
void leaveForMissingLevel(const std::string& world, int level) {
    const int nextWorld = QB_GetCurrentWI() + 1;
    if (level > 1 && nextWorld >= 0 && nextWorld < std::ssize(TumbleVemo::SharedVemo()->worlds)) {
        ReturnToTitle(nextWorld, kNoLevel);
    } else {
        ReturnToTitle(world, level);
    }
}

void startLevel(const std::string& world, int level, bool edit, bool skipPan) {
    QB_PlayBGMusic("music-" + world, 1, kMusicFadeOut, 0, 0);
    SceneGame* scene = SceneGame::node();
    scene->getLayer()->setEditMode(edit, QB_GetForceDebugDraw());
    scene->getLayer()->startlevel(world, level, skipPan);
    director().replaceScene(scene, kScreenFade);
}

void showLoadingScreen(const std::string& world, int level) {
    QB_StopBGMusic();
    LoadingScene* scene = LoadingScene::node();
    scene->getLayer()->setload(world, level);
    director().replaceScene(scene, kScreenFade);
}

}  // namespace

bool DoesLevelExist(const std::string& world, int level) {
    // Asking for the level after the last is routine, and no missing asset.
    const std::string file = levelFileName(world, level);
    // The reader refuses a file that is too large, which would play as an empty level that a tap wins.
    if (files().size(file) > LevelLimits::kLargestFile) return false;
    return files().exists(file) && !files().read(file).value_or("").empty();
}

void LoadLevel(const std::string& world, int level, bool direct, bool edit, bool skipPan) {
    if (!DoesLevelExist(world, level)) {
        leaveForMissingLevel(world, level);
        return;
    }
    QB_SetCurrentLevel(level);
    if (direct) {
        startLevel(world, level, edit, skipPan);
    } else {
        showLoadingScreen(world, level);
    }
}

}  // namespace vemo
