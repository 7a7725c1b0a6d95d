#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

std::vector<std::string> readLines(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// The files of a folder that have the extension, sorted by name. A missing folder has none.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension);

std::vector<std::string> splitAtSpaces(const std::string& text);

}  // namespace assetc
