#include "level/LevelReader.h"

#include <algorithm>
#include <iostream>

#include "core/Assets.h"
#include "engine/Files.h"
#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"
#include "scenefile/SceneLoader.h"

namespace vemo {
namespace {

constexpr std::string_view kWaterWorld = "upthehills";
constexpr float kStrongestGravity = 1000;  // m/s²
constexpr char kRadiusRange[] = "a radius must lie between 1 and 2000";

// Any word but "false" is true.
auto yesOrNo(bool& field) {
    return [&field](Line& line) { field = line.word() != "false"; };
}

// Red, green and blue from 0 to 255; then the opacity from 0 to 1.
auto colour(ShapeColor& field) {
    return [&field](Line& line) {
        for (float* channel : {&field.r, &field.g, &field.b}) {
            float value = 0;
            if (!line.read(value)) return;
            *channel = LevelReader::channelFromFile(value);
        }
        line.read(field.a);
    };
}

auto withPoint(std::function<void(Point)> use) {
    return [use = std::move(use)](Line& line) {
        if (Point point; line.read(point)) use(point);
    };
}

}  // namespace

void SceneGameLayer::loadlevel(int level) {
    levelNumber = level;
    const std::string file = levelFileName(worldName, level);
    if (files().size(file) > LevelLimits::kLargestFile) {
        std::cerr << file << ": refused, as a level may take at most " << (LevelLimits::kLargestFile >> 20)
                  << " MB\n";
        LevelReader(*this, LineReader("")).read();
        leftOutOfFile = "the whole file, as a level may take at most " +
                        std::to_string(LevelLimits::kLargestFile >> 20) + " MB";
        return;
    }
    LevelReader reader(*this, LineReader::fromAsset(file));
    reader.read();
    leftOutOfFile = reader.limits().leftOut();
    if (reader.limits().leftOutAny()) std::cerr << reader.limits().report(file) << '\n';
}

void LevelReader::read() {
    using Section = std::pair<std::string_view, void (LevelReader::*)()>;
    static constexpr Section kSections[] = {
        {"general", &LevelReader::readGeneral},
        {"whale", &LevelReader::readWhale},
        {"shape", &LevelReader::readShape},
        {"point", &LevelReader::readStar},
        {"wind", &LevelReader::readWind},
        {"gravitywell", &LevelReader::readGravityWell},
        {"monsterplanet", &LevelReader::readMonsterPlanet},
        {"tractorbeam", &LevelReader::readTractorBeam},
        {"volcano", &LevelReader::readVolcano},
        {"panpoints", &LevelReader::readPanPoints},
    };
    while (nextLine()) {
        const auto opensHere = [this](const Section& section) { return line_->startsWith(section.first); };
        const auto* section = std::ranges::find_if(kSections, opensHere);
        if (section != std::end(kSections)) (this->*section->second)();
    }
    if (const std::optional<LineReader::Cut>& cut = lines_.cut()) {
        limits_.stopAt(cut->line, cut->length, cut->linesAfter);
    }
    Portal::PreparePortalGroups(level_.portals);
}

// A portal reads its own lines, wherever it stands.
bool LevelReader::nextLine() {
    while ((line_ = lines_.next()) && line_->startsWith("portal")) {
        if (limits_.take(LevelLimits::Kind::Portal)) {
            level_.portals.push_back(Portal::InitWithFileData(lines_, level_));
        } else {
            skipPortal();
        }
    }
    return line_.has_value();
}

// As a portal reads its lines, without building it.
void LevelReader::skipPortal() {
    while (std::optional<Line> line = lines_.nextOfAnyLength()) {
        if (line->key() == "done") return;
    }
}

bool LevelReader::readKeys(std::initializer_list<Key> keys) {
    while (!line_->startsWith("done")) {
        const auto* key = std::ranges::find(keys, line_->key(), &Key::name);
        if (key != keys.end()) key->apply(*line_);
        if (!nextLine()) return false;
    }
    return true;
}

void LevelReader::readGeneral() {
    readKeys({
        {"size", [this](Line& line) { readSize(line); }},
        {"start", &level_.startPoint},
        {"finish", &level_.finishPoint},
        {"bg", [this](Line& line) { readBackground(line); }},
        {"gravity", [this](Line& line) { readGravity(line); }},
    });
}

void LevelReader::readSize(Line& line) {
    Size size = level_.levelSize;
    line.read(size);
    if (size.width >= 0 && size.height >= 0) level_.levelSize = size;
}

void LevelReader::readGravity(Line& line) {
    b2Vec2 gravity = level_.physicsWorld->GetGravity();
    line.read(gravity.x, gravity.y);
    if (gravity.Length() <= kStrongestGravity) level_.physicsWorld->SetGravity(gravity);
}

void LevelReader::readBackground(Line& line) {
    SceneGameLayerBG& background = *level_.bgLayer;
    Point offset;
    bool wantsWater = false;
    line.read(background.bgName, offset, wantsWater);
    background.bgOffset = {0, offset.y};

    // Each line loads the scenery once more.
    if (!limits_.take(LevelLimits::Kind::Background)) return;
    SceneLoader("scene-" + level_.worldName + "_ingame.dat", level_.backSheet, level_.sceneNodes,
                {.cameraOffset = background.bgOffset,
                 .upperParent = level_.frontSheet,
                 .midParent = level_.midSheet,
                 .backgroundParent = &background});

    if (!wantsWater || level_.hasWater || level_.worldName != kWaterWorld) return;
    level_.hasWater = true;
    level_.water = std::make_unique<Water>(level_);
    level_.water->CreateWater(level_.sceneNodes, background.bgOffset);
}

void LevelReader::readWhale() {
    level_.levelWhale = makeRef<Whale>();
    Whale* whale = level_.levelWhale;
    readKeys({
        {"force", [whale](Line& line) { line.read(whale->force.x, whale->force.y); }},
        {"movespeed", &whale->movespeed},
        {"moveone", &whale->moveone},
        {"movetwo", &whale->movetwo},
    });
}

void LevelReader::readPanPoints() {
    const auto addPanPoint = [this](Point point) {
        if (limits_.take(LevelLimits::Kind::PanPoint)) level_.addPanTarget(point);
    };
    readKeys({{"coord", withPoint(addPanPoint)}});
}

void LevelReader::readShape() {
    auto shape = MorphShape::_initme(level_);
    auto& margin = shape->renderoffset;
    const bool complete = readKeys({
        {"shapename", &shape->shapename},
        {"position", &shape->position},
        {"size", &shape->size},
        {"anchorpoint", &shape->anchorpoint},
        {"constrain", yesOrNo(shape->constrain)},
        {"invert", yesOrNo(shape->invert)},
        {"mirrorshape", yesOrNo(shape->mirrorshape)},
        {"morph", yesOrNo(shape->morph)},
        {"morphtime", &shape->morphtime},
        {"rotation", &shape->rotation},
        {"rotatesec", &shape->rotatesec},
        {"rotatemorph", &shape->rotatemorph},
        {"scalemorph", &shape->scalemorph},
        {"texture", &shape->texture},
        {"color", colour(shape->color)},
        {"shadow", &shape->shadow},
        {"shadowcolor", colour(shape->shadowcolor)},
        {"renderoffset",
         [&](Line& line) { line.read(margin.left, margin.right, margin.bottom, margin.top); }},
    });
    if (!complete) return;
    bool askedTheLevel = false;
    const std::function<bool()> fitsTheLevel = [&] {
        askedTheLevel = true;
        const Size canvas = shape->canvasSize;
        return limits_.take(LevelLimits::Kind::Shape, {.corners = shape->cornerCount(),
                                                       .canvasPixels = canvas.width * canvas.height,
                                                       .turningShapes = shape->rotatesec != 0 ? 1u : 0u});
    };
    if (shape->build(fitsTheLevel)) {
        level_.morphShapes.push_back(std::move(shape));
    } else if (!askedTheLevel && !shape->shapename.empty()) {
        limits_.leaveOut(LevelLimits::Kind::Shape,
                         "a shape may have at most 512 corners and a canvas of at most 2048 x 2048 pixels");
    }
}

void LevelReader::readStar() {
    PointSprite* star = PointSprite::_initWithSpin();
    const auto addMove = [star](Line& line) {
        MovePointData move;
        if (!line.read(move.target)) return;
        line.read(move.radius, move.arc, move.startAngle);
        star->movePoints.push_back(move);
    };
    const bool complete = readKeys({
        {"position", &star->startPosition},
        {"movespeed", &star->movespeed},
        {"movedirection", &star->movedirection},
        {"countdown", &star->countdown},
        {"move", addMove},
    });
    if (!complete) return;
    // A star runs through all the legs that take no time within one step, and too many would stall the game.
    if (star->movePoints.size() > LevelLimits::kMostStarLegs) {
        limits_.leaveOut(
            LevelLimits::Kind::Star,
            "a star may have at most " + std::to_string(LevelLimits::kMostStarLegs) + " move lines");
        return;
    }
    if (!limits_.take(LevelLimits::Kind::Star)) return;

    // Its body starts here too, and the editor must not save the snap of a small screen.
    star->setPosition(level_.editMode ? star->startPosition : LSFix(star->startPosition, star));
    level_.midSheet->addChild(star);
    level_.pointSprites.push_back(star);
}

void LevelReader::readWind() {
    auto wind = WindBox::_initme(level_);
    const bool complete = readKeys({
        {"position", &wind->position},
        {"size", &wind->size},
        {"rotatesec", &wind->rotatesec},
        {"rotation", &wind->rotation},
        {"internalrotation", &wind->internalrotation},
        {"speedactive", &wind->speedactive},
        {"speednormal", &wind->speednormal},
        {"morphtime", &wind->morphtime},
    });
    if (!complete || !limits_.take(LevelLimits::Kind::Wind, {.windStreaks = wind->streakCount()})) return;

    wind->CreateFixture();
    level_.windBoxes.push_back(std::move(wind));
}

void LevelReader::readGravityWell() {
    auto well = GravityWell::_initme(level_);
    const bool complete = readKeys({
        {"position", &well->position},
        {"radius", &well->radius},
        {"forceactive", &well->forceactive},
        {"forcenormal", &well->forcenormal},
        {"velocitymax", &well->velocitymax},
        {"velocitymin", &well->velocitymin},
        {"acceleration", &well->acceleration},
        {"morphtime", &well->morphtime},
    });
    if (!complete || !limits_.take(LevelLimits::Kind::Well)) return;
    if (!well->CreateFixture()) {
        limits_.cannotBuild(LevelLimits::Kind::Well, {}, kRadiusRange);
        return;
    }
    level_.gravityWells.push_back(std::move(well));
}

void LevelReader::readMonsterPlanet() {
    auto planet = MonsterPlanet::_initme(level_);
    const bool complete = readKeys({
        {"position", &planet->position},
        {"radius", &planet->radius},
        {"spitvelocity", &planet->spitvelocity},
        {"rotationvelocitytarget", &planet->rotationvelocitytarget},
        {"rotationacceleration", &planet->rotationacceleration},
    });
    if (!complete || !limits_.take(LevelLimits::Kind::Planet)) return;
    if (!planet->CreateFixture()) {
        limits_.cannotBuild(LevelLimits::Kind::Planet, {}, kRadiusRange);
        return;
    }
    level_.monsterPlanets.push_back(std::move(planet));
}

void LevelReader::readTractorBeam() {
    auto beam = TractorBeam::_initme(level_);
    const bool complete = readKeys({
        {"width", &beam->width},
        {"point", withPoint([&](Point point) { beam->points.push_back(point); })},
    });
    if (!complete) return;
    const std::size_t pointsInFile = beam->points.size();
    if (pointsInFile > LevelLimits::kMostBeamPoints) {
        limits_.leaveOut(
            LevelLimits::Kind::Beam,
            "a beam may have at most " + std::to_string(LevelLimits::kMostBeamPoints) + " points");
        return;
    }
    if (!limits_.take(LevelLimits::Kind::Beam, {.beamPoints = pointsInFile})) return;
    if (!beam->CreateFixture()) {
        limits_.cannotBuild(LevelLimits::Kind::Beam, {.beamPoints = pointsInFile},
                            "a beam needs two points that lie apart");
        return;
    }
    limits_.leaveOutParts(pointsInFile - beam->points.size(), "tractor beam point",
                          "a point within 0.01 of the one before makes no segment");
    level_.tractorBeams.push_back(std::move(beam));
}

void LevelReader::readVolcano() {
    auto volcano = std::make_unique<Volcano>(level_);
    const auto addTimers = [&](Line& line) {
        for (float seconds = 0; line.read(seconds);) volcano->timers.push_back(seconds);
    };
    const bool complete = readKeys({
        {"position", &volcano->position},
        {"height", &volcano->height},
        {"rotation", &volcano->rotation},
        {"elapsed", &volcano->elapsed},
        {"angularvelocity", &volcano->angularvelocity},
        {"timer", addTimers},
    });
    if (!complete || !limits_.take(LevelLimits::Kind::Volcano)) return;

    volcano->Create();
    level_.volcanoes.push_back(std::move(volcano));
}

}  // namespace vemo
