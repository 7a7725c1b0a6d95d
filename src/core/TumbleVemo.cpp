/*
 * Keeps the player's best stars and points in the store, reports them to the game service and
 * hands requests about ads, the screen and leaving the game to the host. A finished level comes in
 * through SaveResults(), which treats stars and points alike: it works out the sums with the new
 * result, reports them, then stores them if the result is better. Sums for each world and for the
 * whole game are stored beside the levels' bests, so reading one takes no loop over levels.
 */
#include "core/TumbleVemo.h"

#include <algorithm>
#include <climits>

#include "core/CommonCalls.h"
#include "core/StoreKeys.h"
#include "engine/Shared.h"

namespace vemo {
namespace {

// Before every identifier that goes to the game service.
constexpr char kServicePrefix[] = "free_";
constexpr char kAllWorldsBoard[] = "allworlds";

constexpr int kStarMilestones[] = {50, 100, 150, 200, 250};
constexpr std::string_view kWorldsWithAchievements[] = {"upthehills", "inorbit", "intothedeep"};

// A level's result, and what the sums would be if it took the place of the level's best.
class Tally {
public:
    // For stars on level 3 of "inorbit" the keys are "collectedstars-inorbit-3",
    // "collectedstars-inorbit" and "collectedstars". The gain is taken in 64 bits, since a stored
    // value near INT_MIN would overflow an int.
    Tally(const char* stem, const std::string& world, int level, int result)
        : levelKey_(progressKey(stem, world, level)),
          worldKey_(progressKey(stem, world)),
          totalKey_(stem),
          result_(result),
          gain_(std::int64_t{result} - store().getInt(levelKey_)) {}

    int worldSum() const { return withGain(worldKey_); }
    int total() const { return withGain(totalKey_); }

    // Call this after the sums have been reported. The gain stays fixed, so once the sums are
    // stored, worldSum() and total() would add it a second time. With a best of 1, a result of 3
    // and a world sum of 40, the gain is 2 and the sum becomes 42; an equal or lower result
    // changes nothing.
    bool storeIfBetter() const {
        if (gain_ <= 0) return false;
        store().setInt(worldKey_, worldSum());
        store().setInt(totalKey_, total());
        store().setInt(levelKey_, result_);
        return true;
    }

private:
    // The store is a file that anyone can edit, so the sum may not fit.
    int withGain(const std::string& key) const {
        return static_cast<int>(std::clamp<std::int64_t>(store().getInt(key) + gain_, INT_MIN, INT_MAX));
    }

    // Must stay declared before gain_, whose initializer reads it: members are initialized in the
    // order of declaration.
    std::string levelKey_;
    std::string worldKey_;
    std::string totalKey_;
    int result_;
    std::int64_t gain_;
};

}  // namespace

int GetCollectedStars(std::string_view world, int level) {
    // A damaged count below 0 would lock even the first world.
    return std::max(store().getInt(progressKey(kStarsKey, world, level)), 0);
}

TumbleVemo* TumbleVemo::SharedVemo() {
    return &shared<TumbleVemo>();
}

void TumbleVemo::LoadWorlds() {
    worlds = readWorldList();
}

bool TumbleVemo::SaveResults(const std::string& world, int level, int stars, int points) {
    store().setBool(progressKey(kFinishedKey, world, level), true);
    SaveResults_SaveStars(world, level, stars);
    const bool isRecord = SaveResults_SavePoints(world, level, points);
    // One flush covers the finished mark, the achievement markers and both sets of sums.
    store().flush();
    return isRecord;
}

bool TumbleVemo::SaveResults_SaveStars(const std::string& world, int level, int stars) {
    const Tally tally(kStarsKey, world, level, stars);
    // A total of 160 passes 50, 100 and 150 on every save; the markers in
    // GameCenter_UnlockAchievement() filter out the repeats.
    for (const int milestone : kStarMilestones) {
        if (tally.total() >= milestone)
            GameCenter_UnlockAchievement("star_collector_" + std::to_string(milestone));
    }
    reportWorldAchievements(world, level, tally.worldSum());
    return tally.storeIfBetter();
}

void TumbleVemo::reportWorldAchievements(const std::string& world, int level, int worldStars) {
    const auto info = std::ranges::find(worlds, world, &WorldInfo::name);
    // The search result may only be dereferenced once it is known not to be the end, so this test
    // comes first.
    if (info == worlds.end() || std::ranges::count(kWorldsWithAchievements, world) == 0) return;
    if (worldStars >= info->points) GameCenter_UnlockAchievement(world + "_perfect");
    // Compares the number of the level just finished: in a world of 20 levels, level 20 unlocks
    // this.
    if (level >= info->levels) GameCenter_UnlockAchievement(world + "_complete");
}

bool TumbleVemo::SaveResults_SavePoints(const std::string& world, int level, int points) {
    const Tally tally(kPointsKey, world, level, points);
    GameCenter_PostHighScore(world, tally.worldSum());
    GameCenter_PostHighScore(kAllWorldsBoard, tally.total());
    return tally.storeIfBetter();
}

int TumbleVemo::GetResults_Points(std::string_view world, int level) const {
    return store().getInt(progressKey(kPointsKey, world, level));
}

int TumbleVemo::GetNextUnlockReq() const {
    const int stars = GetCollectedStars();
    // Takes the first closed world in list order, not the one with the lowest requirement. With
    // requirements of 0, 30 and 60, a player with exactly 30 stars has the second world open and
    // gets 60.
    const auto closed =
        std::ranges::find_if(worlds, [stars](const WorldInfo& world) { return world.unlock > stars; });
    return closed == worlds.end() ? 0 : closed->unlock;
}

void TumbleVemo::GameCenter_UnlockAchievement(const std::string& achievement) {
    const std::string identifier = kServicePrefix + achievement;
    // For "star_collector_50" the marker is "uachievement-free_star_collector_50".
    const std::string marker = "uachievement-" + identifier;
    if (store().getBool(marker)) return;
    store().setBool(marker, true);
    CommonCalls::Shared()->ios_GameCenter_unlockAchievement(identifier);
}

void TumbleVemo::GameCenter_PostHighScore(const std::string& board, int score) {
    CommonCalls::Shared()->ios_GameCenter_PostHighScore(kServicePrefix + board, score);
}

void TumbleVemo::GameCenter_OpenRanking() {
    // One side must be a std::string, as two character arrays cannot be joined with +.
    CommonCalls::Shared()->ios_GameCenter_OpenRanking(std::string(kServicePrefix) + kAllWorldsBoard);
}

void TumbleVemo::GameCenter_OpenAchievements() {
    CommonCalls::Shared()->ios_GameCenter_OpenAchievements();
}
void TumbleVemo::GameCenter_Login() {
    CommonCalls::Shared()->ios_GameCenter_Login();
}
bool TumbleVemo::GameCenter_IsSignedIn() {
    return CommonCalls::Shared()->ios_GameCenter_isSignedIn();
}
void TumbleVemo::Ads_ShowPopup() {
    CommonCalls::Shared()->ShowAdsPopup();
}
void TumbleVemo::Ads_HidePopup() {
    CommonCalls::Shared()->HideAdsPopup();
}
void TumbleVemo::setKeepScreenOn(bool on) {
    CommonCalls::Shared()->setKeepScreenOn(on);
}
void TumbleVemo::Exit() {
    CommonCalls::Shared()->requestSafeExit();
}

}  // namespace vemo
