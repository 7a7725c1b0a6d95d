#pragma once

#include "core/WorldInfo.h"

namespace vemo {

// The best stars of a level; with level 0 of a world; without a world of the whole game.
int GetCollectedStars(std::string_view world = {}, int level = 0);

// The state of the game as a whole: its worlds, the player's results and the services of the host.
class TumbleVemo {
public:
    TumbleVemo() { LoadWorlds(); }
    static TumbleVemo* SharedVemo();

    // Variants of the drawing code. The game never changes them.
    bool flatShadows = true;
    bool cachedMorphShapes = false;
    bool plainWorldLayers = false;

    std::vector<WorldInfo> worlds;

    // Keeps the best results and reports them. Returns whether the points are a new record.
    bool SaveResults(const std::string& world, int level, int stars, int points);
    // Each returns whether the result was better, and so stored.
    bool SaveResults_SaveStars(const std::string& world, int level, int stars);
    bool SaveResults_SavePoints(const std::string& world, int level, int points);
    // In the three forms of GetCollectedStars().
    int GetResults_Points(std::string_view world = {}, int level = 0) const;
    // The stars that open the next closed world, or 0 when all are open.
    int GetNextUnlockReq() const;

    // Reports it unless that has been done before.
    void GameCenter_UnlockAchievement(const std::string& achievement);
    void GameCenter_PostHighScore(const std::string& board, int score);
    void GameCenter_OpenRanking();
    void GameCenter_OpenAchievements();
    void GameCenter_Login();
    bool GameCenter_IsSignedIn();

    void Ads_ShowPopup();
    void Ads_HidePopup();
    void setKeepScreenOn(bool on);
    void Exit();

private:
    void LoadWorlds();
    void reportWorldAchievements(const std::string& world, int level, int worldStars);
};

}  // namespace vemo
