// A world's level pages: the boxes, the layer that swipes them and the HUD over them.

#include "core/Drawing.h"
#include "core/StoreKeys.h"
#include "core/TumbleVemo.h"
#include "engine/Store.h"
#include "worldselect/HudParts.h"
#include "worldselect/PageDots.h"
#include "worldselect/World.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

constexpr int kLevelPagesZ = 40;

// Within a box, which itself lies at 0.
constexpr int kStarZ = 10;
constexpr int kNumberZ = 18;
constexpr int kBadgeZ = 20;

constexpr int kStarsPerLevel = 3;
constexpr float kStarSpacing = 28;
constexpr Point kLowerLeft{0, 0};

// Each number is one picture: level 12 takes "lvlfnt-12.png" in an open box and "lvlfnt_d-12.png"
// in a closed one.
std::string numberFrame(std::string_view font, const Level& level) {
    return std::string(font) + "-" + std::to_string(level.lvl) + ".png";
}

// With collected at 2 the pictures run full, full, empty, at 0, 28 and 56 from the first. A count
// above 3 fills all three, and 0 or less none.
void addStars(Node* boxes, Point first, int collected) {
    for (int i = 0; i < kStarsPerLevel; ++i) {
        addHudSprite(boxes, i < collected ? "levelbox-star-f.png" : "levelbox-star-e.png",
                     first + Point{kStarSpacing * static_cast<float>(i), 0}, kLowerLeft, kStarZ);
    }
}

void addClosedBox(Level& level, Node* boxes, Point corner) {
    level.box = addHudSprite(boxes, "levelbox-disabled.png", corner + Point{8, 8});
    addHudSprite(boxes, numberFrame("lvlfnt_d", level), corner + Point{24, 44}, kLowerLeft, kNumberZ);
}

}  // namespace

// All boxes share one batch in the first page. The other pages are empty, and only count. A world whose list
// is missing or empty has no page at all.
void World::drawlevels() {
    if (levelList.empty()) return;
    // Even a list that names no page needs one, to hold its boxes.
    pageLayers.push_back(FadeLayer::node());
    SpriteBatch* boxes = addSheetBatch(pageLayers.front(), kHudSheet, -1);
    int page = 0;
    for (Level& level : levelList) {
        // The page number starts at 0 and the first layer already exists, so the first change adds
        // none. Pages 1, 1, 2 give two layers. The list must be sorted by page, since 1, 2, 1
        // would give three.
        if (level.page != page && page != 0) pageLayers.push_back(FadeLayer::node());
        page = level.page;
        // Level 1 is open from the start; level 5 opens once the finished mark of level 4 is
        // stored. World::statusText reads this flag later, so drawlevels has to run before
        // loadscene.
        level.enabled = level.lvl == 1 || store().getBool(progressKey(kFinishedKey, name, level.lvl - 1));

        // Boxes are placed relative to the first page, so those of page 3 lie two screen widths to
        // the right: 960 if the screen is 480 wide.
        const Point corner = level.pos + Point{static_cast<float>(page - 1) * ScreenSize(true).width, 0};
        if (level.enabled) {
            addOpenBox(level, boxes, corner);
        } else {
            addClosedBox(level, boxes, corner);
        }
    }
}

// The box sprite is stored first because addLevelButton builds its button on level.box. A level
// that was played without collecting a star shows three empty stars, not the badge.
void World::addOpenBox(Level& level, Node* boxes, Point corner) {
    level.box = addHudSprite(boxes, "levelbox.png", corner);
    addLevelButton(level);
    addHudSprite(boxes, numberFrame("lvlfnt", level), corner + Point{24, 60}, kLowerLeft, kNumberZ);
    if (store().getBool(progressKey(kPlayedKey, name, level.lvl))) {
        addStars(boxes, corner + Point{20, 20}, GetCollectedStars(name, level.lvl));
    } else {
        addHudSprite(boxes, "levelbox-new.png", corner + Point{-20, 12}, kLowerLeft, kBadgeZ);
    }
}

void World::addLevelButton(const Level& level) {
    buttonData_.push_back(makeRef<LevelButtonData>(name, level.lvl));
    // The owner is used unchecked here, although loadSceneFile allows for a null one. All worlds
    // share its levelButtons, which offerToButtons consults in the levels view.
    Ref<ButtonControl> button = ButtonControl::init(level.box, ActionStartLevel, buttonData_.back(),
                                                    {.delegate = &owner->buttonDelegate,
                                                     .pressedLook = Sprite::withFrame("levelbox_active.png"),
                                                     .touchMargin = {8, 8},
                                                     .clickSound = "sound-button_startlevel"});
    button->blinkOnPress = true;
    owner->levelButtons.push_back(std::move(button));
}

// Needs the pageLayers that drawlevels fills. The pages get a bare pointer to pageDots, so that
// object must live as long as they may call it.
void World::buildLevelPages() {
    pageDots = std::make_unique<PageScrollLayerDelegate>();
    levelPages = PageScrollLayer::nodeWithLayers(pageLayers, 0, 1 / GetOptimalScale());
    levelPages->setDelegate(pageDots.get());
    levelPages->setTouchEnabled(false);
    levelPages->setAnchor({0, 0});
    levelPages->setPosition(levelpos);
    levelPages->setVisible(false);
    worldLayer->addChild(levelPages, kLevelPagesZ);

    SpriteBatch* batch = addSheetBatch(levelOverlay, kHudSheet);
    pageDotSprites = addDotRow(batch, levelPages->getTotalScreens());
    pageDots->setPageDots(pageDotSprites);
    pageDots->setDot(0);
    addStarCounter(batch);
    addBackButton(batch);
}

void World::addStarCounter(Node* batch) {
    const Size screen = ScreenSize(true);
    const Point corner{screen.width - kHudMargin, screen.height - kHudMargin};
    const Rect plate = addHudSprite(batch, "hud-starscollected_world_bg.png", corner, {1, 1})->boundingBox();
    addHudSprite(batch, "hud-starscollected_world_star.png", {plate.x + 16, plate.y + 16});
    addCounter(levelOverlay, std::to_string(GetCollectedStars(name)) + "/" + std::to_string(points),
               {plate.maxX() - 12, plate.y + 20}, {1, 0});
}

void World::addBackButton(Node* batch) {
    const Point corner{kHudMargin, ScreenSize(true).height - kHudMargin};
    Sprite* sprite = addHudSprite(batch, "hud-btn_back.png", corner, {0, 1});
    owner->hudButtons.push_back(
        ButtonControl::init(sprite, ActionHideLevels, owner, {.delegate = &owner->buttonDelegate}));
}

// With three pages, 0 to 2 are taken, and -1 or 3 changes nothing. The dot is set here to stay in
// step with the page.
void World::showPage(int page) {
    if (page < 0 || page >= levelPages->getTotalScreens()) return;
    levelPages->selectPage(page);
    pageDots->setDot(page);
}

void World::lockPages() {
    // Worlds without levels have neither pages nor pageDots, and leaveCurrentWorld calls this for
    // them too.
    if (!levelPages) return;
    levelPages->setTouchEnabled(false);
    levelPages->stopAllActions();
    // Stopping the actions can leave the pages between two screens; this puts them squarely on the
    // current one.
    showPage(levelPages->getCurrentScreen());
    // The world select takes no touch while this is set, and the end of the swipe would never come.
    pageDots->scrolling = false;
}

}  // namespace vemo
