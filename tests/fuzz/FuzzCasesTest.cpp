// Each file in cases/TARGET once broke the game, or is a seed that reaches what no shipped file does.

#include <regex>

#include "engine/Files.h"
#include "fuzz/Targets.h"
#include "support/Folders.h"
#include "support/Matchers.h"

namespace vemo {
namespace {

namespace fs = std::filesystem;

// Sorted, since a directory is walked in no fixed order and the order of the tests would change
// with it.
std::vector<fs::path> keptCases() {
    std::vector<fs::path> cases;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder() / "tests/fuzz/cases")) {
        if (entry.is_regular_file()) cases.push_back(entry.path());
    }
    std::ranges::sort(cases);
    return cases;
}

// The folder right above a file names its target: cases/level/two-balls.dat goes to "level".
std::string targetOf(const fs::path& file) {
    return file.parent_path().filename();
}

class FuzzCase : public testing::TestWithParam<fs::path> {};

TEST_P(FuzzCase, IsSurvivedWithAndWithoutDrawing) {
    const std::string file = engine::readFile(GetParam()).value();
    for (const bool drawing : {false, true}) {
        // Each pass gets its own bench, so nothing held by the first one reaches the second.
        fuzz::Bench bench(assetFolder(), drawing);
        EXPECT_NO_THROW(fuzz::targetNamed(targetOf(GetParam())).run(bench, file));
    }
}

// A test's name may hold only letters, digits and underscores, so level/two-balls.dat is tested as
// level_two_balls. Two files that differ only in their extension would get the same name, which
// googletest refuses.
INSTANTIATE_TEST_SUITE_P(Kept, FuzzCase, testing::ValuesIn(keptCases()), [](const auto& info) {
    return targetOf(info.param) + '_' + std::regex_replace(info.param.stem().string(), std::regex("-"), "_");
});

TEST(Fuzz, EveryReaderSurvivesAnEmptyFileAndOneOfNoise) {
    for (const fuzz::Target& target : fuzz::targets()) {
        fuzz::Bench bench(assetFolder(), false);
        for (const std::string_view file : {"", "\xff\xfe done\n\n\t-1e9 \\"}) {
            EXPECT_NO_THROW(target.run(bench, file)) << target.name;
        }
    }
}

}  // namespace
}  // namespace vemo
