// What holds for wind boxes, volcanoes, portals, tractor beams and water alike.

#include "engine/Files.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

// Ends with a closed section so that others can be appended. The final 1 asks for water.
constexpr char kGeneral[] = "general; size 1280 720; start 640 600; bg any 0 0 1; done;";

// Counts the node itself and everything below it.
std::size_t countNodes(const Node* node) {
    std::size_t count = 1;
    for (const Node* child : node->children()) count += countNodes(child);
    return count;
}

TEST(LevelObjects, HaveAllTheirPicturesInEveryWorld) {
    for (const char* world : {"upthehills", "inorbit", "intothedeep"}) {
        TestLevel level(std::string(kGeneral) +
                            "wind; position 200 600; size 300 200; done;"
                            "volcano; position 200 200; timer 0 9; done;"
                            "portal; position 1000 200; done;"
                            "tractorbeam; point 300 400; point 1200 400; done",
                        world);
        level.tap();
        // The ball has to fall out of the level first, so that pictures asked for during play are
        // included and not just those loaded at the start.
        ASSERT_TRUE(level.runUntil([&] { return level.ballPosition().y < 0; }));
        EXPECT_THAT(files().missing(), testing::IsEmpty()) << world;
    }
}

TEST(LevelObjects, SurviveAbsurdValues) {
    // Each # stands for the value under test. The other numbers keep the object in the ball's way
    // or bring out a special case, such as beam points half a point apart.
    const std::string sections[] = {
        "wind; position 640 400; size # #; speednormal #; speedactive #; rotatesec #; morphtime #; done",
        "wind; position # #; size 300 300; rotation #; speednormal #; done",
        "volcano; position 640 300; height #; angularvelocity #; elapsed #; timer 0.01 #; done",
        "volcano; position # #; rotation #; timer # # #; elapsed 1e6; done",
        "tractorbeam; width #; point 640 500; point # #; point 640 #; done",
        "tractorbeam; point 640 500; point 640.5 500; point # 500; done",
        "portal; position 640 300; done; portal; position # #; rotation #; angularvelocity #;"
        "alloweddegrees #; allowedxexit #; groupactive #; done",
    };
    for (const std::string& section : sections) {
        for (const char* value : {"1e6", "-1e6", "0", "1e-20", "nan"}) {
            std::string text = section;
            while (text.find('#') != std::string::npos) text.replace(text.find('#'), 1, value);
            SCOPED_TRACE(text);

            TestLevel level(kGeneral + text);
            // Thrown downwards from just above the objects at x 640, so that the ball meets them
            // both before and after the finger comes down.
            level.throwBall({640, 520}, {0, -10});
            level.frames(25);
            level.down();
            level.frames(25);
            EXPECT_TRUE(level.ball()->GetPosition().IsValid());
            // Bounds what an absurd size or time may create, as a huge wind box or a tiny timer
            // could otherwise fill the level with nodes.
            EXPECT_LT(countNodes(&level.layer()), 10000u);
        }
    }
}

}  // namespace
}  // namespace vemo
