#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <regex>
#include <sstream>

#include "core/Assets.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "solve/Commands.h"
#include "solve/Solution.h"
#include "solve/Table.h"
#include "support/Folders.h"

namespace vemo::solve {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The ball falls through a side wind. Only a press of the right length carries it over to the stars and the
// hole.
std::string windyLevel(const std::function<float(float)>& x = std::identity(), float gustTo = 0) {
    std::ostringstream text;
    text << "general\nsize 1400 1600\nstart " << x(300) << " 1500\nfinish " << x(800) << " 200\ndone\n"
         << "panpoints\ncoord " << x(800) << " 200\ndone\n"
         << "wind\nposition " << x(700) << " 1100\nsize 1400 900\nspeedactive 6\ninternalrotation " << gustTo
         << "\ndone\n";
    for (const int y : {230, 260, 290}) text << "point\nposition " << x(790) << ' ' << y << "\ndone\n";
    return text.str();
}

class Solve : public testing::Test {
protected:
    Solve() { writeLevel(1, windyLevel()); }

    void writeLevel(int number, const std::string& text) const {
        content.write("levels/" + levelFileName("inorbit", number), text);
    }
    std::vector<std::string> faultsWith(const std::string& timing,
                                        const std::string& idea = "An idea.") const {
        writeSolution(workshop.solutionFile(level), level, Timing::parse(timing), idea);
        return Review(workshop, level).faults;
    }

