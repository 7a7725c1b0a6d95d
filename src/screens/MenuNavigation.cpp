#include "screens/MenuNavigation.h"

#include "core/CurrentLevel.h"
#include "engine/Director.h"
#include "screens/SceneIntro.h"
#include "worldselect/WorldSelect.h"

namespace vemo {
namespace {

// After the last level of a world, say, the page of the one before it is as good.
const Level* levelNear(const World& world, int number) {
    for (int candidate : {number, number - 1, number + 1}) {
        if (const Level* level = world.GetLevel(candidate)) return level;
    }
    return nullptr;
}

void ReturnToTitle_Do(WorldSelect* scene, int number) {
    WorldSelectLayer* layer = scene->getLayer();
    if (const Level* level = levelNear(*layer->currentWorld, number)) {
        layer->currentWorld->showPage(level->page - 1);
        layer->showlevels(true);
    }
    layer->resetHudOpacity();
    director().replaceScene(scene, kScreenFade);
}

// A new world select with the title behind it, on the world of that name or index.
WorldSelect* worldSelectOn(const auto& world) {
    WorldSelect* scene = WorldSelect::node();
    if (!scene) return nullptr;
    scene->getLayer()->selectworld(world);
    scene->getLayer()->HideTitle(true);
    return scene;
}

}  // namespace

Scene* createFirstScene() {
    return SceneIntro::node();
}

void ShowTitleScreen(float fadeDuration) {
    WorldSelect* scene = WorldSelect::node();
    if (!scene) return;
    scene->getLayer()->currentWorld->showtitleactions(false);
    director().replaceScene(scene, fadeDuration);
}

void ReturnToTitle(const std::string& world, int level) {
    if (WorldSelect* scene = worldSelectOn(world)) ReturnToTitle_Do(scene, level);
}

void ReturnToTitle(int worldIndex, int level) {
    if (WorldSelect* scene = worldSelectOn(worldIndex)) ReturnToTitle_Do(scene, level);
}

void ReturnToWorld() {
    director().replaceScene(worldSelectOn(QB_GetCurrentWI()), kScreenFade);
}

}  // namespace vemo
