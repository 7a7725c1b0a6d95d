/*
 * Loads level texts through TestLevel and compares the objects that come out with the numbers that
 * went in. The long text kEverything serves two tests, one for the values of the whole level and
 * one for those of single objects, both through Are() and values(). Short texts then pin down
 * where a section begins and ends, which values fall back to a default, and what depends on the
 * world. The last test takes the table kSectionsInTheWay, lets spoiled() ruin one line at a time
 * and plays each result for a second, so it covers the physics as well as the reading.
 */
#include "core/Assets.h"
#include "core/LineReader.h"
#include "engine/Pictures.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// Every section with every key. No two values of a section are alike, so that crossed keys show.
constexpr char kEverything[] = R"(general
size 2000 1300
start 300 900
finish 1800 200
bg hills 500 64 1
gravity 1 -5
done
whale
force 3 12
movespeed 80
moveone 300 900
movetwo 500 910
done
panpoints
coord 1800 200
coord 900 700
done
point
position 100.7 200.2
movespeed 50
movedirection -1
countdown 9
move 300 400 60 180 90
move 500 600
done
wind
position 700 800
size 300 200
rotatesec 5
rotation 10
internalrotation 15
speedactive 20
speednormal 4
morphtime 0.5
done
gravitywell
position 1000 900
radius 150
forceactive 30
forcenormal 2
velocitymax 14
velocitymin 12
acceleration 9
morphtime 0.3
done
volcano
position 1400 300
height 400
rotation 20
elapsed 0.5
angularvelocity 8
timer 1 2 stop 9
timer 3
done
portal
position 600 300
rotation 30
groupnormal 1
groupactive 2
angularvelocity 4
flip 1
alloweddegrees 20
allowedxexit 10
done
portal
position 1600 1000
groupnormal 1
done
monsterplanet
position 1000 400
radius 110
spitvelocity 18
rotationvelocitytarget 2
rotationacceleration 0.1
done
tractorbeam
velocity 999
width 80
point 300 600
point 700 600
point 700 900
done
shape
position 400 500
size 200 80
anchorpoint 100 40
shapename slab
constrain false
invert 0
mirrorshape
morph false
morphtime 0.4
rotation 0
rotatesec 11
rotatemorph 12
scalemorph 1.5
texture wood
color 128 0 255 0.9
shadow -1 -3
shadowcolor 255 51 0 0.5
renderoffset 1 2 3 4
done
)";

template <class... Values>
auto Are(Values... values) {
    return ElementsAre(FloatEq(static_cast<float>(values))...);
}

// Turns fields of mixed types into one list for Are, so that a single assertion covers an object.
// A bool becomes 0 or 1 and a size its count. A failure names just the index, so the order here
// has to follow the order of the numbers in Are.
template <class... Values>
std::vector<float> values(Values... fields) {
    return {static_cast<float>(fields)...};
}

TEST(LevelReader, ReadsWhatBelongsToTheWholeLevel) {
    TestLevel game(kEverything, "upthehills");
    const SceneGameLayer& level = game.layer();

    EXPECT_EQ(level.levelSize, (Size{2000, 1300}));
    EXPECT_EQ(level.startPoint, (Point{300, 900}));
    // The finish is looked up through the body of the hole, so this also shows that the hole was
    // built in the right place.
    EXPECT_EQ(positionOf(level.holeFixture->GetBody()), (Point{1800, 200}));
    EXPECT_EQ(level.physicsWorld->GetGravity(), b2Vec2(1, -5));
    EXPECT_EQ(level.bgLayer->bgName, "hills");
    // The text says 500 64, but the x of the offset comes out as 0 and the height alone is kept.
    EXPECT_EQ(level.bgLayer->bgOffset, (Point{0, 64}));
    EXPECT_TRUE(level.hasWater);
    EXPECT_FALSE(level.sceneNodes.empty());
    // Has to be an ASSERT, since the next line would read past the end of a shorter list.
    ASSERT_EQ(level.panTargets.size(), 2u);
    EXPECT_EQ(positionOf(level.panTargets[1]), (Point{900, 700}));

    const Whale& whale = *level.levelWhale;
    // One coordinate is taken from each move, x of moveone and y of movetwo. As 300 900 and 500
    // 910 share no number, swapped lines or swapped axes would both fail.
    EXPECT_THAT(values(whale.force.x, whale.force.y, whale.movespeed, whale.moveone.x, whale.movetwo.y),
                Are(3, 12, 80, 300, 910));
}

