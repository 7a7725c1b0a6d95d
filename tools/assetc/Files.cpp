/*
 * Reads, writes and lists files for the rest of the program, and throws Fault, which names the
 * path but no line, when a file cannot be opened or written.
 */
#include "assetc/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "assetc/SourceError.h"

namespace assetc {

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw Fault("cannot read " + file.string());
    std::vector<std::string> lines;
    // A last line without a newline still counts, and an empty file gives no lines.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a full disk might show up only in the destructor, which reports nothing.
    if (!(stream << bytes << std::flush)) throw Fault("cannot write " + file.string());
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // A directory is listed in no particular order, and sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> splitAtSpaces(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace assetc
