// SceneGameLayer: what follows once the hole has swallowed the ball. The result is stored at once, and only
// then shown step by step, so that leaving early loses nothing.

#include <algorithm>

#include "core/Assets.h"
#include "core/Sound.h"
#include "core/TumbleVemo.h"
#include "game/Furniture.h"
#include "game/SceneGameLayer.h"

namespace vemo {
namespace {

constexpr int kPointsPerStar = 1000;
constexpr int kTimeBonusMax = 1000;
constexpr float kTimeBonusDecay = 1.0f / 6;  // points a hundredth of a second

constexpr float kStarInterval = 0.5f;  // seconds
constexpr Color kTextColor{86, 64, 43};
constexpr Color kUnlockDimming = kBlack.withAlpha(51);

// Design points above the panel's lower edge.
constexpr float kOnlyRow = 316;
constexpr float kUpperRow = 332;
constexpr float kLowerRow = 292;

struct ResultStar {
    std::string_view frames;
    Point corner;  // in the design area
};

constexpr ResultStar kResultStars[SceneGameLayer::kMostStars] = {
    {"ui_staranim_", {372, 492}},
    {"ui_staranim_", {476, 492}},
    {"hud-staranim_big_", {424, 504}},
};

// "0:12 = 791"
std::string timeText(float time) {
    const int seconds = static_cast<int>(time);
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60) +
           " = " + std::to_string(SceneGameLayer::GetTimeBonus(time));
}

}  // namespace

int SceneGameLayer::GetTimeBonus(float seconds) {
    const float lost = std::floor(seconds * 100) * kTimeBonusDecay;
    return static_cast<int>(std::max(kTimeBonusMax - lost, 0.0f));
}

void SceneGameLayer::win() {
    const int oldBest = TumbleVemo::SharedVemo()->GetResults_Points(worldName, levelNumber);
    setBallVisible(false);
    winOverlay->setVisible(true);
    pauseButton->setVisible(false);
    hudLayer->setVisible(false);
    won = true;

    saveresults();
    if (unlockReached) win_unlock();

    scoreRow = addResultRow(oldBest != 0 ? kUpperRow : kOnlyRow, "Star Bonus:", 0);
    if (oldBest != 0) addResultRow(kLowerRow, "High Score:", oldBest);
    after(kStarInterval, &SceneGameLayer::win_addstars);
    after(kStarInterval * static_cast<float>(1 + collectedStars), &SceneGameLayer::win_showtimebonus);
}

void SceneGameLayer::saveresults() {
    TumbleVemo* game = TumbleVemo::SharedVemo();
    const int starsToUnlock = game->GetNextUnlockReq();
    finalScore = GetTimeBonus(playTime) + collectedStars * kPointsPerStar;
    newRecord = game->SaveResults(worldName, levelNumber, collectedStars, finalScore);
    unlockReached = starsToUnlock != 0 && GetCollectedStars() >= starsToUnlock;
}

SceneGameLayer::ResultRow SceneGameLayer::addResultRow(float height, const std::string& caption, int value) {
    const auto addLabel = [&](const std::string& text, float x, Point anchor) {
        Label* label =
            CreateLabel(text, kFontPlain, successPanel->position() + Point{x, height}, kArtScale, anchor);
        label->setColor(kTextColor);
        winOverlay->addChild(label, 5);
        return label;
    };
    return {addLabel(caption, 80, {0, 0}), addLabel(std::to_string(value), 408, {1, 0})};
}

void SceneGameLayer::win_addstars() {
    for (int i = 0; i < collectedStars; ++i) {
        after(kStarInterval * static_cast<float>(i), &SceneGameLayer::win_addstar);
    }
}

void SceneGameLayer::win_addstar() {
    shakeScreen();
    const ResultStar& next = kResultStars[starsShown++];
    Animation* star = addAnimation(successSheet, numberedFrames(next.frames, 7), 0.05f);
    star->setAnchor({0, 0});
    star->setPosition(AddOffset(LSFix(next.corner)));

    QB_PlayEffect("sound-success_star_" + std::to_string(starsShown));
    scoreRow.value->setText(std::to_string(kPointsPerStar * starsShown));
    if (starsShown == kMostStars) win_showconfetti();
}

void SceneGameLayer::win_showtimebonus() {
    scoreRow.caption->setText("Time:");
    scoreRow.value->setText(timeText(0));
    tallyRunning = true;
}

void SceneGameLayer::updateTally(float dt) {
    if (tallyTime < playTime) {
        win_counttimebonus(dt);
        return;
    }
    tallyRunning = false;
    win_showfinaltimebonus();
    after(1, &SceneGameLayer::win_showtotalscore);
}

// However long the run was, it is counted up in one second.
void SceneGameLayer::win_counttimebonus(float dt) {
    tallyTime = std::min(tallyTime + dt * playTime, playTime);
    scoreRow.value->setText(timeText(tallyTime));
}

void SceneGameLayer::win_showfinaltimebonus() {
    scoreRow.value->setText(timeText(playTime));
}

void SceneGameLayer::win_showtotalscore() {
    scoreRow.caption->setText("Final Score:");
    scoreRow.value->setText(std::to_string(finalScore));
    if (newRecord) win_shownewrecord();
}

void SceneGameLayer::win_shownewrecord() {
    const Size screen = ScreenSize(true);
    Sprite* badge =
        addPicture(successSheet, "ui_newrecord.png", {screen.width - 32, screen.height - 32}, {1, 1});
    badge->setOpacity(0);
    badge->runAction(fadeIn(0.1f));
    QB_PlayEffect("sound-highscore");
    if (collectedStars == kMostStars) after(0.1f, &SceneGameLayer::win_fireworks);
}

// The rest of the sequence goes on underneath the panel.
void SceneGameLayer::win_unlock() {
    unlockPanel = FadeLayer::layerWithColor(kUnlockDimming);
    unlockPanel->setContentSize(ScreenSize(true));
    unlockPanel->setTag(TagFadeLayer);
    winOverlay->addChild(unlockPanel, 100);

    addPicture(unlockPanel, "unlocked-bg.png", screenMiddle() + Point{-428, -172});
    addPicture(unlockPanel, "unlocked-text.png", screenMiddle() + Point{-316, 4});
    Sprite* ok = addPicture(unlockPanel, "unlocked-okbutton.png", screenMiddle() + Point{-160, -100});
    gameButtons.push_back(ButtonControl::init(ok, [this] { HideUnlock(); }, {.delegate = &buttonDelegate}));

    successSheet->setTag(TagButtonsInert);
    QB_PlayEffect("sound-unlockworld");
}

void SceneGameLayer::HideUnlock() {
    unlockPanel->setVisible(false);
    successSheet->setTag(kNoTag);
}

}  // namespace vemo
