// The first three stages of the story. Times are in seconds from the start of each stage.

#include "core/Drawing.h"
#include "core/Random.h"
#include "scenefile/StarField.h"
#include "screens/SceneCutsceneIntroLayer.h"
#include "widgets/ActionMod.h"

namespace vemo {
namespace {

constexpr int kStarZ = 10;
constexpr int kPictureZ = 30;

// The story opens this far above the ground.
constexpr float kSkyHeight = 960;
// The pan runs from 9 to 13 seconds. The first night text is gone by 8.5, and the third begins at
// 13.5.
constexpr float kPanStart = 9;
constexpr float kPanLength = 4;

constexpr float kBackdropFade = 3;
constexpr float kTextFade = 1.5f;

// What addStars needs for one patch of sky. The seed fixes the pattern, and keepClear lists the
// areas where no star may stand.
struct Stars {
    long seed;
    int count;
    float skyBottom;
    std::vector<Rect> keepClear;
};

constexpr Rect kOpeningTextArea{255, 1155, 450, 250};

// A text is on show for its stay plus a fade of 1.5 seconds at both ends. The third night text
// starts at 13.5 and is gone at 19.5, just as the fourth begins.
struct Text {
    int number;
    float y;
    float start;
    float stay;
    Color colour = kWhite;
};

constexpr Text kNightTexts[] = {{1, 340, 2.5f, 3}, {2, 300, 4, 3}, {3, 40, 13.5f, 3}, {4, 40, 19.5f, 3}};
constexpr Text kDayTexts[] = {{5, 40, 0, 10, kBlack}, {6, 40, 12, 3, kBlack}};

// The corner is the lower left one, because the panels are placed with anchor {0, 0}.
struct Panel {
    int number;
    Point corner;
    int z;
    float start;
};

// The panels start half a second apart. The second has a lower z than the rest, so it lies beneath
// any that overlap it.
constexpr Panel kPanels[] = {
    {1, {4, 400}, 30, 2.5f},   {2, {185, 131}, 10, 3}, {3, {20, 104}, 30, 3.5f},  {4, {330, 122}, 30, 4},
    {5, {651, 173}, 30, 4.5f}, {6, {828, 332}, 30, 5}, {7, {602, 366}, 30, 5.5f},
};

constexpr Point kFriendsCorner{120, 95};
constexpr Point kMoonCorner{600, 380};

std::string frameName(const std::string& part) {
    return "cutscene_intro-" + part + ".png";
}

// Returns the stars in the order they were placed, which the caller can use to stagger them. There
// may be fewer than count, because the loop stops when placeStar finds no room.
std::vector<Sprite*> addStars(Node* batch, const Stars& stars) {
    std::vector<Sprite*> sprites;
    std::vector<Point> places;
    srand48(stars.seed);
    while (std::ssize(places) < stars.count) {
        const std::optional<Point> place = placeStar(stars.skyBottom, stars.keepClear, places);
        if (!place) break;
        // Kept in design units, as placeStar compares distances in them. LSFix is applied just for
        // the sprite.
        places.push_back(*place);
        const std::string frame = frameName("star_" + std::to_string(randomBelow(2) + 1));
        batch->addChild(sprites.emplace_back(CreateSprite_FrameName(frame, LSFix(*place))), kStarZ);
    }
    return sprites;
}

void appearAfter(Sprite* sprite, float wait, float fade) {
    // Hidden at once, or the sprite would show during the wait. A fade of 0 makes it appear in one
    // step.
    sprite->setOpacity(0);
    sprite->runAction(sequence(delay(wait), fadeIn(fade)));
}

// The friends and the moon come up a little faster than the stars as the view sinks.
Sprite* addFigure(Node* batch, SceneNodeList& nodes, const std::string& part, Point corner) {
    const Placement placement{
        .position = corner, .anchor = {0, 0}, .z = kPictureZ, .parallaxRate = {0, -0.2f}};
    // The node also goes into the scene node list, where its parallax rate is kept.
    return SceneNode::AddCreateSpriteNode(batch, nodes, frameName(part), placement)->sprite;
}

void addTexts(Node* batch, std::span<const Text> texts) {
    for (const Text& text : texts) {
        Sprite* sprite = CreateSprite_FrameName(frameName("text_" + std::to_string(text.number) + "_eng"),
                                                LSFix(kDesignCenter.x, text.y));
        sprite->setColor(text.colour);
        sprite->setOpacity(0);
        // The texts all start their sequences together, and their own delays space them out.
        sprite->runAction(
            sequence(delay(text.start), fadeIn(kTextFade), delay(text.stay), fadeOut(kTextFade)));
        batch->addChild(sprite);
    }
}

}  // namespace

void SceneCutsceneIntroLayer::Stage_1() {
    // Read before the camera is moved up, because this is where the pan at the end has to return.
    const Point ground = camera();
    SetCameraCenter(this, kDesignCenter + Point{0, kSkyHeight});
    Stage_1_FadeInStars();
    Stage_1_AddExtraStars();
    Stage_1_AddMoonAndVemo();
    Stage_1_AddText();
    runAction(sequence(delay(kPanStart), easeInOut(ActionMod::actionWithDuration(kPanLength, ground), 2)));
}

void SceneCutsceneIntroLayer::Stage_1_FadeInStars() {
    const Stars sky{.seed = 10, .count = 35, .skyBottom = kSkyHeight, .keepClear = {kOpeningTextArea}};
    float wait = 0;
    for (Sprite* star : addStars(starBatch, sky)) {
        appearAfter(star, wait, 0.5f);
        // With all 35 stars placed, the last one starts at 34 x 0.15 = 5.1 seconds and is fully
        // visible at 5.6.
        wait += 0.15f;
    }
}

void SceneCutsceneIntroLayer::Stage_1_AddExtraStars() {
    // Fills the sky below the first patch: y starts at -160 here and at 800 there. These stars
    // need no fade, as they lie lower than the opening view is centred.
    addStars(starBatch, {.seed = 0, .count = 45, .skyBottom = 0, .keepClear = {}});
}

void SceneCutsceneIntroLayer::Stage_1_AddMoonAndVemo() {
    addFigure(starBatch, sceneNodes, "guys_white", kFriendsCorner);
    addFigure(starBatch, sceneNodes, "moon_white", kMoonCorner);
}

void SceneCutsceneIntroLayer::Stage_1_AddText() {
    addTexts(textBatch, kNightTexts);
}

void SceneCutsceneIntroLayer::Stage_2() {
    Stage_2_AddComicAction();
    Stage_2_AddText();
    // Runs alongside the panels and ends at 3 seconds, shortly after the first panel appears at
    // 2.5.
    whiteLayer->runAction(fadeIn(kBackdropFade));
}

void SceneCutsceneIntroLayer::Stage_2_AddComicAction() {
    for (const Panel& panel : kPanels) {
        const SceneNode* node = SceneNode::AddCreateSpriteNode(
            storyBatch, sceneNodes, frameName("storyboard_" + std::to_string(panel.number)),
            {.position = panel.corner, .anchor = {0, 0}, .z = panel.z});
        // No fade, so a panel pops up whole when its time comes.
        appearAfter(node->sprite, panel.start, 0);
    }
}

void SceneCutsceneIntroLayer::Stage_2_AddText() {
    addTexts(textBatch, kDayTexts);
}

void SceneCutsceneIntroLayer::Stage_3() {
    Stage_3_AddMoonAndVemo();
    dawnColourLayer->runAction(fadeIn(kBackdropFade));
}

// Uses the same corners as Stage_1_AddMoonAndVemo, so that the dark figures line up with the white
// ones. They start a second after the backdrop and finish at 4 seconds.
void SceneCutsceneIntroLayer::Stage_3_AddMoonAndVemo() {
    appearAfter(addFigure(dawnBatch, sceneNodes, "guys_black", kFriendsCorner), 1, kBackdropFade);
    appearAfter(addFigure(dawnBatch, sceneNodes, "moon_yellow", kMoonCorner), 1, kBackdropFade);
}

}  // namespace vemo
