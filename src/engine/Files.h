#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Finds assets by name inside the asset folders, and never outside them.
class Files {
public:
    // Earlier folders are searched first.
    explicit Files(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    // Puts a folder ahead of all others.
    void searchFirst(const std::filesystem::path& folder);

    // Asks without recording the name as missing.
    bool exists(std::string_view name) const { return find(name).has_value(); }
    std::optional<std::filesystem::path> fullPath(std::string_view name);
    // In bytes, without reading it. Nothing for a file that is missing or cannot be asked.
    std::optional<std::uintmax_t> size(std::string_view name) const;
    std::optional<std::string> read(std::string_view name);

    // The names of all files, frames and sounds that were asked for in vain.
    const std::set<std::string, std::less<>>& missing() const { return missing_; }
    void reportMissing(std::string_view name) { missing_.emplace(name); }

private:
    std::optional<std::filesystem::path> find(std::string_view name) const;

    std::vector<std::filesystem::path> folders_;
    std::set<std::string, std::less<>> missing_;
};

Files& files();

std::optional<std::string> readFile(const std::filesystem::path& file);

// Writes a new file beside the old one, syncs it and renames it into place, so that a failure or a kill
// leaves the old contents whole. The new file has a name of its own and is never opened through a link; what
// a killed save left beside the file goes.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine
