/*
 * Prints reviews as a table and finds the faults that show only when levels are set side by side.
 * stagesOf(), worldsOf() and turnsOfFeatures() group the reviews, and both printSummary() and the
 * fault finders work from these groups, so the printed means are the ones that are judged. Checks
 * on means and on rare features wait until their group is complete, while shared layouts are
 * looked for among any reviews. Each finder appends its text to one common list.
 */
#include "solve/Table.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace vemo::solve {

namespace {

constexpr int kLevelsPerStage = 10;
constexpr int kStagesPerWorld = 3;
constexpr int kLevelsPerWorld = kLevelsPerStage * kStagesPerWorld;
// Rare features are looked for only from this many reviews on.
constexpr std::size_t kLevelsInGame = 90;

// What a hand's runs must reach on average over each world, as shares.
constexpr float kWorldHole = 0.95f;
constexpr float kWorldAllStars = 0.75f;

// The names must be spelled as Survey spells its features, or a feature would count as being in no
// level. Features that are not listed, such as turning wind, have no minimum.
constexpr std::pair<const char*, int> kFewestTurns[] = {
    {"shape", 6},
    {"wind", 6},
    {"whale", 6},
    {"well", 6},
    {"planet", 6},
    {"beam", 6},
    {"volcano", 6},
    {"portal", 6},
    {"water", 6},
    {"moving star", 1},
    {"circling star", 1},
    {"timed star", 1},
    {"spinning shape", 1},
    {"changed gravity", 1},
    {"switching portal", 1},
};

// Of some levels: ten of one world, or all of a world.
struct Means {
    // Also the divisor in add(), so it has to go up before the means are touched.
    int levels = 0;
    float seconds = 0;  // the rest are means
    float inputs = 0;
    float hole = 0;
    float allStars = 0;
    float lateHole = 0;
    float lateAllStars = 0;

    void add(const Review& review) {
        const auto count = static_cast<float>(++levels);
        // Moves the mean by the new value's share of the difference, so no sums are kept. Values
        // 10, 20 and 30 take it from 0 to 10, 15 and 20; the first value replaces the initial 0
        // entirely.
        const auto mean = [count](float& mean, float value) { mean += (value - mean) / count; };
        mean(seconds, review.solved.seconds);
        mean(inputs, static_cast<float>(review.timing.size()));
        mean(hole, review.forgiveness.even.hole);
        mean(allStars, review.forgiveness.even.allStars);
        mean(lateHole, review.forgiveness.late.hole);
        mean(lateAllStars, review.forgiveness.late.allStars);
    }
};

// By first level.
std::map<LevelId, Means> stagesOf(const std::vector<Review>& reviews) {
    std::map<LevelId, Means> stages;
    for (const Review& review : reviews) {
        // Levels 1 to 10 give stage 0, 11 to 20 stage 1, and 21 to 30 stage 2. Any higher number
        // is held in the last stage. The key is the stage's first level, so level 17 is filed
        // under 11.
        const int stage = std::min((review.level.number - 1) / kLevelsPerStage, kStagesPerWorld - 1);
        stages[{review.level.world, stage * kLevelsPerStage + 1}].add(review);
    }
    return stages;
}

std::map<std::string, Means> worldsOf(const std::vector<Review>& reviews) {
    std::map<std::string, Means> worlds;
    for (const Review& review : reviews) worlds[review.level.world].add(review);
    return worlds;
}

// Counts levels, not objects: features is a set, so a level with three wells adds one turn.
std::map<std::string, int> turnsOfFeatures(const std::vector<Review>& reviews) {
    std::map<std::string, int> turns;
    for (const Review& review : reviews) {
        for (const std::string& feature : review.survey.features) ++turns[feature];
    }
    return turns;
}

std::string oneDecimal(float number) {
    return (std::ostringstream() << std::fixed << std::setprecision(1) << number).str();
}

void printCells(std::ostream& out, const std::vector<std::string>& cells) {
    // Widths are minimums, so a longer text pushes the rest of its row to the right. The last is 0
    // because nothing follows the timing. A row can have ten cells at most; shorter rows fill the
    // first columns.
    constexpr int kWidths[] = {16, 8, 8, 9, 8, 6, 8, 10, 10, 0};
    for (std::size_t i = 0; i < cells.size(); ++i) out << std::left << std::setw(kWidths[i]) << cells[i];
    out << '\n';
}

void findSharedLayouts(const std::vector<Review>& reviews, std::vector<std::string>& faults) {
    for (auto one = reviews.begin(); one != reviews.end(); ++one) {
        // Starting after the first of the pair compares each two levels once and no level with
        // itself.
        for (auto other = one + 1; other != reviews.end(); ++other) {
            if (!one->survey.sharesLayoutWith(other->survey)) continue;
            faults.push_back(one->level.text() + " and " + other->level.text() + " share a layout");
        }
    }
}

void findStagesThatDoNotGrow(const std::vector<Review>& reviews, std::vector<std::string>& faults) {
    const std::map<LevelId, Means> stages = stagesOf(reviews);
    for (const auto& [first, stage] : stages) {
        // The stage from 21 is compared with the one from 11 of the same world. A world's first
        // stage looks for number -9, finds nothing and is passed over.
        const auto before = stages.find({first.world, first.number - kLevelsPerStage});
        // Both stages need their ten levels, since a mean of fewer could shift as more are
        // reviewed.
        if (before == stages.end() || std::min(stage.levels, before->second.levels) < kLevelsPerStage)
            continue;
        // Both means must rise. Staying equal in either one is already a fault.
        if (stage.seconds > before->second.seconds && stage.inputs > before->second.inputs) continue;
        faults.push_back("the ten levels from " + first.text() + " do not grow in both time and inputs");
    }
}

void findWorldsThatAreHard(const std::vector<Review>& reviews, std::vector<std::string>& faults) {
    for (const auto& [world, means] : worldsOf(reviews)) {
        // A world is judged only when it has 30 reviews.
        if (means.levels < kLevelsPerWorld) continue;
        // For each hand, the share of runs that reach the hole, then the share that keep three
        // stars. Each is checked by itself, so one world can give up to four faults.
        const std::pair<const Hand&, std::pair<float, float>> hands[] = {
            {kEvenHand, {means.hole, means.allStars}},
            {kLateHand, {means.lateHole, means.lateAllStars}},
        };
        for (const auto& [hand, shares] : hands) {
            const std::string name = " a " + std::string(hand.name);
            if (shares.first < kWorldHole) {
                faults.push_back("in " + world + name + " reaches the hole in " + percent(shares.first) +
                                 " of its runs, under " + percent(kWorldHole));
            }
            if (shares.second < kWorldAllStars) {
                faults.push_back("in " + world + name + " keeps three stars in " + percent(shares.second) +
                                 " of its runs, under " + percent(kWorldAllStars));
            }
        }
    }
}

void findRareFeatures(const std::vector<Review>& reviews, std::vector<std::string>& faults) {
    // Not const, because looking up a feature that no level has adds it with 0 turns, and so it is
    // reported too.
    std::map<std::string, int> turns = turnsOfFeatures(reviews);
    for (const auto& [feature, fewest] : kFewestTurns) {
        if (turns[feature] >= fewest) continue;
        faults.push_back(std::string(feature) + " is in fewer than " + std::to_string(fewest) + " levels");
    }
}

}  // namespace

