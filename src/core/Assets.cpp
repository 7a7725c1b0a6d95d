/*
 * Turns short names of sheets, frames and levels into file names and loads what they stand for.
 * The frame list and the texture of a sheet are both named through sheetName, so the two cannot
 * drift apart. Names for the current world take their prefix from QB_GetCurrentWorld() at the
 * moment of the call, so the world has to be set first, and names already built do not follow a
 * later change.
 */
#include "core/Assets.h"

#include <set>
#include <sstream>

#include "core/CurrentLevel.h"
#include "core/Prelude.h"
#include "core/Sound.h"
#include "engine/Files.h"
#include "engine/Pictures.h"
#include "engine/Shared.h"

namespace vemo {
namespace {

constexpr const char* kEffects[] = {
    "sound-ballexitscreen", "sound-ballinhole",        "sound-ballinwater",    "sound-bubblebreak",
    "sound-buttonpress",    "sound-button_startlevel", "sound-collect_1",      "sound-collect_2",
    "sound-collect_3",      "sound-death_volcano",     "sound-fireworks_1",    "sound-fireworks_2",
    "sound-fireworks_3",    "sound-highscore",         "sound-success_star_1", "sound-success_star_2",
    "sound-success_star_3", "sound-taptostart",        "sound-unlockworld",
};

// Remembers the frame lists already handed to pictures(), so that many screens can ask for the
// same sheet and it is added once.
struct LoadedSheets {
    std::set<std::string> frameLists;
};

// "inorbit" with `world` gives "sheet-w_inorbit"; "sheet-hud" without it stays as it is.
std::string sheetName(std::string_view name, bool world) {
    return std::string(world ? "sheet-w_" : "").append(name);
}

std::string inCurrentWorld(std::string_view part) {
    return QB_GetCurrentWorld().append("-").append(part);
}

}  // namespace

void QB_GetFileData(std::string_view name, std::stringstream& stream) {
    const std::optional<std::string> contents = files().read(name);
    stream.str(contents.value_or(""));
    // An asset that exists but is empty leaves the stream good, so this bit is what tells it from
    // a missing one.
    if (!contents) stream.setstate(std::ios::badbit);
}

void QB_addSpriteFramesWithFile(std::string_view name, bool world) {
    const auto [file, isNew] = shared<LoadedSheets>().frameLists.insert(sheetName(name, world) + ".plist");
    if (isNew) pictures().addFrames(*file);
}

std::string QB_GetBatchNodeFile(std::string_view name, bool world) {
    return sheetName(name, world) + ".pvr.ccz";
}

void QB_PreLoadAssets() {
    for (const char* effect : kEffects) QB_PreLoadEffect(effect);
    for (const char* world : {"upthehills", "inorbit", "intothedeep", "ticktockland"}) {
        QB_addSpriteFramesWithFile(world, true);
    }
    for (const char* sheet : {"sheet-settings", "sheet-starmap", "sheet-hud"})
        QB_addSpriteFramesWithFile(sheet, false);
    for (const std::string& image : numberedFrames("gravitywell-bg_", 4)) pictures().texture(image);
}

std::string worldFrame(std::string_view part) {
    return inCurrentWorld(part) + ".png";
}

std::vector<std::string> numberedFrames(std::string_view stem, int count) {
    std::vector<std::string> names;
    // Numbers start at 1, and a count of 0 or less gives an empty list.
    for (int number = 1; number <= count; ++number)
        names.push_back(std::string(stem) + std::to_string(number) + ".png");
    return names;
}

std::vector<std::string> worldFrames(std::string_view stem, int count) {
    return numberedFrames(inCurrentWorld(stem), count);
}

// World "inorbit" and level 3 give "free-level-inorbit-3.dat".
std::string levelFileName(std::string_view world, int level) {
    return std::string("free-level-").append(world) + "-" + std::to_string(level) + ".dat";
}

}  // namespace vemo
