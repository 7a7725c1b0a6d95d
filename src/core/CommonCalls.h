#pragma once

#include <string>

namespace vemo {

// Names that depend on who ships the game. Each is read from the environment variable beside it.
struct HostSettings {
    HostSettings();

    std::string engineActivity = "com/kettleharp/engine/EngineActivity";  // TUMBLEVEMO_ENGINE_ACTIVITY
    std::string gameActivity = "com/kettleharp/tumblevemo/GameActivity";  // TUMBLEVEMO_GAME_ACTIVITY
    std::string twitterAccount;                                           // TUMBLEVEMO_TWITTER
    std::string facebookPage;                                             // TUMBLEVEMO_FACEBOOK
};

// The bridge to the static methods of the host's two activity classes.
class CommonCalls {
public:
    static CommonCalls* Shared();

    void requestSafeExit();
    void setKeepScreenOn(bool on);
    void openTwitter(const std::string& account);
    void openFacebook(const std::string& page);

    void HideAdsPopup();
    void ShowAdsPopup();
    void ios_GameCenter_OpenAchievements();
    void ios_GameCenter_Login();
    bool ios_GameCenter_isSignedIn();
    void ios_GameCenter_PostHighScore(const std::string& leaderboard, int score);
    void ios_GameCenter_unlockAchievement(const std::string& achievement);
    void ios_GameCenter_OpenRanking(const std::string& leaderboard);
};

// Show the maker's pages.
void OpenTwitter();
void OpenFaceBook();

}  // namespace vemo
