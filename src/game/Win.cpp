// SceneGameLayer: what follows once the hole has swallowed the ball. The result is stored at once, and only
// then shown step by step, so that leaving early loses nothing.

#include <algorithm>
#include <utility>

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
constexpr int kTagUnlockPicture = 5;  // fades with its panel

// Design points from the panel's lower left corner.
constexpr float kCaptionLeft = 80;
constexpr float kValueRight = 408;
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
std::string timeText(float time, int bonus) {
    const int seconds = static_cast<int>(time);
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60) +
           " = " + std::to_string(bonus);
}

}  // namespace

// The cast drops the fraction, so a point goes as soon as its six hundredths begin: 12.5 s is 1250
// hundredths, which cost 208.3 and leave 791. From about a minute on the bonus stays at 0.
int SceneGameLayer::GetTimeBonus(float seconds) {
    const float lost = std::floor(seconds * 100) * kTimeBonusDecay;
    return static_cast<int>(std::max(kTimeBonusMax - lost, 0.0f));
}

void SceneGameLayer::win() {
    // Must be read before saveresults() stores this run, or the high score row could show the new
    // score as the old best.
    const int oldBest = TumbleVemo::SharedVemo()->GetResults_Points(worldName, levelNumber);
    setBallVisible(false);
    winOverlay->setVisible(true);
    pauseButton->setVisible(false);
    hudLayer->setVisible(false);
    won = true;

    saveresults();
    if (unlockReached) win_unlock();

    createResultRows(oldBest);
    after(kStarInterval, &SceneGameLayer::win_addstars);
    // Timed to follow the last star by one interval. With two stars, they appear at 0.5 s and 1 s
    // and the time bonus at 1.5 s; with none, the bonus comes at 0.5 s.
    after(kStarInterval * static_cast<float>(1 + collectedStars), &SceneGameLayer::win_showtimebonus);
}

void SceneGameLayer::saveresults() {
    TumbleVemo* game = TumbleVemo::SharedVemo();
    // Asked before the save, so that it is the requirement as it stood before this run. The star
    // total below is asked after the save.
    const int starsToUnlock = game->GetNextUnlockReq();
    timeBonus = GetTimeBonus(playTime);
    const int starBonus = collectedStars * kPointsPerStar;
    finalScore = timeBonus + starBonus;
    newRecord = game->SaveResults(worldName, levelNumber, collectedStars, finalScore);
    // A requirement of 0 means that nothing is left to reach; without that test every total would
    // pass.
    unlockReached = starsToUnlock != 0 && GetCollectedStars() >= starsToUnlock;
}

void SceneGameLayer::createResultRows(int oldBest) {
    const auto addLabel = [this](const std::string& text, Point place, Point anchor) {
        Label* label = CreateLabel(text, kFontPlain, successPanel->position() + place, kArtScale, anchor);
        label->setColor(kTextColor);
        winOverlay->addChild(label, 5);
        return label;
    };
    // An old best of 0 counts as none: the score then has a single row, placed between the heights
    // of the two.
    const float scoreRow = oldBest != 0 ? kUpperRow : kOnlyRow;
    scoreCaption = addLabel("Star Bonus:", {kCaptionLeft, scoreRow}, {0, 0});
    // Anchored at its right edge, so the longer texts that replace it later grow to the left.
    scoreValue = addLabel("0", {kValueRight, scoreRow}, {1, 0});
    if (oldBest == 0) return;
    addLabel("High Score:", {kCaptionLeft, kLowerRow}, {0, 0});
    addLabel(std::to_string(oldBest), {kValueRight, kLowerRow}, {1, 0});
}

void SceneGameLayer::win_addstars() {
    if (collectedStars == 0) return;
    // At once: a timed step would only come in the next frame.
    win_addstar();
    for (int i = 1; i < collectedStars; ++i) {
        after(kStarInterval * static_cast<float>(i), &SceneGameLayer::win_addstar);
    }
}

