#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vemo {

inline constexpr std::string_view kHudSheet = "sheet-hud";

// Fills the stream with a whole asset, or leaves it empty and bad.
void QB_GetFileData(std::string_view name, std::stringstream& stream);

// Makes sure that a sheet's frames are loaded. With `world` the name is a world's, not a sheet's.
void QB_addSpriteFramesWithFile(std::string_view name, bool world);
// The file name of a sheet's texture.
std::string QB_GetBatchNodeFile(std::string_view name, bool world);

// Loads the effects, sheets and images that the screens after the intro count on.
void QB_PreLoadAssets();

// A frame as the current world draws it: "star_1" is "inorbit-star_1.png" in that world.
std::string worldFrame(std::string_view part);
// stem + "1.png" to stem + count + ".png".
std::vector<std::string> numberedFrames(std::string_view stem, int count);
// The same for the current world: "star_" is "inorbit-star_1.png" and so on.
std::vector<std::string> worldFrames(std::string_view stem, int count);
// A clip played from its end.
inline std::vector<std::string> backwards(const std::vector<std::string>& frames) {
    return {frames.rbegin(), frames.rend()};
}

std::string levelFileName(std::string_view world, int level);

}  // namespace vemo
