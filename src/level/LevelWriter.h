#pragma once

#include <optional>
#include <span>
#include <sstream>

#include "objects/MorphShape.h"

namespace vemo {

class GravityWell;
class MonsterPlanet;
class PointSprite;
class Portal;
class SceneGameLayer;
class TractorBeam;
class Volcano;
class Whale;
class WindBox;

// Turns a level in edit mode back into the text that LevelReader reads. The lower left corner marker becomes
// the origin, and whatever has a body is written where the body is, in whole points.
class LevelWriter {
public:
    static std::string textOf(const SceneGameLayer& level);
    // The key of the first line that the reader would cut short, if any.
    static std::optional<std::string> firstLineTooLong(std::string_view text);

private:
    explicit LevelWriter(const SceneGameLayer& level);

    void writeGeneral();
    void writePanPoints();
    void write(const Whale& whale);
    void write(const PointSprite& star);
    void write(const WindBox& wind);
    void write(const GravityWell& well);
    void write(const Volcano& volcano);
    void write(const Portal& portal);
    void write(const MonsterPlanet& planet);
    void write(const TractorBeam& beam);
    void write(const MorphShape& shape);

    template <class... Values>
    void line(std::string_view key, const Values&... values);
    void done() { text_ << "done\n\n"; }

    // Each with a blank before it.
    void put(std::string_view word) { text_ << ' ' << word; }
    void put(int number) { text_ << ' ' << number; }
    void put(float number);
    void put(bool yes) { put(std::string_view(yes ? "true" : "false")); }
    void put(Point point);
    void put(ShapeColor color);
    void put(std::span<const float> numbers);

    Point placeOf(const b2Body* body) const;

    const SceneGameLayer& level_;
    Point origin_;
    std::ostringstream text_;
};

}  // namespace vemo
