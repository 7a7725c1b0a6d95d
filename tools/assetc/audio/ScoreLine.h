#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetc {

// A line of a score that has at least one word once its comment is gone.
struct ScoreLine {
    [[noreturn]] void fail(const std::string& complaint) const;

    std::filesystem::path file;
    int number = 0;
    std::vector<std::string> words;
};

// The file's lines, with each `use` replaced by the lines of the file it names.
std::vector<ScoreLine> readScoreLines(const std::filesystem::path& file);

}  // namespace assetc
