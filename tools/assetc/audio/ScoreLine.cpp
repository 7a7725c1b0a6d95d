/*
 * Breaks score files into lines of words and remembers where each line came from, so that fail can
 * point to the right file even after `use` has mixed lines from several.
 */
#include "assetc/audio/ScoreLine.h"

#include <algorithm>
#include <iterator>

#include "assetc/Files.h"
#include "assetc/SourceError.h"

namespace assetc {
namespace {

std::vector<ScoreLine> linesOf(const std::filesystem::path& file) {
    // Only a word that starts with `#` opens a comment, so the sharp in "F#3" survives.
    const auto startsComment = [](const std::string& word) { return word.starts_with('#'); };
    std::vector<ScoreLine> lines;
    int number = 0;
    for (const std::string& text : readLines(file)) {
        // The number goes up for blank and comment lines too, to match what an editor shows.
        ScoreLine line{file, ++number, splitAtSpaces(text)};
        line.words.erase(std::ranges::find_if(line.words, startsComment), line.words.end());
        if (!line.words.empty()) lines.push_back(line);
    }
    return lines;
}

std::filesystem::path fileUsedBy(const ScoreLine& line) {
    const std::filesystem::path used = line.file.parent_path() / line.words.back();
    if (line.words.size() != 2 || !is_regular_file(used)) line.fail("'use' needs a file beside the score");
    return used;
}

}  // namespace

void ScoreLine::fail(const std::string& complaint) const {
    throw SourceError(file, number, complaint);
}

std::vector<ScoreLine> readScoreLines(const std::filesystem::path& file) {
    std::vector<ScoreLine> lines;
    for (const ScoreLine& line : linesOf(file)) {
        if (line.words[0] == "use") {
            // linesOf does not expand `use` itself, so files cannot include each other without
            // end.
            std::ranges::copy(linesOf(fileUsedBy(line)), std::back_inserter(lines));
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace assetc