void SceneGameLayer::win_addstar() {
    shakeScreen();
    // The index is the count before this star, and the lines below use the count after it: the
    // first star takes entry 0, plays the sound ending in 1 and shows 1000. collectedStars must
    // not exceed kMostStars, the length of the table.
    const ResultStar& next = kResultStars[starsShown++];
    Animation* star = addAnimation(successSheet, numberedFrames(next.frames, 7), 0.05f);
    star->setAnchor({0, 0});
    star->setPosition(AddOffset(LSFix(next.corner)));

    QB_PlayEffect("sound-success_star_" + std::to_string(starsShown));
    scoreValue->setText(std::to_string(kPointsPerStar * starsShown));
    if (starsShown == kMostStars) win_showconfetti();
}

void SceneGameLayer::win_showtimebonus() {
    scoreCaption->setText("Time:");
    scoreValue->setText(timeText(0, kTimeBonusMax));
    tallyRunning = true;
    tallyShownThisFrame = true;
}

void SceneGameLayer::updateTally(float dt) {
    // Clears the flag as it reads it, so just the first call after win_showtimebonus() leaves the
    // starting value alone.
    if (std::exchange(tallyShownThisFrame, false)) return;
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
    // Each frame adds its share of the whole run: for 30 s of play, a frame of 0.02 s adds 0.6 s,
    // so 50 frames do it. The min makes tallyTime land exactly on playTime, which ends the count
    // in updateTally().
    tallyTime = std::min(tallyTime + dt * playTime, playTime);
    scoreValue->setText(timeText(tallyTime, GetTimeBonus(tallyTime)));
}

void SceneGameLayer::win_showfinaltimebonus() {
    // Shows the stored bonus, the one that went into finalScore, and not the last counted value.
    scoreValue->setText(timeText(playTime, timeBonus));
}

void SceneGameLayer::win_showtotalscore() {
    scoreCaption->setText("Final Score:");
    scoreValue->setText(std::to_string(finalScore));
    if (newRecord) win_shownewrecord();
}

void SceneGameLayer::win_shownewrecord() {
    const Size screen = ScreenSize(true);
    Sprite* badge =
        addPicture(successSheet, "ui_newrecord.png", {screen.width - 32, screen.height - 32}, {1, 1});
    badge->setOpacity(0);
    badge->runAction(fadeIn(0.1f));
    QB_PlayEffect("sound-highscore");
    // Fireworks take both a new record and all the stars.
    if (collectedStars == kMostStars) after(0.1f, &SceneGameLayer::win_fireworks);
}

// The rest of the sequence goes on underneath the panel.
void SceneGameLayer::win_unlock() {
    unlockPanel = FadeLayer::layerWithColor(kUnlockDimming);
    unlockPanel->setContentSize(ScreenSize(true));
    unlockPanel->setTag(TagFadeLayer);
    winOverlay->addChild(unlockPanel, 100);

    const auto addToPanel = [this](std::string_view frame, Point fromMiddle, int z) {
        Sprite* picture = addPicture(unlockPanel, frame, screenMiddle() + fromMiddle, {0, 0}, z);
        picture->setTag(kTagUnlockPicture);
        return picture;
    };
    addToPanel("unlocked-bg.png", {-428, -172}, 240);
    addToPanel("unlocked-text.png", {-316, 4}, 241);
    Sprite* ok = addToPanel("unlocked-okbutton.png", {-160, -100}, 241);
    gameButtons.push_back(ButtonControl::init(ok, [this] { HideUnlock(); }, {.delegate = &buttonDelegate}));

    // Stays on the success sheet until HideUnlock() resets it.
    successSheet->setTag(TagButtonsInert);
    QB_PlayEffect("sound-unlockworld");
}

void SceneGameLayer::HideUnlock() {
    // The panel is hidden, not removed, and its button stays in gameButtons.
    unlockPanel->setVisible(false);
    successSheet->setTag(kNoTag);
}

}  // namespace vemo
