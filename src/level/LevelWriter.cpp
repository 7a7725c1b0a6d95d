#include "level/LevelWriter.h"

#include <algorithm>
#include <iostream>

#include "core/Assets.h"
#include "engine/Files.h"
#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"
#include "level/LevelReader.h"

namespace vemo {
namespace {

// More might make a line too long to be read.
constexpr std::size_t kMostTimersOnALine = 150;

Point wholePoints(const b2Body* body) {
    const Point place = positionOf(body);
    return {std::floor(place.x), std::floor(place.y)};
}

// The reader rounds up, so the nearest number may be one that it takes for the next hundredth. The colour
// would then grow lighter with every save.
float channelToFile(float fraction) {
    const float nearest = std::floor(fraction * 255 + 0.5f);
    return LevelReader::channelFromFile(nearest) > fraction + 0.005f ? nearest - 1 : nearest;
}

}  // namespace

bool SceneGameLayer::savelevel() const {
    const std::string file = levelFileName(worldName, levelNumber);
    // The editor shows only what was read, and the file would lose the rest.
    if (!leftOutOfFile.empty()) {
        std::cerr << "Cannot save " << file << ": the editor could not show " << leftOutOfFile << '\n';
        return false;
    }
    const std::string text = LevelWriter::textOf(*this);
    // Half a level would be read back as the whole of it, and the next save would keep only that half.
    if (const std::optional<std::string> key = LevelWriter::firstLineTooLong(text)) {
        std::cerr << "Cannot save " << file << ": its " << *key << " line would be longer than the "
                  << LineReader::kLongestLine << " characters that a level can read\n";
        return false;
    }
    const std::error_code error = replaceFile(file, text);
    if (error) std::cerr << "Cannot save " << file << ": " << error.message() << '\n';
    return !error;
}

LevelWriter::LevelWriter(const SceneGameLayer& level)
    : level_(level), origin_(wholePoints(level.bottomLeftMarker->GetBody())) {
    text_.imbue(std::locale::classic());
}

std::string LevelWriter::textOf(const SceneGameLayer& level) {
    LevelWriter writer(level);
    const auto writeAll = [&writer](const auto& objects) {
        for (const auto& object : objects) writer.write(*object);
    };
    writer.writeGeneral();
    if (level.levelWhale) writer.write(*level.levelWhale);
    if (!level.panTargets.empty()) writer.writePanPoints();
    writeAll(level.pointSprites);
    writeAll(level.windBoxes);
    writeAll(level.gravityWells);
    writeAll(level.volcanoes);
    writeAll(level.portals);
    writeAll(level.monsterPlanets);
    writeAll(level.tractorBeams);
    writeAll(level.morphShapes);
    return writer.text_.str() + '\n';
}

std::optional<std::string> LevelWriter::firstLineTooLong(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view rest = text.substr(start);
        const std::string_view line = rest.substr(0, rest.find('\n'));
        if (line.size() > LineReader::kLongestLine) return std::string(Line(line).key());
        start += line.size() + 1;
    }
    return std::nullopt;
}

template <class... Values>
void LevelWriter::line(std::string_view key, const Values&... values) {
    text_ << key;
    (put(values), ...);
    text_ << '\n';
}

void LevelWriter::put(float number) {
    text_ << ' ' << std::clamp(number, -Line::kLargestNumber, Line::kLargestNumber);
}

void LevelWriter::put(Point point) {
    put(point.x);
    put(point.y);
}

void LevelWriter::put(ShapeColor color) {
    for (float channel : {color.r, color.g, color.b}) put(channelToFile(channel));
    put(color.a);
}

void LevelWriter::put(std::span<const float> numbers) {
    for (float number : numbers) put(number);
}

Point LevelWriter::placeOf(const b2Body* body) const {
    return wholePoints(body) - origin_;
}

void LevelWriter::writeGeneral() {
    const Point size = placeOf(level_.topRightMarker->GetBody());
    line("general");
    line("size", std::max(size.x, 0.0f), std::max(size.y, 0.0f));
    line("start", placeOf(level_.ballBody()));
    line("finish", placeOf(level_.holeFixture->GetBody()));

    const SceneGameLayerBG& background = *level_.bgLayer;
    if (level_.hasWater) {
        line("bg", background.bgName, background.bgOffset - origin_, 1);
    } else {
        line("bg", background.bgName, background.bgOffset - origin_);
    }
    const b2Vec2 gravity = level_.physicsWorld->GetGravity();
    if (gravity != PhysicsWorld::usualGravity()) line("gravity", gravity.x, gravity.y);
    done();
}