TEST(LevelReader, GivesEachKeyToItsObject) {
    TestLevel game(kEverything, "upthehills");
    const SceneGameLayer& level = game.layer();

    // The text has one point section but also three point lines inside the tractorbeam section.
    // Those are keys of the beam, so a single star is right.
    ASSERT_EQ(level.pointSprites.size(), 1u) << "the points of a beam are no stars";
    const PointSprite& star = *level.pointSprites[0];
    const MovePointData& arc = star.movePoints.at(0);
    // The line "move 300 400 60 180 90" is read as target x, target y, radius, arc and start
    // angle. The second move has a target and nothing else, which must be enough for it to be
    // kept.
    EXPECT_THAT(values(star.startPosition.x, star.movespeed, star.movedirection, star.countdown, arc.target.y,
                       arc.radius, arc.arc, arc.startAngle, star.movePoints.at(1).target.x),
                Are(100.7, 50, -1, 9, 400, 60, 180, 90, 500));

    const WindBox& wind = *level.windBoxes.at(0);
    // The last value, speed, has no key of its own. Before any finger is down it equals
    // speednormal, 4, and not speedactive, 20.
    EXPECT_THAT(values(wind.position.x, wind.size.width, wind.rotatesec, wind.rotation, wind.internalrotation,
                       wind.speedactive, wind.speednormal, wind.morphtime, wind.speed),
                Are(700, 300, 5, 10, 15, 20, 4, 0.5, 4));

    const GravityWell& well = *level.gravityWells.at(0);
    EXPECT_THAT(values(well.position.x, well.radius, well.forceactive, well.forcenormal, well.velocitymax,
                       well.velocitymin, well.acceleration, well.morphtime),
                Are(1000, 150, 30, 2, 14, 12, 9, 0.3));

    const Volcano& volcano = *level.volcanoes.at(0);
    EXPECT_THAT(values(volcano.position.x, volcano.height, volcano.rotation, volcano.elapsed,
                       volcano.angularvelocity),
                Are(1400, 400, 20, 0.5, 8));
    // In "timer 1 2 stop 9" the word that is no number ends the list, so the 9 is lost. The second
    // timer line adds its 3 to the list and does not replace it.
    EXPECT_THAT(volcano.timers, Are(1, 2, 3));

    const MonsterPlanet& planet = *level.monsterPlanets.at(0);
    EXPECT_THAT(values(planet.position.y, planet.radius, planet.spitvelocity, planet.rotationvelocitytarget,
                       planet.rotationacceleration),
                Are(400, 110, 18, 2, 0.1));

    const TractorBeam& beam = *level.tractorBeams.at(0);
    // The text asks for velocity 999, yet the beam is expected to have 200.
    EXPECT_THAT(values(beam.width, beam.velocity, beam.points.size()), Are(80, 200, 3));
    // Both portals have groupnormal 1, and that makes the second one the partner of the first
    // while nothing is touched.
    EXPECT_EQ(level.portals.at(0)->currentPartner, level.portals.at(1).get());

    const MorphShape& shape = *level.morphShapes.at(0);
    EXPECT_THAT(values(shape.position.x, shape.size.height, shape.anchorpoint.x, shape.morphtime,
                       shape.rotatesec, shape.rotatemorph, shape.scalemorph, shape.shadow.y),
                Are(400, 80, 100, 0.4, 11, 12, 1.5, -3));
    // Of these four it is the word false that turns a switch off. So "invert 0" counts as on, and
    // so does mirrorshape without any value.
    EXPECT_THAT(values(shape.constrain, shape.invert, shape.mirrorshape, shape.morph), Are(0, 1, 1, 0));
    // Channels from 0 to 255 are turned into hundredths and rounded up: 128 / 255 is 0.502 and
    // becomes 0.51. The alpha is taken as written. LevelWriterTest relies on the same rounding.
    EXPECT_THAT(values(shape.color.r, shape.color.g, shape.color.b, shape.color.a, shape.shadowcolor.a),
                Are(0.51, 0, 1, 0.9, 0.5));
    // The names are bound by the order of the members, so this also holds the order left, right,
    // bottom, top in place.
    const auto [left, right, bottom, top] = shape.renderoffset;
    EXPECT_THAT(values(left, right, bottom, top), Are(1, 2, 3, 4));
    EXPECT_EQ(shape.texture, "wood");
    EXPECT_EQ(shape.edgeFixtures.size(), 4u);
}

