/*
 * Carries out the game's host calls on the desktop, chosen by method name: they reach SDL, the
 * trophies or the exit flag that ends the host's loop. A name that matches nothing is ignored and
 * answers false.
 */
#include "host/desktop/DesktopServices.h"

#include <cctype>
#include <cstdio>

namespace vemo {

namespace {

void keepScreenOn(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void openPage(const char* site, const std::string& name) {
    if (!name.empty()) SDL_OpenURL(pageAddress(site, name).c_str());
}

}  // namespace

bool DesktopServices::callStatic(const engine::HostCall& call) {
    const std::string& method = call.method;
    // A lambda, so that the first argument is read only for methods that have one: at() throws on
    // an empty list, and get() on another type.
    const auto text = [&call] { return std::get<std::string>(call.arguments.at(0)); };

    // Only a flag, so the frame under way is finished before the loop looks at it.
    if (method == "requestSafeExit") exitRequested_ = true;
    if (method == "setKeepScreenOn") keepScreenOn(std::get<bool>(call.arguments.at(0)));
    if (method == "openTwitter") openPage("https://twitter.com/", text());
    if (method == "openFacebook") openPage("https://www.facebook.com/", text());
    if (method == "unlockAchievement") trophies_.unlock(text());
    if (method == "updateTopScoreLeaderboard")
        trophies_.postScore(text(), std::get<int>(call.arguments.at(1)));
    if (method == "showAchievements") showMessage("Achievements", trophies_.achievements());
    if (method == "showLeaderboards") showMessage("Top scores", trophies_.topScores());
    return method == "GooglePlus_isSignedin";
}

void DesktopServices::showMessage(const char* title, const std::string& text) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text.c_str(), window_);
}

std::string pageAddress(std::string site, const std::string& name) {
    // Unsigned, because isalnum takes no negative character and %02X would write one with more
    // than two digits.
    for (const unsigned char character : name) {
        const bool plain =
            std::isalnum(character) || character == '_' || character == '-' || character == '.';
        // Room for the longest form, such as %2F for a slash, and the closing zero.
        char written[4];
        std::snprintf(written, sizeof written, plain ? "%c" : "%%%02X", character);
        site += written;
    }
    return site;
}

}  // namespace vemo
