/*
 * Forwards the game's requests to static Java methods of the host. Each member function supplies a
 * method name, a JNI signature and the arguments; one of two helpers adds the class name from the
 * shared HostSettings and passes it all to callHost. The settings read the environment once, in
 * their constructor, so a variable that changes after that has no effect.
 */
#include "core/CommonCalls.h"

#include <cstdlib>

#include "core/Prelude.h"
#include "engine/Host.h"
#include "engine/Shared.h"

namespace vemo {
namespace {

// JNI finds a static method by its name and its exact signature: parameter types in the
// parentheses, then the return type, V for none. A change on the Java side has to be repeated
// here.
constexpr char kPlain[] = "()V";
constexpr char kTakesText[] = "(Ljava/lang/String;)V";

using Arguments = std::vector<HostCall::Argument>;

// An unset variable leaves the default alone, while one that is set but empty replaces it.
void readSetting(const char* variable, std::string& setting) {
    if (const char* value = std::getenv(variable)) setting = value;
}

// Drops the result of callHost, unlike callGameActivity, which hands it on.
void callEngineActivity(const char* method, const char* signature, Arguments arguments = {}) {
    callHost({shared<HostSettings>().engineActivity, method, signature, std::move(arguments)});
}

bool callGameActivity(const char* method, const char* signature, Arguments arguments = {}) {
    return callHost({shared<HostSettings>().gameActivity, method, signature, std::move(arguments)});
}

}  // namespace

// The default member values from the header are already in place when this body runs, so these
// calls only override them.
HostSettings::HostSettings() {
    readSetting("TUMBLEVEMO_ENGINE_ACTIVITY", engineActivity);
    readSetting("TUMBLEVEMO_GAME_ACTIVITY", gameActivity);
    readSetting("TUMBLEVEMO_TWITTER", twitterAccount);
    readSetting("TUMBLEVEMO_FACEBOOK", facebookPage);
}

CommonCalls* CommonCalls::Shared() {
    return &shared<CommonCalls>();
}

void CommonCalls::requestSafeExit() {
    callEngineActivity("requestSafeExit", kPlain);
}

void CommonCalls::setKeepScreenOn(bool on) {
    callEngineActivity("setKeepScreenOn", "(Z)V", {on});
}

void CommonCalls::openTwitter(const std::string& account) {
    callEngineActivity("openTwitter", kTakesText, {account});
}

void CommonCalls::openFacebook(const std::string& page) {
    callEngineActivity("openFacebook", kTakesText, {page});
}

void CommonCalls::HideAdsPopup() {
    callGameActivity("hideAdsPopup", kPlain);
}

void CommonCalls::ShowAdsPopup() {
    callGameActivity("showAdsPopup", kPlain);
}

void CommonCalls::ios_GameCenter_OpenAchievements() {
    callGameActivity("showAchievements", kPlain);
}

void CommonCalls::ios_GameCenter_Login() {
    callGameActivity("gameServicesSignIn", kPlain);
}

// The one request here that has an answer: Z makes the Java method return a boolean, which comes
// back as the result of callHost.
bool CommonCalls::ios_GameCenter_isSignedIn() {
    return callGameActivity("GooglePlus_isSignedin", "()Z");
}

void CommonCalls::ios_GameCenter_PostHighScore(const std::string& leaderboard, int score) {
    // The arguments stand in the order of the signature, the text first and then I, an int.
    callGameActivity("updateTopScoreLeaderboard", "(Ljava/lang/String;I)V", {leaderboard, score});
}

void CommonCalls::ios_GameCenter_unlockAchievement(const std::string& achievement) {
    callGameActivity("unlockAchievement", kTakesText, {achievement});
}

void CommonCalls::ios_GameCenter_OpenRanking(const std::string& leaderboard) {
    callGameActivity("showLeaderboards", kTakesText, {leaderboard});
}

void OpenTwitter() {
    CommonCalls::Shared()->openTwitter(shared<HostSettings>().twitterAccount);
}

void OpenFaceBook() {
    CommonCalls::Shared()->openFacebook(shared<HostSettings>().facebookPage);
}

}  // namespace vemo