// Loads a level for each text and counts the objects that come out of it. A section becomes an
// object when its keyword stands at the very start of a line and a done at the start of a later
// line closes it.
TEST(LevelReader, KeepsOnlyTheSectionsThatAreWhole) {
    struct Case {
        std::string name;
        std::string text;
        // How many point, shape and portal sections become objects.
        std::size_t stars, shapes, portals;
    };
    // A line of exactly this length is read and, having no known keyword, passed over. With one
    // more character the reading ends there, so in the last case the point before the line counts
    // and the one after it does not.
    const std::string longest(LineReader::kLongestLine, 'x');
    // In the first case "pointless" opens a point and "done at last" closes it, while "shapename
    // slab" opens a shape and names it at once. In the case of a keyword inside a section, the
    // second point and the shape are read as keys of the first point, and the spare done closes
    // nothing. A portal is different: it opens within the shape, its done closes the portal alone,
    // and the shape then goes on to get its name.
    const Case cases[] = {
        {"keywords match by their start", "pointless\ndone at last\nshapename slab\ndone", 1, 1, 0},
        {"carriage returns", "shape\r\nshapename slab\r\ndone\r\n", 0, 1, 0},
        {"an indented keyword opens nothing", " point\ndone\n", 0, 0, 0},
        {"an indented done closes nothing", "point\n\tdone\n", 0, 0, 0},
        {"a keyword inside a section is a key", "point\npoint\nshape\ndone\ndone\n", 1, 0, 0},
        {"a shape needs a name", "shape\nsize 100 100\ndone\n", 0, 0, 0},
        {"the file ends first", "shape\nshapename slab\n", 0, 0, 0},
        {"a portal interrupts a section", "shape\nportal\ndone\nshapename slab\ndone\n", 0, 1, 1},
        {"the longest line", longest + "\npoint\ndone\n", 1, 0, 0},
        {"a longer one ends the file", "point\ndone\n" + longest + "x\npoint\ndone\n", 1, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TestLevel game(test.text);
        EXPECT_EQ(game.layer().pointSprites.size(), test.stars);
        EXPECT_EQ(game.layer().morphShapes.size(), test.shapes);
        EXPECT_EQ(game.layer().portals.size(), test.portals);
    }
}

// Packs many unusable values into one level, so it also shows that a bad line does not stop the
// reading of the sections after it.
TEST(LevelReader, LeavesTheDefaultForAValueItCannotUse) {
    TestLevel game(
        "general\nsize -900 700\nstart nan 5\nfinish 1e30 5\ngravity 0 -900000\ndone\n"
        "gravitywell\nradius\nforceactive inf\ndone\ntractorbeam\npoint 1 1\npoint 9\ndone\n"
        "whale\nmovespeed 70\ndone\nwhale\nforce 1 2\ndone\n");
    const SceneGameLayer& level = game.layer();

    // One bad number costs the whole pair: the 700 beside -900 is lost too, as are the 5 beside
    // nan and the 5 beside 1e30.
    EXPECT_EQ(level.levelSize, Size{});
    EXPECT_EQ(level.startPoint, Point{});
    EXPECT_EQ(level.finishPoint, Point{});
    EXPECT_EQ(level.physicsWorld->GetGravity(), b2Vec2(0, -9.81f));
    // A key without a value and a value of inf both leave the default, which is 10 for either
    // field.
    EXPECT_THAT(values(level.gravityWells.at(0)->radius, level.gravityWells.at(0)->forceactive), Are(10, 10));
    // The line "point 9" has no y and is dropped. That leaves the beam with one point, which is
    // too few to make a beam.
    EXPECT_TRUE(level.tractorBeams.empty());
    // The second whale section starts from the defaults and replaces the first, so the movespeed
    // of 70 is back at 0.
    EXPECT_THAT(values(level.levelWhale->movespeed, level.levelWhale->force.y), Are(0, 2))
        << "the second whale";
}

TEST(LevelReader, HasWaterOnlyInTheHills) {
    // The final 1 of the bg line asks for water. In upthehills the same 1 gives the level its
    // water, as the first test shows.
    TestLevel game("general\nsize 960 640\nbg space 0 0 1\ndone\n", "inorbit");
    EXPECT_FALSE(game.layer().hasWater);
}

// The scenery of the world brings in its shared sky, and with it the field of stars.
TEST(LevelReader, InOrbitTheSkyHasItsFieldOfStars) {
    TestLevel game("general\nsize 960 640\nbg space 0 0\ndone\n", "inorbit");
    // A multiset, because many nodes show the same picture and the stars are counted by how often
    // a frame turns up.
    std::multiset<const SpriteFrame*> shown;
    for (const auto& node : game.layer().sceneNodes) shown.insert(node->sprite->displayFrame());
    std::size_t stars = 0;
    for (const std::string& name : numberedFrames("inorbit_bg-star_", 3)) {
        const SpriteFrame* frame = pictures().frame(name);
        // Stops at a name without a picture, since a count for a null frame would say nothing
        // about stars.
        ASSERT_TRUE(frame) << name;
        EXPECT_GT(shown.count(frame), 0u) << name;
        stars += shown.count(frame);
    }
    EXPECT_EQ(stars, 50u);
}

// One section of each kind, set so that it acts on a ball that starts at (480, 500).
const std::vector<std::string> kSectionsInTheWay[] = {
    {"general", "size 960 640", "start 480 500", "finish 480 400", "gravity 0 -9", "bg hills 0 0 1"},
    {"whale", "force 1 5", "movespeed 50", "moveone 400 500", "movetwo 600 500"},
    {"panpoints", "coord 100 100"},
    {"point", "position 480 450", "movespeed 90", "movedirection 1", "countdown 1", "move 500 450 30 90 0"},
    {"wind", "position 480 500", "size 300 300", "rotatesec 9", "rotation 9", "internalrotation 9",
     "speedactive 9", "speednormal 9", "morphtime 1"},
    {"gravitywell", "position 470 480", "radius 100", "forceactive 9", "forcenormal 9", "velocitymax 9",
     "velocitymin 9", "acceleration 9", "morphtime 1"},
    {"volcano", "position 480 250", "height 300", "rotation 0", "elapsed 1", "angularvelocity 1",
     "timer 0.3 1"},
    {"portal", "position 480 440", "rotation 0", "groupnormal 0", "groupactive 0", "angularvelocity 1",
     "flip 1", "alloweddegrees 9", "allowedxexit 9"},
    {"monsterplanet", "position 480 340", "radius 120", "spitvelocity 9", "rotationvelocitytarget 9",
     "rotationacceleration 1"},
    {"tractorbeam", "width 100", "point 400 500", "point 700 500"},
    {"shape\nshapename slab", "position 480 420", "size 100 100", "anchorpoint 50 50", "morphtime 0.2",
     "rotation 9", "rotatesec 9", "rotatemorph 9", "scalemorph 2", "color 9 9 9 1", "shadow 1 1",
     "shadowcolor 9 9 9 1", "renderoffset 1 1 1 1"},
};

// The section with each value of one of its lines replaced.
std::string spoiled(const std::vector<std::string>& section, std::size_t spoiledLine,
                    const std::string& number) {
    std::string text;
    for (std::size_t i = 0; i < section.size(); ++i) {
        Line line(section[i]);
        if (i == spoiledLine) {
            // Keeps the key and the number of values: "size 960 640" with nan becomes "size nan
            // nan". The key has to be taken first, and word() then moves on through the values
            // until it returns an empty one.
            text += line.key();
            while (!line.word().empty()) text += " " + number;
        } else {
            text += line.text();
        }
        text += '\n';
    }
    return text + "done\n";
}

// The physics aborts the process on a NaN or a degenerate shape, and the sanitizers on a wild cast.
TEST(LevelReader, SurvivesHostileNumbersInEveryKey) {
    // The part that stays the same in each level. Its portal makes sure that the portal section
    // under test is not the only one.
    const std::string stage =
        "general\nsize 960 640\nstart 480 500\nfinish 900 50\ndone\nportal\nposition 0 900\ndone\n";
    // One game serves for all the texts. rewrite() changes the level's file and level() then loads
    // it again.
    TestLevel game(stage, "upthehills");
    for (const std::vector<std::string>& section : kSectionsInTheWay) {
        // Starts at 1 because element 0 opens the section and must stay intact. For the shape it
        // also holds the shapename line, as a shape without a name would be dropped and nothing
        // would be tested.
        for (std::size_t line = 1; line < section.size(); ++line) {
            // Zero and -1 make sizes degenerate or negative, 1e-38 is below the smallest normal
            // float, and 1e39 is above the largest, about 3.4e38.
            for (const char* number : {"0", "-1", "1e-38", "1000000", "-1000000", "1e39", "nan"}) {
                const std::string text = spoiled(section, line, number);
                SCOPED_TRACE(text);
                game.rewrite(stage + text);
                game.level(game.id);
                // Forty frames with the finger down and twenty after it is lifted, so that both
                // the active and the normal values of a section get to act on the ball.
                game.run("tap\n down\n frames 40\n up\n frames 20");
                ASSERT_TRUE(game.layer().ballBody()->GetPosition().IsValid());
            }
        }
    }
}

}  // namespace
}  // namespace vemo