std::string percent(float share) {
    // Rounds to the nearest whole number, so 0.834 gives 83%.
    return std::to_string(std::lround(share * 100)) + '%';
}

void printHeading(std::ostream& out) {
    printCells(out, {"level", "time", "inputs", "forgive", "with 3*", "late", "late 3*", "never", "always",
                     "timing"});
}

void printRow(const Review& review, std::ostream& out) {
    const Forgivenesses& shares = review.forgiveness;
    // The cells must keep the order of printHeading(), as only their position ties them to a
    // column.
    printCells(out, {review.level.text(), oneDecimal(review.solved.seconds),
                     std::to_string(review.timing.size()), percent(shares.even.hole),
                     percent(shares.even.allStars), percent(shares.late.hole), percent(shares.late.allStars),
                     review.neverPressing.text(), review.alwaysHolding.text(), review.timing.text()});
    for (const std::string& fault : review.faults) out << "    FAULT: " << fault << '\n';
    out << std::flush;  // the next row is seconds away
}

void printSummary(const std::vector<Review>& reviews, std::ostream& out) {
    const auto printMeans = [&out](const std::string& name, const Means& means) {
        // The first seven columns of the table, so the means stand under the same headings. The
        // last three hold texts, which have no mean.
        printCells(out, {name, oneDecimal(means.seconds), oneDecimal(means.inputs), percent(means.hole),
                         percent(means.allStars), percent(means.lateHole), percent(means.lateAllStars)});
    };
    out << "\nmeans of ten from\n";
    for (const auto& [first, stage] : stagesOf(reviews)) printMeans(first.text(), stage);
    out << "\nmeans of the world\n";
    for (const auto& [world, means] : worldsOf(reviews)) printMeans(world, means);
    out << "\nof " << reviews.size() << " levels";
    for (const auto& [feature, levels] : turnsOfFeatures(reviews)) out << ", " << feature << ' ' << levels;
    out << '\n';
}

// Shared layouts come first, then stages, worlds and features. With fewer reviews than the whole
// game has, a feature might only seem rare, so that check is left out.
std::vector<std::string> faultsAmong(const std::vector<Review>& reviews) {
    std::vector<std::string> faults;
    findSharedLayouts(reviews, faults);
    findStagesThatDoNotGrow(reviews, faults);
    findWorldsThatAreHard(reviews, faults);
    if (reviews.size() >= kLevelsInGame) findRareFeatures(reviews, faults);
    return faults;
}

}  // namespace vemo::solve
