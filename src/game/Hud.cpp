// SceneGameLayer: what is shown over the level. All of it is built ahead, and later only shown or hidden.

#include "core/Assets.h"
#include "core/CurrentLevel.h"
#include "game/Furniture.h"
#include "game/SceneGameLayer.h"

namespace vemo {

// One of a column of buttons in the middle of the screen.
struct SceneGameLayer::MenuButton {
    std::string_view frame;
    std::string_view pressedFrame;
    float lift;  // design points above the middle
    ButtonAction action;
};

namespace {

// Design points.
constexpr float kEdgeGap = 32;
// Distance from the side edge of the screen. The play buttons sit 28 in from the side but
// kEdgeGap, 32, down from the top.
constexpr float kPlayButtonGap = 28;
constexpr float kZoomButtonGap = 16;
constexpr Point kHandOffset{-88, -12};

constexpr int kPauseGroup = 1;
constexpr int kSuccessGroup = 2;
// The menu sheets lie at z 0 in the overlays, so a label at 100 stays in front of them.
constexpr int kAboveMenus = 100;

SpriteBatch* addHudSheet(Node* parent, int z) {
    SpriteBatch* sheet = SpriteBatch::withFile(QB_GetBatchNodeFile("sheet-hud", false));
    parent->addChild(sheet, z);
    return sheet;
}

// In the corner of the screen that `corner` names as an anchor would, and so far in from it.
Sprite* addInCorner(Node* sheet, std::string_view frame, Point corner, Point gap) {
    const Size screen = ScreenSize(true);
    // The picture is made without a place, because LSFix below wants the finished sprite as well
    // as the point.
    Sprite* sprite = addPicture(sheet, frame, {}, corner);
    // `corner` serves twice, as the sprite's anchor and as the blend between two opposite edges.
    // With gap.x 28, corner.x 0 gives 28 and corner.x 1 gives the screen width less 28, so the
    // sprite's own corner lands there whatever its size.
    const Point place{mix(gap.x, screen.width - gap.x, corner.x),
                      mix(gap.y, screen.height - gap.y, corner.y)};
    sprite->setPosition(LSFix(place, sprite));
    return sprite;
}

// Rounds down before scaling, so that the offset is a whole number of art pixels: 41 pixels give
// 20 times kArtScale, not 20.5 times. Half an art pixel would put the picture off the grid of its
// hard pixels.
float halfInWholePixels(float pixels) {
    return kArtScale * std::floor(pixels / 2);
}

// Frames a, b, c become a, b, c, b, a. The turning frame is left out of the way back, or it would
// show twice in a row. The list must hold at least one frame, since rbegin() + 1 steps past the
// end of an empty one.
std::vector<std::string> thereAndBack(const std::vector<std::string>& frames) {
    std::vector<std::string> both = frames;
    both.insert(both.end(), frames.rbegin() + 1, frames.rend());
    return both;
}

}  // namespace

// hudLayer, pauseOverlay and winOverlay must exist by now. The labels are made in both modes, but
// in edit mode the pause and success screens are not built, so their sheets and buttons are not
// set up here.
void SceneGameLayer::createHud() {
    hudSheet = addHudSheet(hudLayer, -1);
    hudSheet->setTag(TagFadeChildren);
    createLevelLabels();
    if (editMode) {
        createEditorButtons();
        return;
    }
    createPlayHud();
    createPauseMenu();
    createSuccessScreen();
}

// Makes the same label three times: one over the level that fades out after three seconds, and one
// in each overlay that stays for as long as the overlay does.
void SceneGameLayer::createLevelLabels() {
    const std::string text =
        "LEVEL " + std::to_string(QB_GetCurrentWI() + 1) + "-" + std::to_string(levelNumber);
    const auto addLabel = [&](Node* parent, int z) {
        // The anchor {1, 0} fixes the lower right corner, 4 design points from the right edge, so
        // a longer text grows to the left.
        Label* label = CreateLabel(text, kFontBold, LSFix(ScreenSize(true).width - 4, 0), kArtScale, {1, 0});
        label->setTag(TagLabel);
        parent->addChild(label, z);
        return label;
    };
    addLabel(hudLayer->parent(), 0)->runAction(sequence(delay(3), fadeOut(1)));
    addLabel(pauseOverlay, kAboveMenus);
    addLabel(winOverlay, kAboveMenus);
}

void SceneGameLayer::createPlayHud() {
    pauseButton = addInCorner(hudSheet, "pause.png", {0, 1}, {kPlayButtonGap, kEdgeGap});
    addButton(pauseButton, ActionPause);
    restartButtonSprite = addInCorner(hudSheet, "restart.png", {1, 1}, {kPlayButtonGap, kEdgeGap});
    addButton(restartButtonSprite, ActionRestartLevel);
    addInCorner(hudSheet, "ui_amountpoints-bg.png", {0, 0}, {kEdgeGap, kEdgeGap});
}

// For the star that has just been collected.
void SceneGameLayer::addStarIcon() {
    // Each star has a slot 44 wide: collectedStars at 1 puts the icon at x 48, at 2 at x 92. The
    // count must therefore be up to date before the call, or two icons share a slot.
    const Point place{static_cast<float>(collectedStars) * 44 + 4, 44};
    Sprite* icon = addPicture(hudSheet, "ui_amountpoints-star.png", place);
    // The fade starts from nothing, so the icon must be invisible before the action first runs.
    icon->setOpacity(0);
    icon->runAction(fadeIn(0.15f));
}

void SceneGameLayer::createPauseMenu() {
    // The lifts go down in steps of 72 and measure the middles of the buttons, as the last
    // argument of addMenu is true here.
    static constexpr MenuButton kButtons[] = {
        {"ui_meny-continue_static.png", "ui_meny-continue_active.png", 84, ActionResume},
        {"ui_meny-retry_static.png", "ui_meny-retry_active.png", 12, ActionRestartLevel},
        {"ui_meny-skip_static.png", "ui_meny-skip_active.png", -60, ActionNextLevel},
        {"ui_meny-endgame_static.png", "ui_meny-endgame_active.png", -132, ActionReturnToTitle},
    };
    pauseSheet = addHudSheet(pauseOverlay, 0);
    addPicture(pauseSheet, "ui_meny-pause.png", screenMiddle() - Point{244, 208});
    addMenu(pauseSheet, kButtons, kPauseGroup, true);
}

void SceneGameLayer::createSuccessScreen() {
    // The steps are 72 again, but these lifts measure lower edges, since addMenu gets false for
    // `centred`.
    static constexpr MenuButton kButtons[] = {
        {"ui_meny-next_static.png", "ui_meny-next-active.png", -36, ActionNextLevel},
        {"ui_meny-replay_static.png", "ui_meny-replay_active.png", -108, ActionRestartLevel},
        {"ui_meny-levelselect_static.png", "ui_meny-levelselect_active.png", -180, ActionReturnToTitle},
    };
    successSheet = addHudSheet(winOverlay, 0);
    win_pregenerateconfetti();
    successPanel = addPicture(successSheet, "ui_meny-success.png", screenMiddle() - Point{248, 240});

    Animation* banner = addAnimation(successSheet, thereAndBack(numberedFrames("ui_success_", 17)), 0.1f,
                                     {.delay = 0.5f, .loop = true});
    banner->setAnchor({0, 0});
    banner->setPosition(AddOffset(LSFix(360, 480)));

    addMenu(successSheet, kButtons, kSuccessGroup, false);
}

// A lift is that of a button's middle if `centred`, and else of its lower edge. A hand points at the button
// last pressed.
void SceneGameLayer::addMenu(Node* sheet, std::span<const MenuButton> rows, int group, bool centred) {
    // One hand serves the whole menu. It gets no place here and takes it from a button through
    // updateSpriteCompanion.
    Animation* hand = addAnimation(sheet, numberedFrames("ui_meny-hand_", 7), 0.075f, {.loop = true});
    hand->setAnchor({0, 0});

    for (const MenuButton& row : rows) {
        Sprite* sprite = addPicture(sheet, row.frame, {});
        const Size size = sprite->contentSize();
        // The picture's anchor is its lower left corner, so half the width is taken off to centre
        // it across the screen. Half the height comes off only if `centred`: a button 41 pixels
        // high then sits 20 art pixels lower than with false.
        const Point toCorner{halfInWholePixels(size.width), centred ? halfInWholePixels(size.height) : 0};
        sprite->setPosition(screenMiddle() + Point{0, row.lift} - toCorner);

        ButtonControl* button = addButton(
            sprite, row.action, {.pressedLook = Sprite::withFrame(row.pressedFrame), .group = group});
        button->setSpriteCompanion(hand, kHandOffset);
        // Puts the hand at the first button before anything has been pressed. The test compares
        // addresses, so `row` has to stay a reference into `rows`.
        if (&row == &rows.front()) button->updateSpriteCompanion();
    }
}

void SceneGameLayer::createEditorButtons() {
    constexpr Point kGap{kEdgeGap, kEdgeGap};
    addButton(addInCorner(hudSheet, "done.png", {0, 1}, kGap), ActionSaveLevel);
    addButton(addInCorner(hudSheet, "exit.png", {1, 1}, kGap), ActionRestartLevel);

    Sprite* zoomOut = addInCorner(hudSheet, "pause.png", {0, 0}, kGap);
    addButton(zoomOut, ActionZoomOut);
    // Both zoom buttons are anchored at the lower left, so the upper one is raised by the lower
    // one's height on screen and the gap. With a height of 60 it stands at 32 + 60 + 16 = 108.
    const Point above{0, zoomOut->boundingBox().height + kZoomButtonGap};
    addButton(addInCorner(hudSheet, "pause.png", {0, 0}, kGap + above), ActionZoomIn);
}

// The shared delegate replaces whatever the caller put in `options`. Joining gameButtons is what
// lets the button react, as offerToButtons passes touches to that list.
ButtonControl* SceneGameLayer::addButton(Sprite* sprite, ButtonAction action, ButtonOptions options) {
    options.delegate = &buttonDelegate;
    return gameButtons.emplace_back(ButtonControl::init(sprite, action, this, options));
}

}  // namespace vemo
