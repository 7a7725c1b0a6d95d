#pragma once

#include <filesystem>
#include <string>

#include "host/SurfaceSize.h"

// How every host starts the game, and the ways into screens that no button leads to. All of it throws a
// HostError when it cannot be done.
namespace vemo {

// The folder of assets beside the running program.
std::filesystem::path defaultAssetFolder();
void checkAssetFolder(const std::filesystem::path& folder);

// With a new Engine alive.
void startGame(SurfaceSize size);

struct LevelId {
    std::string world;
    int number = 0;

    auto operator<=>(const LevelId&) const = default;
    std::string text() const { return world + "-" + std::to_string(number); }
};

enum class OpeningPan { Shown, Skipped };

void openLevel(const LevelId& level, OpeningPan pan);
// From here on the working directory is searched ahead of the assets, so that a saved level is found.
void openEditor(const LevelId& level);
void openStarMap();

}  // namespace vemo
