/*
 * Finds pictures on the screen by walking the scene tree, and taps them. find() compares the
 * sprites with the named frame, carries their bounds into surface pixels through the accumulated
 * transforms and drops those outside the viewport; press() taps the centre of the first one left.
 */
#include "support/MenuGame.h"

#include "core/StoreKeys.h"
#include "drive/SceneToSurface.h"
#include "engine/Pictures.h"

namespace vemo {
namespace {

// Buttons and page dots change their rectangle but not their frame, so it is the rectangle that counts.
bool isShowing(const Node* node, const SpriteFrame* frame) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->opacity() > 0 && sprite->texture() == frame->texture.get() &&
           sprite->textureRect() == frame->rect;
}

void collect(const Node* node, const Transform& parentToView, const SpriteFrame* frame,
             std::vector<Rect>& found) {
    // An invisible node rules out its whole subtree, whereas a sprite of opacity 0 is passed over
    // alone and its children are still searched.
    if (!node->isVisible()) return;
    // The bounding box is in the parent's coordinates, so the parent's transform applies here and
    // the node's own only to its children.
    if (isShowing(node, frame)) found.push_back(parentToView.bounds(node->boundingBox()));
    const Transform toView = parentToView * node->transformToParent();
    for (const Node* child : node->children()) collect(child, toView, frame, found);
}

}  // namespace

std::vector<Rect> MenuGame::find(std::string_view frameName) const {
    // An unknown name counts as not shown, so press() reports it with the same HostError.
    if (!pictures().hasFrame(frameName)) return {};
    const Rect viewport = director().view().viewport();
    std::vector<Rect> found;
    collect(director().scene(), sceneToSurface(), pictures().frame(frameName), found);
    std::erase_if(found, [&viewport](const Rect& bounds) { return !bounds.intersects(viewport); });
    return found;
}

void MenuGame::press(std::string_view frameName) {
    const std::vector<Rect> found = find(frameName);
    if (found.empty()) throw HostError(std::string(frameName) + " is not on the screen");
    tap(Point{found[0].x + found[0].width / 2, found[0].y + found[0].height / 2});
    frames();
}

void MenuGame::await(std::string_view sceneName) {
    constexpr int kPatience = 1200;  // frames
    until("scene", sceneName, kPatience);
    // Waited for second, since a scene already counts as current while it fades in; each wait has
    // its own 1200 frames.
    until("fading", "false", kPatience);
}

void MenuGame::enterWorldView() {
    store().setBool(CutsceneWatchedKey, true);
    await("worldselect");
    tap();
    frames(240);
    expect("view", "world");
}

}  // namespace vemo
