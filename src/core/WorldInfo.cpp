/*
 * Turns the world list into records, where a "world" line opens one, key lines fill it and "done"
 * appends it.
 */
#include "core/WorldInfo.h"

#include "core/LineReader.h"

namespace vemo {
namespace {

// Unknown keys are ignored, and a key that is absent leaves the field at its default.
void readKey(Line& line, WorldInfo& world) {
    const std::string_view key = line.key();
    if (key == "name") line.read(world.name);
    if (key == "levels") line.readAnySize(world.levels);
    if (key == "points") line.readAnySize(world.points);
    if (key == "unlock") line.readAnySize(world.unlock);
    if (key == "titlepos") line.read(world.titlepos);
    if (key == "worldpos") line.read(world.worldpos);
    if (key == "levelpos") line.read(world.levelpos);
    if (key == "bgcolor") {
        line.readAnySize(world.bgcolor.r, world.bgcolor.g, world.bgcolor.b, world.bgcolor.a);
    }
    if (key == "floorcolor") line.readAnySize(world.floorcolor.r, world.floorcolor.g, world.floorcolor.b);
}

}  // namespace

std::vector<WorldInfo> readWorldList() {
    std::vector<WorldInfo> worlds;
    std::optional<WorldInfo> open;
    LineReader reader = LineReader::fromAsset(kWorldListFile);
    while (std::optional<Line> line = reader.next()) {
        if (!open) {
            // The index is the number of worlds finished so far, which is the place this one will
            // take in the vector.
            if (line->startsWith("world")) open = WorldInfo{.index = static_cast<int>(worlds.size())};
        } else if (line->startsWith("done")) {
            worlds.push_back(std::move(*open));
            // A moved-from optional still holds a value, so without the reset the next "world"
            // line would be read as a key.
            open.reset();
        } else {
            readKey(*line, *open);
        }
    }
    return worlds;
}

}  // namespace vemo
