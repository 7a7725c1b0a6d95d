/*
 * Copies what matters about an opened level into plain data, so that levels can be compared
 * without keeping them open. The constructor takes the start, the hole and the stars, then
 * addObjects() extends the layout and addFeatures() names what the level holds and notes whether
 * anything moves by itself. sharesLayoutWith() centres two layouts and looks for a mirroring under
 * which each covers the other.
 */
#include "solve/Survey.h"

#include <algorithm>

#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"

namespace vemo::solve {

namespace {

// Design points. Things that stand closer than this are in the same place.
constexpr float kSamePlace = 32;

// Around their middle, with each axis scaled by 1 or -1.
std::vector<Survey::Thing> centred(std::vector<Survey::Thing> things, Point mirror) {
    // The mean of all positions, so a layout that is shifted as a whole comes out the same.
    Point middle;
    for (const Survey::Thing& thing : things) middle += thing.position / static_cast<float>(things.size());
    for (Survey::Thing& thing : things) {
        // Things at x 100 and 300 have their middle at 200 and become -100 and 100, or 100 and
        // -100 when x is mirrored.
        thing.position = {(thing.position.x - middle.x) * mirror.x, (thing.position.y - middle.y) * mirror.y};
    }
    return things;
}

// Whether each of those has one of these of its kind nearby. Two of those may match the same one
// of these, so a single direction does not show that the layouts agree.
bool covers(const std::vector<Survey::Thing>& these, const std::vector<Survey::Thing>& those) {
    return std::ranges::all_of(those, [&](const Survey::Thing& that) {
        return std::ranges::any_of(these, [&](const Survey::Thing& thing) {
            return thing.kind == that.kind && (thing.position - that.position).length() < kSamePlace;
        });
    });
}

}  // namespace

Survey::Survey(const SceneGameLayer& level)
    : size(level.levelSize),
      layout{{"start", level.startPoint}, {"hole", level.finishPoint}},
      hasPanPoints(!level.panTargets.empty()) {
    for (const PointSprite* star : level.pointSprites) stars.push_back(star->startPosition);
    addObjects(level);
    addFeatures(level);
}

// A shape carries its outline's name, so different outlines in one place do not match. Each point
// of a beam is a thing of its own, which makes beams with different numbers of points differ in
// layout size.
void Survey::addObjects(const SceneGameLayer& level) {
    for (const auto& shape : level.morphShapes)
        layout.push_back({"shape " + shape->shapename, shape->position});
    for (const auto& beam : level.tractorBeams) {
        for (const Point point : beam->points) layout.push_back({"beam", point});
    }
    const auto addAll = [this](const char* kind, const auto& objects) {
        for (const auto& object : objects) layout.push_back({kind, object->position});
    };
    addAll("wind", level.windBoxes);
    addAll("well", level.gravityWells);
    addAll("planet", level.monsterPlanets);
    addAll("volcano", level.volcanoes);
    addAll("portal", level.portals);
}

void Survey::addFeatures(const SceneGameLayer& level) {
    // Hands the test the object itself, so the tests need not care what kind of pointer the level
    // keeps.
    const auto any = [](const auto& objects, auto test) {
        return std::ranges::any_of(objects, [&](const auto& object) { return test(*object); });
    };
    const auto spins = [](const auto& object) { return object.rotatesec != 0; };
    // A speed without a path, or a path without a speed, leaves the star where it is.
    const auto moves = [](const PointSprite& star) {
        return star.movespeed != 0 && !star.movePoints.empty();
    };
    const auto circles = [&](const PointSprite& star) {
        return moves(star) && std::ranges::any_of(star.movePoints, [](auto& leg) { return leg.arc != 0; });
    };

    // A restless feature sets movesByItself when present. A circling star need not be marked,
    // since circles() demands moves() and the moving star's entry already sets the flag. Likewise
    // one object can give several features, such as both wind and turning wind.
    const struct {
        const char* name;
        bool present;
        bool restless = false;
    } kFeatures[] = {
        {"shape", !level.morphShapes.empty()},
        {"spinning shape", any(level.morphShapes, spins), true},
        {"wind", !level.windBoxes.empty()},
        {"turning wind", any(level.windBoxes, spins), true},
        {"water", level.hasWater},
        {"whale", level.levelWhale != nullptr, true},
        {"well", !level.gravityWells.empty()},
        {"planet", !level.monsterPlanets.empty()},
        {"beam", !level.tractorBeams.empty()},
        {"volcano", !level.volcanoes.empty(), true},
        {"portal", !level.portals.empty()},
        {"spinning portal", any(level.portals, [](auto& portal) { return portal.angularvelocity != 0; }),
         true},
        {"switching portal", any(level.portals, [](auto& p) { return p.groupnormal != p.groupactive; })},
        {"moving star", any(level.pointSprites, moves), true},
        {"circling star", any(level.pointSprites, circles)},
        {"timed star", any(level.pointSprites, [](auto& star) { return star.countdown > 0; })},
        {"changed gravity", !(level.physicsWorld->GetGravity() == PhysicsWorld::usualGravity())},
    };
    for (const auto& feature : kFeatures) {
        if (feature.present) features.insert(feature.name);
        movesByItself |= feature.present && feature.restless;
    }
}

bool Survey::sharesLayoutWith(const Survey& other) const {
    // Cheap to check first, and it rules out layouts where one has extra things close to others of
    // their kind.
    if (layout.size() != other.layout.size()) return false;
    // As it is, flipped along either axis, and flipped along both, which is a half turn. Quarter
    // turns do not count as the same layout.
    constexpr Point kMirrorings[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const std::vector<Thing> mine = centred(layout, {1, 1});
    return std::ranges::any_of(kMirrorings, [&](Point mirror) {
        const std::vector<Thing> theirs = centred(other.layout, mirror);
        return covers(mine, theirs) && covers(theirs, mine);
    });
}

}  // namespace vemo::solve
