/*
 * Steers the opened level frame by frame and records what happens as a Run. Every step of the game
 * is followed by observe(), which adds one moment to the route, so the current frame number is the
 * route's length less one. The first input taps, and later ones press and release in turn. Once
 * end() has set over_, inputs and frames are no longer passed on to the game.
 */
#include "solve/Player.h"

#include <algorithm>

#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"

namespace vemo::solve {

namespace {

// A ball that enters no new cell for so many frames is at rest, or going round and round.
constexpr float kCellSize = 32;
// At 60 frames a second, 3 s and 15 s.
constexpr int kQuickPatience = 180;
constexpr int kThoroughPatience = 900;

// Design points. A corner may overhang by the width of an art pixel.
constexpr float kCanvasSlack = 4;

bool fitsCanvas(const MorphShape& shape) {
    const Rect canvas = shape.canvasBounds();
    const Rect allowed{canvas.x - kCanvasSlack, canvas.y - kCanvasSlack, canvas.width + 2 * kCanvasSlack,
                       canvas.height + 2 * kCanvasSlack};
    return std::ranges::all_of(shape.currentOutline, [&](b2Vec2 corner) {
        return allowed.contains(shape.position + toPoints(corner));
    });
}

}  // namespace

Player::Player(Driver& game, Care care) : game_(game), level_(runningLevel()), care_(care) {
    // Starts at the largest float because noteMisses() only lowers it. The observe() below records
    // frame 0, without which frame() would be -1.
    run_.holeMiss = std::numeric_limits<float>::max();
    observe();
}

Run Player::play(const Timing& timing) && {
    playInputs(timing);
    return std::move(*this).finish();
}

void Player::playInputs(const Timing& timing) {
    for (const int frame : timing.inputs) {
        playUntil(frame);
        input();
    }
}

void Player::input() {
    if (!over_) makeInput();
}

Run Player::finish() && {
    playToEnd();
    return std::move(run_);
}

void Player::playUntil(int lastFrame) {
    while (!over_ && frame() < lastFrame) {
        game_.frames();
        observe();
    }
}

// Goes by the state of the game and not by a count of inputs, so a press lasts until the next
// input, whichever call makes it.
void Player::makeInput() {
    if (!level_.started) {
        game_.tap();
    } else if (game_.isFingerDown()) {
        game_.up();
    } else {
        game_.down();
    }
    lastProgress_ = frame();
}

void Player::playToEnd() {
    const int patience = care_ == Care::Quick ? kQuickPatience : kThoroughPatience;
    while (!over_) {
        playUntil(frame() + 1);
        // Patience is counted only here, after the last input: with no progress since frame 200, a
        // quick run ends at frame 381.
        if (!over_ && !level_.ballInHole && frame() - lastProgress_ > patience) end(Ending::Stuck);
    }
}

void Player::observe() {
    const Point ball = positionOf(level_.ballBody());
    // Comes first, since the calls below read frame() from the route's length.
    run_.route.push_back({ball, level_.collectedStars});
    noteProgress(ball);
    noteMisses(ball);
    if (care_ == Care::Thorough) noteCutShapes();

    if (care_ == Care::Quick ? level_.ballSwallowed : level_.won) {
        end(Ending::Hole);
    } else if (level_.exploded) {
        end(Ending::Burnt);
    } else if (level_.levelSwitching || isOutOfBounds()) {
        end(Ending::Fell);
    } else if (frame() >= Timing::kLastFrame) {
        end(Ending::TooLong);
    }
}

void Player::noteProgress(Point ball) {
    // Rounding down puts -5 in cell -1, where a plain cast would merge it with cell 0.
    const auto cell = [](float points) { return static_cast<int>(std::floor(points / kCellSize)); };
    if (visitedCells_.emplace(cell(ball.x), cell(ball.y)).second) lastProgress_ = frame();
}

void Player::noteMisses(Point ball) {
    run_.holeMiss = std::min(run_.holeMiss, (level_.finishPoint - ball).length());
    for (const PointSprite* star : level_.pointSprites) {
        const float distance = (positionOf(star->fixture->GetBody()) - ball).length();
        float& nearest = starMisses_.try_emplace(star, distance).first->second;
        nearest = std::min(nearest, distance);
    }
}

void Player::noteCutShapes() {
    const auto& shapes = level_.morphShapes;
    const auto cut = std::ranges::find_if(shapes, [](const auto& shape) { return !fitsCanvas(*shape); });
    if (cut != shapes.end()) run_.cutShape = static_cast<int>(cut - shapes.begin()) + 1;
}

// The level would notice in the next frame, and spend long on building itself anew.
bool Player::isOutOfBounds() const {
    if (level_.crossedBounds(level_.ballBody())) return true;
    for (const b2ContactEdge* edge = level_.ballBody()->GetContactList(); edge; edge = edge->next) {
        // Box2D also lists contacts whose bounding boxes merely overlap.
        if (edge->other == level_.groundBody && edge->contact->IsTouching()) return true;
    }
    return false;
}

void Player::end(Ending ending) {
    over_ = true;
    run_.ending = ending;
    run_.stars = level_.collectedStars;
    run_.seconds = level_.playTime;

    // The collected stars are those that the ball came nearest to.
    std::multiset<float> misses;
    // With one star collected and misses of 5, 30 and 80, the 5 is skipped and starMiss becomes
    // 110. A multiset keeps equal distances apart.
    for (const auto& [star, miss] : starMisses_) misses.insert(miss);
    for (int rank = 0; const float miss : misses) {
        if (rank++ >= run_.stars) run_.starMiss += miss;
    }
}

}  // namespace vemo::solve