    TempFolder content;
    Workshop workshop{.content = content.path(), .assets = assetFolder(), .jobs = 2};
    LevelId level{"inorbit", 1};
    std::ostringstream output;
};

TEST(Timing, IsReadAsItIsWritten) {
    for (const char* text : {"0", "30 45-", "30 45-80 120-", "5 5-5 10-3600"})
        EXPECT_EQ(Timing::parse(text).text(), text);
    EXPECT_THAT(Timing::parse("30 45-80 120-").inputs, ElementsAre(30, 45, 80, 120));
    for (const char* text : {"", "30 45", "30 20-", "30 40- 50-60", "9999", "-1"}) {
        EXPECT_THROW(Timing::parse(text), HostError) << text;
    }
}

TEST(Timing, KeepsItsOrderInAHandThatSlips) {
    const struct {
        const char* timing;
        std::vector<int> slips;
        const char* slipped;
    } kCases[] = {
        {"30 45-80 120-", {-6, 6, -6, 0}, "24 51-74 120-"},
        {"3 8-", {-6, -6}, "0 2-"},
        // A press that would end before it began is the shortest that a hand makes.
        {"30 36-40 46-", {6, 0, -6, -6}, "36 37-38 40-"},
    };
    for (const auto& [timing, slips, slipped] : kCases)
        EXPECT_EQ(Timing::parse(timing).slipped(slips).text(), slipped) << timing;
}

TEST_F(Solve, FindsSavesAndDrawsAShortSolutionThatPassesEveryCheck) {
    const std::filesystem::path picture = content / "route.png";
    const Request request{workshop, level, {.seconds = 200}, "Let the wind do it.", picture};
    ASSERT_TRUE(findTiming(request, output)) << output.str();

    const Review review(workshop, level);
    EXPECT_THAT(review.faults, IsEmpty());
    EXPECT_LE(review.timing.size(), 3);
    EXPECT_EQ(review.neverPressing.text(), "fell 0*");
    const engine::Image image = engine::decodeImage(engine::readFile(picture).value()).value();
    // Green while the finger is up, orange while it is down.
    const auto isRoute = [](engine::Color pixel) {
        return pixel == engine::Color{140, 255, 140} || pixel == engine::Color{255, 150, 40};
    };
    EXPECT_GT(std::ranges::count_if(image.pixels, isRoute), 500) << "the route";

    // A hand's near miss is mended, and the idea stays.
    const Timing miss = review.timing.moved(1, 12);
    EXPECT_TRUE(refineTiming({workshop, level, {.seconds = 200, .start = miss}}, output)) << output.str();
    EXPECT_EQ(readIdea(workshop.solutionFile(level)), "Let the wind do it.");
}

TEST_F(Solve, PlaysARunTheSameWhateverWasPlayedBeforeIt) {
    const auto endOf = [](const solve::Run& run) {
        return std::tuple(run.text(), run.route.size(), run.route.back().ball);
    };
    const std::vector<Timing> timings{{{30}}, {{30, 36}}, {{30, 40, 70}}, {{31, 40, 90}}};
    std::vector<engine::Point> ends;
    {
        Simulator together(workshop, level);
        together.prepare(timings);
        for (const Timing& timing : timings) ends.push_back(together.quickRun(timing).route.back().ball);
    }
    // Nor when it goes on from a fork of another run part way.
    const std::vector<Timing> branches{{{30}}, {{30, 30}}, {{30, 36}}, {{30, 70}}, {{30, 3000}}};
    std::vector<decltype(endOf(solve::Run()))> branchEnds;
    {
        Simulator branched(workshop, level);
        branched.prepareBranches({{30}}, {30, 36, 70, 3000});
        for (const Timing& timing : branches) {
            ASSERT_TRUE(branched.hasPlayed(timing)) << timing.text();
            branchEnds.push_back(endOf(branched.quickRun(timing)));
        }
    }
    Simulator alone(workshop, level);
    for (std::size_t i = 0; i < timings.size(); ++i)
        EXPECT_EQ(alone.quickRun(timings[i]).route.back().ball, ends[i]);
    for (std::size_t i = 0; i < branches.size(); ++i)
        EXPECT_EQ(endOf(alone.quickRun(branches[i])), branchEnds[i]) << branches[i].text();
}

TEST_F(Solve, TellsWhatIsWrongWithALevel) {
    EXPECT_THAT(Review(workshop, level).faults, ElementsAre("there is no inorbit-1.txt"));
    EXPECT_THAT(faultsWith("30"), ElementsAre(HasSubstr("fails at 1280x720")));

    // A short drop through three stars, beside a bar that spins out of its canvas.
    content.write("shapes/shape-bar.dat",
                  "size 100 10\nstartshape 0 0\nstartshape 100 0\nstartshape 100 10\nstartshape 0 10\n"
                  "endshape 0 0\nendshape 100 0\nendshape 100 10\nendshape 0 10\n");
    const std::string star = "point\nposition 300 305\ndone\n";
    writeLevel(1, "general\nsize 1000 640\nstart 300 310\nfinish 300 300\ndone\n" + star + star + star +
                      "shape\nshapename bar\nposition 700 300\nsize 200 20\nrotatesec 90\ndone\n"
                      "gravitywell\nposition -50 0\ndone\n");
    const std::vector<std::string> faults = faultsWith("30 40-45", "");
    for (const char* fault : {"too short", "idea", "5 to 30 seconds", "never pressing", "holding throughout",
                              "no pan points", "shape 1 outgrows", "well lies outside"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
}

TEST_F(Solve, MeasuresHowOftenAHandsTimingStillWins) {
    // In such a gale the ball only reaches the hole with a press of 6 or 7 frames, which a hand that may be 6
    // frames off on each end makes in about one run of seven.
    writeLevel(1,
               std::regex_replace(windyLevel(), std::regex("speedactive 6"), "speedactive 90\nmorphtime 0"));
    // A short drop through three stars into the hole, whatever the finger does.
    const std::string star = "point\nposition 300 305\ndone\n";
    writeLevel(2, "general\nsize 960 640\nstart 300 310\nfinish 300 300\ndone\n" + star + star + star);
    const struct {
        int level;
        const char* timing;
        float hole;
        float allStars;
    } kCases[] = {
        {1, "30 90-96", 0.15f, 0.15f},
        // Its presses and gaps are shorter than the slips, which must not turn them round.
        {2, "30 36-42 48-", 1, 1},
    };
    for (const auto& [number, text, hole, allStars] : kCases) {
        const LevelId id{"inorbit", number};
        const Timing timing = Timing::parse(text);
        const auto measure = [&] {
            Simulator simulator(workshop, id);
            EXPECT_TRUE(simulator.quickRun(timing).wins(kAllStars)) << text;
            return measureForgiveness(simulator, timing);
        };
        const Forgiveness forgiveness = measure();
        EXPECT_NEAR(forgiveness.hole, hole, 0.1f) << text;
        EXPECT_NEAR(forgiveness.allStars, allStars, 0.1f) << text;
        EXPECT_EQ(forgiveness.isEnough(), hole == 1) << text;
        EXPECT_EQ(forgiveness.holeByInput.size(), timing.inputs.size()) << text;

        const Forgiveness again = measure();
        EXPECT_EQ(std::pair(again.hole, again.allStars), std::pair(forgiveness.hole, forgiveness.allStars))
            << "other hands for " << text;
    }
    EXPECT_THAT(faultsWith("30 90-96"), AllOf(Contains(HasSubstr("a hand reaches the hole in")),
                                              Contains(HasSubstr("a hand keeps three stars in")),
                                              Contains(HasSubstr("a late hand reaches the hole in")),
                                              Contains(HasSubstr("a late hand keeps three stars in"))));
}

TEST(Hands, SlipAsFarAsTheirSpreadAndTheLateOneMostlyLate) {
    const struct {
        Hand hand;
        int earliest;
        int latest;
        float meanSlip;
        float mostBeyond100Ms;  // the share of slips further off than 6 frames
    } kCases[] = {
        {kEvenHand, -6, 6, 0, 0},
        // Seldom as far as its ends: an even spread from -6 to 9 would be so late in 3 slips of 16.
        {kLateHand, -6, 9, 1.5f, 0.12f},
    };
    constexpr int kInputs = 10;
    for (const auto& [hand, earliest, latest, meanSlip, mostBeyond100Ms] : kCases) {
        std::vector<int> slips;
        for (int run = 0; run < Forgiveness::kRuns; ++run)
            std::ranges::copy(slipsOfHand(hand, run, kInputs), std::back_inserter(slips));
        EXPECT_EQ(std::ranges::min(slips), earliest) << hand.name;
        EXPECT_EQ(std::ranges::max(slips), latest) << hand.name;
        const float mean = static_cast<float>(std::accumulate(slips.begin(), slips.end(), 0)) /
                           static_cast<float>(slips.size());
        EXPECT_NEAR(mean, meanSlip, 0.6f) << hand.name;
        const auto beyond = std::ranges::count_if(slips, [](int slip) { return std::abs(slip) > 6; });
        EXPECT_LE(static_cast<float>(beyond) / static_cast<float>(slips.size()), mostBeyond100Ms)
            << hand.name;
        EXPECT_EQ(slipsOfHand(hand, 7, kInputs), slipsOfHand(hand, 7, kInputs)) << hand.name;
    }
}

TEST_F(Solve, RefusesALazyRouteThatWinsMoreThanTheLevelAsks) {
    // A short drop through three stars into the hole, whatever the finger does.
    const std::string star = "point\nposition 300 305\ndone\n";
    const std::string drop =
        "general\nsize 960 640\nstart 300 310\nfinish 300 300\ndone\n" + star + star + star;
    const struct {
        int level;
        const char* solution;
        const char* fault;  // empty when the lazy routes may win
    } kCases[] = {
        {2, "30 36-42 48-",
         "wins three stars, where the solution takes 2 presses: \"30\" hole 3*, \"30 30-\" to "
         "\"30 930-\" hole 3*"},
        // A player who tries their luck taps at once, wherever the solution taps.
        {2, "40 50-56 70-", "\"30 30-\" to \"30 930-\" hole 3*"},
        // In a world's first levels a single press may have a wide window.
        {3, "30 40-", ""},
        {4, "30 40-90", ""},
        {6, "30 40-", "wins more than a star, where its single press kept to the end"},
        {7, "30 40-90 100-", "wins more than a star, where the solution takes 2 presses"},
    };
    for (const auto& [number, solution, fault] : kCases) {
        level = {"inorbit", number};
        writeLevel(number, drop);
        const std::vector<std::string> faults = faultsWith(solution);
        const auto lazy = [](const std::string& each) { return each.starts_with("a lazy route"); };
        if (*fault == 0) {
            EXPECT_THAT(std::ranges::count_if(faults, lazy), 0) << solution;
        } else {
            EXPECT_THAT(faults, Contains(HasSubstr(fault))) << solution;
        }
    }

    // The designer sees the scan at a glance: every start of a hold wins three stars.
    EXPECT_TRUE(tryTiming({.workshop = workshop,
                           .level = level,
                           .search = {.start = Timing::parse("30 40-90 100-")},
                           .save = false},
                          output));
    EXPECT_THAT(output.str(),
                HasSubstr("alone hole 3*; a hold kept to the end from each 10 frames after it, a "
                          "second a group: 333333 333333 333333"));
}

TEST(LazyRoutes, ExcuseASinglePressKeptToTheEndOnlyWithinItsWindow) {
    const Outcome fell{Ending::Fell};
    const Outcome won{Ending::Hole, kAllStars};
    const Outcome twoStars{Ending::Hole, 2};
    const Outcome oneStar{Ending::Hole, 1};
    // Starts by tens of frames from the tap: the outcomes of a stretch of them, and the rest fall.
    struct Stretch {
        int first;
        int last;
        Outcome outcome;
    };
    const struct {
        int level;
        const char* solution;
        std::vector<Stretch> stretches;
        const char* offence;  // empty when none
    } kCases[] = {
        {6, "30 200-300", {{10, 22, won}}, ""},
        {6, "30 200-300", {{10, 23, won}}, "\"30 130-\" to \"30 260-\" hole 3*"},
        {6, "30 200-", {{10, 15, twoStars}, {16, 22, won}}, ""},
        // A level that comes round again gives a window each time.
        {6, "30 200-", {{10, 22, won}, {23, 23, oneStar}, {24, 36, won}}, ""},
        {6, "30", {{10, 10, twoStars}}, "\"30 130-\" hole 2*"},
        {6, "30 200-300 400-", {{10, 10, twoStars}}, "\"30 130-\" hole 2*"},
        {6, "30 200-300 400-", {{10, 40, oneStar}}, ""},
        {3, "30 200-300 400-", {{10, 40, twoStars}}, ""},
        {3, "30 200-300 400-", {{10, 10, won}}, "\"30 130-\" hole 3*"},
        {3, "30 200-", {{0, 90, won}}, ""},
    };
    for (const auto& [number, solution, stretches, offence] : kCases) {
        LazyRoutes routes{.tap = 30, .tapAlone = fell, .holds = std::vector(91, fell)};
        for (const auto& [first, last, outcome] : stretches)
            std::fill(routes.holds.begin() + first, routes.holds.begin() + last + 1, outcome);
        const std::vector<std::string> faults = lazyFaults(routes, Timing::parse(solution), number);
        if (*offence == 0) {
            EXPECT_THAT(faults, IsEmpty()) << number << ": " << solution;
        } else {
            EXPECT_THAT(faults, ElementsAre(testing::EndsWith(std::string(": ") + offence)))
                << number << ": " << solution;
        }
    }
}

TEST_F(Solve, KnowsALayoutWhenItIsMirroredOrShifted) {
    writeLevel(2, windyLevel([](float x) { return 1450 - x; }, 180));
    writeLevel(3, windyLevel([](float x) { return x * 1.4f; }));
    std::vector<Review> reviews;
    for (const LevelId& each : workshop.levels()) reviews.emplace_back(workshop, each);

    EXPECT_THAT(faultsAmong(reviews), ElementsAre("inorbit-1 and inorbit-2 share a layout"));
}

}  // namespace
}  // namespace vemo::solve
