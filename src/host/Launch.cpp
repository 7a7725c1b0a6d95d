/*
 * Starts the game for a host and opens a level, the editor or the star map. Levels to play and to
 * edit share enterLevel(), which selects the world, checks that the level exists and only then
 * loads it. A request that cannot be met ends in a HostError.
 */
#include "host/Launch.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/CurrentLevel.h"
#include "core/GameApplication.h"
#include "core/Navigation.h"
#include "core/TumbleVemo.h"
#include "engine/Files.h"
#include "host/HostError.h"

namespace vemo {

namespace fs = std::filesystem;

namespace {

void selectWorld(const std::string& name) {
    const std::vector<WorldInfo>& worlds = TumbleVemo::SharedVemo()->worlds;
    const auto world = std::ranges::find(worlds, name, &WorldInfo::name);
    if (world == worlds.end()) throw HostError("there is no world \"" + name + "\"");
    QB_SetCurrentWorld(name);
    QB_SetCurrentWI(world->index);
}

void enterLevel(const LevelId& level, bool edit, OpeningPan pan) {
    selectWorld(level.world);
    if (!DoesLevelExist(level.world, level.number)) {
        throw HostError("there is no level " + std::to_string(level.number) + " in " + level.world);
    }
    QB_PreLoadAssets();
    LoadLevel(level.world, level.number, true, edit, pan == OpeningPan::Skipped);
}

}  // namespace

fs::path defaultAssetFolder() {
    // If the link cannot be read, the path is empty and the result is the relative folder
    // "assets".
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

void checkAssetFolder(const fs::path& folder) {
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) throw HostError("there is no asset folder " + folder.string());
}

void startGame(SurfaceSize size) {
    size.check();
    if (readWorldList().empty()) {
        throw HostError(std::string("the world list ") + kWorldListFile + " is missing or empty");
    }
    nativeInit(size.width, size.height);
}

void openLevel(const LevelId& level, OpeningPan pan) {
    enterLevel(level, false, pan);
}

void openEditor(const LevelId& level) {
    // savelevel() writes into the working directory, so searching there first finds a saved level
    // ahead of the one in the assets.
    files().searchFirst(fs::current_path());
    enterLevel(level, true, OpeningPan::Skipped);
}

void openStarMap() {
    QB_PreLoadAssets();
    ShowStarMapScreen();
}

}  // namespace vemo
