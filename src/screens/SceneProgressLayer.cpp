/*
 * Builds the tall star map from one scene file for the overview and one for each world, stacked
 * upwards. On the way it fills the lists that scrolling and touch work with: nodes, camera stops,
 * captions and buttons. LoadScene runs the steps in order, since the touch objects are picked from
 * the nodes that the loader has added.
 */
#include "screens/SceneProgressLayer.h"

#include "core/Drawing.h"
#include "core/Navigation.h"
#include "core/TumbleVemo.h"

namespace vemo {
namespace {

constexpr std::string_view kSheet = "sheet-starmap";
constexpr int kLabelZ = 20;

struct MapWorld {
    std::string_view name;
    std::string_view title;
    Point captionTop;  // on a screen of the design width
    bool reachesBackground = false;
};

// The order counts: it is that of the worlds from the bottom up, and so of the star counts, the
// camera stops and the captions.
constexpr MapWorld kWorlds[] = {
    {"upthehills", "UP THE HILLS", {204, 540}, true},
    {"inorbit", "IN ORBIT", {692, 1040}},
    {"intothedeep", "INTO THE DEEP", {352, 1480}},
};

constexpr int kStarsPerWorld = 90;
constexpr float kWorldSpacing = 488;
// From the origin of a world's scene file up to what its stop puts in the middle of the screen.
constexpr float kWorldMiddle = 168;

// Gives two lines, such as "IN ORBIT" above "12/90 STARS" when 12 are collected.
std::string captionOf(const MapWorld& world) {
    return std::string(world.title) + "\n" + std::to_string(GetCollectedStars(world.name)) + "/" +
           std::to_string(kStarsPerWorld) + " STARS";
}

}  // namespace

bool SceneProgressLayer::init() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void SceneProgressLayer::LoadScene() {
    std::vector<int> starCounts;
    for (const MapWorld& world : kWorlds) starCounts.push_back(GetCollectedStars(world.name));

    SpriteBatch* batch = addSheetBatch(this, kSheet, 1);
    const SceneOptions options{.lowerParent = addSheetBatch(backgroundLayer, kSheet, 1),
                               .backgroundParent = backgroundLayer,
                               .showIfCounts = starCounts};
    SceneLoader("scene-starmap.dat", batch, sceneNodes, options);
    addTotal();
    addWorlds(batch, options);
    addTouchObjects();
    // The lowest stop, the overview, is the 0 that cameraStops starts with.
    scrollTo(0);
    MoveNodes(kFrameTime);
}

Label* SceneProgressLayer::addLabel(std::string text, std::string_view font, Point position, Point anchor) {
    Label* label = CreateLabel(std::move(text), font, LSFix(position), kArtScale, anchor);
    label->setAlignment(Label::Alignment::Center);
    addChild(label, kLabelZ);
    return label;
}

void SceneProgressLayer::addTotal() {
    const std::string total = std::to_string(GetCollectedStars()) + " OF " +
                              std::to_string(kStarsPerWorld * std::size(kWorlds)) + " STARS COLLECTED";
    addLabel("STARMAP", kFontBold, {kDesignCenter.x, 164}, {0.5f, 0});
    addLabel(total, kFontPlain, {kDesignCenter.x, 124}, {0.5f, 0});
}

// On a wide screen the worlds spread out to fill it.
void SceneProgressLayer::addWorlds(Node* batch, SceneOptions options) {
    const Size screen = ScreenSize(true);
    // Stretches positions across but not upwards. On a screen 1.25 times the design width, a
    // caption at 204 lands 255 points from the screen's left edge.
    options.positionScaleX = screen.width / kDesignSize.width;
    options.cameraOffset.x = -GetOffsetXY().x;

    for (const MapWorld& world : kWorlds) {
        // Raised before the file is loaded, as the overview takes up the space below the first
        // world.
        options.cameraOffset.y += kWorldSpacing;
        // The options carry over from one world to the next, so once cleared the parents stay
        // cleared. Worlds that reach the background must therefore come first in kWorlds.
        if (!world.reachesBackground) options.lowerParent = options.backgroundParent = nullptr;
        SceneLoader("scene-starmap_" + std::string(world.name) + ".dat", batch, sceneNodes, options);
        // The stop is the height of the screen's lower edge that brings the world's middle to the
        // screen's middle. With offsets of 488, 976 and 1464 and a screen 640 points high, the
        // stops are 336, 824 and 1312.
        cameraStops.push_back(std::floor(options.cameraOffset.y + kWorldMiddle - screen.height / 2));

        const Point top{options.cameraOffset.x + options.positionScaleX * world.captionTop.x,
                        world.captionTop.y};
        worldCaptions.push_back(addLabel(captionOf(world), kFontPlain, top, {0.5f, 1}));
        // The map opens on the overview, which has no caption.
        worldCaptions.back()->setOpacity(0);
    }
}

void SceneProgressLayer::addTouchObjects() {
    for (const auto& node : sceneNodes) {
        if (!StarMapTouchObjects::reactsToTouch(*node)) continue;
        // Held by pointer, so an object keeps its address when the vector grows.
        const auto& object = touchObjects.emplace_back(std::make_unique<StarMapTouchObjects>(*node));
        mapButtons.push_back(object->makeButton(&buttonDelegate));
    }
}

void SceneProgressLayer::addHudButton(Sprite* sprite, std::function<void()> action) {
    hudButtons.push_back(ButtonControl::init(sprite, std::move(action), {.delegate = &buttonDelegate}));
}

void SceneProgressLayer::keyBackClicked() {
    ReturnToWorld();
}

}  // namespace vemo
