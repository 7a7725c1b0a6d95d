#pragma once

#include <functional>
#include <initializer_list>

#include "core/LineReader.h"
#include "level/LevelLimits.h"

namespace vemo {

class SceneGameLayer;

// Fills a level from its file; content/levels/README.md describes the format. Whatever cannot be used is
// passed over: a value leaves its default, and an object is left out.
class LevelReader {
public:
    LevelReader(SceneGameLayer& level, LineReader lines) : level_(level), lines_(std::move(lines)) {}

    void read();
    // What was taken, and what was left out.
    const LevelLimits& limits() const { return limits_; }

    // From red, green or blue out of 255 to a fraction, which is kept in hundredths.
    static float channelFromFile(float value) { return std::ceil(value / 255 * 100) / 100; }

private:
    // A key of a section, and either the field that takes its value or what to do with its line.
    struct Key {
        Key(std::string_view name, std::function<void(Line&)> apply) : name(name), apply(std::move(apply)) {}
        template <class Field>
        Key(std::string_view name, Field* field) : Key(name, [field](Line& line) { line.read(*field); }) {}

        std::string_view name;
        std::function<void(Line&)> apply;
    };

    bool nextLine();
    void skipPortal();
    // From the present line on. False when the file ends before the section does.
    bool readKeys(std::initializer_list<Key> keys);

    void readGeneral();
    void readSize(Line& line);
    void readGravity(Line& line);
    void readBackground(Line& line);
    void readWhale();
    void readPanPoints();
    void readShape();
    void readStar();
    void readWind();
    void readGravityWell();
    void readMonsterPlanet();
    void readTractorBeam();
    void readVolcano();

    SceneGameLayer& level_;
    LineReader lines_;
    std::optional<Line> line_;
    LevelLimits limits_;
};

}  // namespace vemo