void LevelWriter::write(const Whale& whale) {
    line("whale");
    line("force", whale.force.x, whale.force.y);
    line("movespeed", whale.movespeed);
    line("moveone", whale.moveone - origin_);
    line("movetwo", whale.movetwo - origin_);
    done();
}

void LevelWriter::writePanPoints() {
    line("panpoints");
    for (const b2Body* target : level_.panTargets) line("coord", positionOf(target) - origin_);
    done();
}

void LevelWriter::write(const PointSprite& star) {
    line("point");
    line("position", placeOf(star.fixture->GetBody()));
    line("movespeed", star.movespeed);
    line("movedirection", star.movedirection);
    line("countdown", star.countdown);
    for (const MovePointData& leg : star.movePoints) {
        line("move", leg.target - origin_, leg.radius, leg.arc, leg.startAngle);
    }
    done();
}

void LevelWriter::write(const WindBox& wind) {
    line("wind");
    line("position", placeOf(wind.fixture->GetBody()));
    line("size", wind.size.width, wind.size.height);
    line("rotatesec", wind.rotatesec);
    line("rotation", wind.rotation);
    line("internalrotation", wind.internalrotation);
    line("speedactive", wind.speedactive);
    line("speednormal", wind.speednormal);
    line("morphtime", wind.morphtime);
    done();
}

void LevelWriter::write(const GravityWell& well) {
    line("gravitywell");
    line("position", placeOf(well.sensorFixture->GetBody()));
    line("radius", well.radius);
    line("forceactive", well.forceactive);
    line("forcenormal", well.forcenormal);
    line("velocitymax", well.velocitymax);
    line("velocitymin", well.velocitymin);
    line("acceleration", well.acceleration);
    line("morphtime", well.morphtime);
    done();
}

void LevelWriter::write(const Volcano& volcano) {
    line("volcano");
    line("position", placeOf(volcano.body));
    line("height", volcano.height);
    line("rotation", volcano.rotation);
    line("elapsed", volcano.elapsed);
    line("angularvelocity", volcano.angularvelocity);
    std::span<const float> timers = volcano.timers;
    for (; timers.size() > kMostTimersOnALine; timers = timers.subspan(kMostTimersOnALine)) {
        line("timer", timers.first(kMostTimersOnALine));
    }
    line("timer", timers);
    done();
}

void LevelWriter::write(const Portal& portal) {
    line("portal");
    line("position", placeOf(portal.body));
    line("rotation", toRotation(portal.body->GetAngle()));
    line("groupnormal", portal.groupnormal);
    line("groupactive", portal.groupactive);
    line("angularvelocity", portal.angularvelocity);
    line("flip", portal.flip ? 1 : 0);
    line("alloweddegrees", portal.alloweddegrees);
    line("allowedxexit", portal.allowedxexit);
    done();
}

void LevelWriter::write(const MonsterPlanet& planet) {
    line("monsterplanet");
    line("position", placeOf(planet.planetFixture->GetBody()));
    line("radius", planet.radius);
    line("spitvelocity", planet.spitvelocity);
    line("rotationvelocitytarget", planet.rotationvelocitytarget);
    line("rotationacceleration", planet.rotationacceleration);
    done();
}

void LevelWriter::write(const TractorBeam& beam) {
    line("tractorbeam");
    line("dampingratio", beam.dampingratio);
    line("frequencyhz", beam.frequencyhz);
    line("maxforce", beam.maxforce);
    line("velocity", beam.velocity);
    line("acceleration", beam.acceleration);
    line("width", beam.width);
    for (Point point : beam.points) line("point", point - origin_ + wholePoints(beam.body));
    done();
}

void LevelWriter::write(const MorphShape& shape) {
    const CanvasMargins& margin = shape.renderoffset;
    line("shape");
    line("shapename", shape.shapename);
    line("position", shape.position - origin_);
    line("size", shape.size.width * shape.editScaleX, shape.size.height * shape.editScaleY);
    // The format has two blanks here.
    line("anchorpoint ", shape.anchorpoint.x * shape.editScaleX, shape.anchorpoint.y * shape.editScaleY);
    line("constrain", shape.constrain);
    line("invert", shape.invert);
    line("mirrorshape", shape.mirrorshape);
    line("morph", shape.morph);
    line("morphtime", shape.morphtime);
    line("rotation", shape.rotation);
    line("rotatesec", shape.rotatesec);
    line("rotatemorph", shape.rotatemorph);
    line("scalemorph", shape.scalemorph);
    if (!shape.texture.empty()) line("texture", shape.texture);
    line("color", shape.color);
    line("shadow", shape.shadow);
    line("shadowcolor", shape.shadowcolor);
    line("renderoffset", margin.left, margin.right, margin.bottom, margin.top);
    done();
}

}  // namespace vemo
