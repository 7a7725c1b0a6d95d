/*
 * Plays the game in rounds. Each puts a loose ball into the hole, jumps to some screen or lets the
 * monkey act, then books the frames that ran and compares the best scores seen with the stored
 * results. Jumps wait until the opening screens are over.
 */
#include "monkey/Ramble.h"

#include "core/Assets.h"
#include "core/Navigation.h"
#include "core/StoreKeys.h"
#include "core/TumbleVemo.h"
#include "game/SceneGameLayer.h"
#include "monkey/Sight.h"

namespace vemo {
namespace {

constexpr std::size_t kDeedsPerHelp = 100;
constexpr std::size_t kDeedsPerWin = 15;
constexpr std::size_t kLongestWatch = 600;  // frames: the hole needs a third of that, the tally the rest

// These load what the other screens need, and cannot be jumped out of.
bool isOpeningScreen(const std::string& screen) {
    return screen == "intro" || screen == "cutscene";
}

bool isBallLoose() {
    const SceneGameLayer* level = levelOnShow();
    return level && level->started && !level->paused && !level->editMode && !level->won;
}

}  // namespace

// The members are made in the order of the header, so the working folder is there before the game
// and goes after it. The monkey gets the inverted seed, or its dice would roll the same numbers as
// these.
Ramble::Ramble(const HeadlessOptions& options, unsigned seed)
    : game_(options), dice_(seed), monkey_(game_, ~seed) {}

void Ramble::run(int frames) {
    for (const int end = monkey_.framesPlayed() + frames; monkey_.framesPlayed() < end;) {
        // Noted before the deed, which may change the screen: all its frames count for the screen
        // where it began.
        const std::string screen = screenOnShow(game_);
        const int before = monkey_.framesPlayed();
        if (isBallLoose() && dice_.oneIn(kDeedsPerWin)) {
            putBallInHole();
        } else if (!isOpeningScreen(screen) && dice_.oneIn(kDeedsPerHelp)) {
            help();
        } else {
            monkey_.act();
        }
        framesByScreen_[screen] += monkey_.framesPlayed() - before;
        checkResults();
    }
}

void Ramble::help() {
    static constexpr Help kHelps[] = {
        {6, &Ramble::playSomeLevel}, {4, &Ramble::editSomeLevel},    {2, &Ramble::showStarMap},
        {5, &Ramble::showWorlds},    {1, &Ramble::almostOpenAWorld}, {1, &Ramble::restartGame},
    };
    (this->*dice_.pickByWeight(kHelps).give)();
}

void Ramble::playSomeLevel() {
    openLevel(someLevel(), dice_.oneIn(3) ? OpeningPan::Shown : OpeningPan::Skipped);
}

void Ramble::editSomeLevel() {
    openEditor(someLevel());
}

void Ramble::showStarMap() {
    openStarMap();
}

void Ramble::showWorlds() {
    ReturnToWorld();
}

void Ramble::almostOpenAWorld() {
    // One star short, so that the next one reaches the mark: if 20 are needed, 19 are stored. At 0
    // nothing is changed.
    if (const int stars = TumbleVemo::SharedVemo()->GetNextUnlockReq()) store().setInt(kStarsKey, stars - 1);
}

// Only called while isBallLoose() holds, so there is a level. The ball must also be stopped, or it
// would fly on out of the hole. Watching for 0 to 599 frames means that the next deed sometimes
// falls into the middle of the win.
void Ramble::putBallInHole() {
    SceneGameLayer* level = levelOnShow();
    if (level->collectedStars == 0) level->collectedStars = static_cast<int>(dice_.below(4));
    level->ballBody()->SetTransform(toMetres(level->finishPoint), 0);
    level->ballBody()->SetLinearVelocity({0, 0});
    monkey_.runFrames(dice_.below(kLongestWatch));
}

void Ramble::restartGame() {
    game_.restart();
}

LevelId Ramble::someLevel() {
    std::vector<LevelId> levels;
    for (const WorldInfo& world : TumbleVemo::SharedVemo()->worlds) {
        for (int number = 1; number <= world.levels; ++number) {
            if (DoesLevelExist(world.name, number)) levels.push_back({world.name, number});
        }
    }
    // pick() would divide by zero on an empty list.
    if (levels.empty()) throw HostError("there are no levels");
    return dice_.pick(levels);
}

void Ramble::checkResults() {
    if (const SceneGameLayer* level = levelOnShow(); level && level->won) {
        // A new level starts at 0, and only a higher score replaces the old: after 300 and then
        // 200, the store must still answer at least 300.
        int& best = bestScores_[{level->worldName, level->levelNumber}];
        best = std::max(best, level->finalScore);
    }
    // The settings erase them on purpose, and the story is told again.
    if (!store().getBool(CutsceneWatchedKey)) bestScores_.clear();
    for (const auto& [level, score] : bestScores_) {
        if (TumbleVemo::SharedVemo()->GetResults_Points(level.world, level.number) < score) {
            throw HostError("the result of " + level.text() + " is lost");
        }
    }
}

}  // namespace vemo
