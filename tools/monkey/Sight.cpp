/*
 * Tells from the scene tree which screen is on show and where a touch could do something. Buttons
 * are found through the layers directly below the scene, and in the editor the level's bodies are
 * added. Each place is carried up to the scene, dropped if hidden or outside the view, and turned
 * into surface coordinates.
 */
#include "monkey/Sight.h"

#include <algorithm>

#include "drive/SceneToSurface.h"
#include "engine/Director.h"
#include "game/SceneGame.h"
#include "screens/SceneProgressLayer.h"
#include "screens/SceneTutorialLayer.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

bool showsTutorialPage(const Node* scene) {
    return std::ranges::any_of(scene->children(),
                               [](Node* child) { return dynamic_cast<SceneTutorialLayer*>(child); });
}

// The order decides when several hold: a tutorial page over a level counts as the page, and the
// editor comes before a win.
std::string partOfLevel(const SceneGameLayer& level) {
    if (showsTutorialPage(level.parent())) return "tutorial page";
    if (level.editMode) return "editor";
    if (level.won) return "success menu";
    return level.pauseOverlay->isVisible() ? "pause menu" : "level";
}

// The pointers lead into the node itself, so they must not outlive it. Other kinds of node give an
// empty list.
std::vector<const ButtonList*> buttonListsOf(const Node* node) {
    if (auto* layer = dynamic_cast<const ButtonLayer*>(node)) return {&layer->buttons};
    if (auto* level = dynamic_cast<const SceneGameLayer*>(node)) return {&level->gameButtons};
    if (auto* map = dynamic_cast<const SceneProgressLayer*>(node))
        return {&map->hudButtons, &map->mapButtons};
    if (auto* worlds = dynamic_cast<const WorldSelectLayer*>(node)) {
        return {&worlds->sceneButtons, &worlds->levelButtons, &worlds->hudButtons};
    }
    return {};
}

// Adds a point of the node's content, if it shows.
void addPlace(const Node* node, Point place, std::vector<Point>& places) {
    // Each step turns the point into the parent's coordinates, so after the root it is in the
    // scene's. One hidden ancestor is enough to drop it.
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return;
        place = node->transformToParent().apply(place);
    }
    const View& view = director().view();
    if (!Rect{0, 0, view.points.width, view.points.height}.contains(place)) return;
    places.push_back(sceneToSurface().apply(place));
}

void addButtons(const Node* layer, std::vector<Point>& places) {
    for (const ButtonList* buttons : buttonListsOf(layer)) {
        for (const ButtonControl* button : *buttons) {
            // The middle in the sprite's own coordinates: 40,20 for a button of 80 by 40.
            const Size half = button->sprite->contentSize() / 2;
            addPlace(button->sprite, {half.width, half.height}, places);
        }
    }
}

void addGrips(const SceneGameLayer& level, std::vector<Point>& places) {
    for (b2Body* body = level.physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        // Bodies without data are passed over.
        if (dataOf(body)) addPlace(&level, positionOf(body), places);
    }
}

}  // namespace

SceneGameLayer* levelOnShow() {
    // Null for any other kind of scene, which callers use to ask whether a level is on show.
    const auto* scene = dynamic_cast<SceneGame*>(director().scene());
    return scene ? scene->getLayer() : nullptr;
}

std::string screenOnShow(const Driver& game) {
    if (const SceneGameLayer* level = levelOnShow()) return partOfLevel(*level);
    const auto scene = game.state<std::string>("scene");
    return scene == "worldselect" ? game.state<std::string>("view") : scene;
}

std::vector<Point> placesWorthTouching() {
    std::vector<Point> places;
    // Needs a scene on show. The result may still be empty, for instance if all buttons are
    // hidden.
    for (const Node* layer : director().scene()->children()) addButtons(layer, places);
    if (const SceneGameLayer* level = levelOnShow(); level && level->editMode) addGrips(*level, places);
    return places;
}

}  // namespace vemo
