/*
 * Reads a world's level list line by line, collecting one level at a time between a "level" line
 * and a "done" line. Lines outside such a block are ignored, and a block that the file ends before
 * "done" is dropped.
 */
#include "worldselect/Level.h"

#include <optional>

#include "core/LineReader.h"

namespace vemo {
namespace {

// As atoi reads it: the whole number that the word begins with, however large, else 0.
int nextInt(Line& line) {
    int value = 0;
    line.readAnySize(value);
    return value;
}

// Unknown keys are skipped, and a missing key leaves the field's default.
void readKey(Line& line, Level& level) {
    if (line.key() == "lvl") {
        level.lvl = nextInt(line);
    } else if (line.key() == "page") {
        level.page = nextInt(line);
    } else if (line.key() == "pos") {
        // The order matters, as each call takes the next number: x, then y.
        level.pos.x = static_cast<float>(nextInt(line));
        level.pos.y = static_cast<float>(nextInt(line));
    }
}

}  // namespace

std::vector<Level> readLevelList(const std::string& world) {
    std::vector<Level> levels;
    std::optional<Level> open;
    LineReader reader = LineReader::fromAsset("free-levels-" + world + ".dat");
    while (std::optional<Line> line = reader.next()) {
        if (!open) {
            if (line->startsWith("level")) open.emplace();
        } else if (line->startsWith("done")) {
            levels.push_back(*open);
            open.reset();
        } else {
            readKey(*line, *open);
        }
    }
    return levels;
}

}  // namespace vemo
