#pragma once

#include <string>
#include <string_view>

#include "engine/Store.h"

namespace vemo {

inline constexpr char kSoundDisabledKey[] = "disable-sound";
inline constexpr char kMusicDisabledKey[] = "disable-music";

// Set as the story begins, so that it is told only once.
inline constexpr char CutsceneWatchedKey[] = "watched_cutscene-intro";

// Stems for progressKey().
inline constexpr char kStarsKey[] = "collectedstars";
inline constexpr char kPointsKey[] = "collectedpoints";
inline constexpr char kFinishedKey[] = "isfinished";
inline constexpr char kPlayedKey[] = "played";

// The key of a level; with level 0 that of the world; without a world that of the whole game.
inline std::string progressKey(std::string stem, std::string_view world = {}, int level = 0) {
    if (world.empty()) return stem;
    stem.append("-").append(world);
    return level == 0 ? stem : stem.append("-").append(std::to_string(level));
}

// One for each kind of level object, in the order of the tutorial's pages.
inline constexpr std::string_view kTutorialTopics[] = {
    "morphing", "wind", "whale", "gravity", "monsterplanet", "tractorbeam", "volcano", "portal",
};

// Set once the tutorial page of a topic has been shown.
inline std::string tutorialKey(std::string_view topic) {
    return std::string("unlocked_").append(topic);
}

}  // namespace vemo
