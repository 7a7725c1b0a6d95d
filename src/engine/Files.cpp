/*
 * Finds and reads files by relative name in an ordered list of folders, and replaces files whole.
 * Lookups go through find(), which turns away absolute names and those with a .. step before it
 * tries the folders. replaceFile() clears old temporary files, writes and syncs a new one beside
 * the target and renames it into place. Failures come back as an empty optional or an error code.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kTemporarySuffix[] = ".new-";

// Any .. step is refused, even in a/../b, which would stay inside. A NUL is refused because the
// system would end the path there.
bool staysInside(std::string_view name) {
    const fs::path path = name;
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        // An interrupted call gives -1, which must take nothing off; after a short write the rest
        // goes round again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return {};
}

// Made new under a name of its own, so that neither a link planted in the folder nor another save is written
// through.
std::error_code createTemporary(const fs::path& file, fs::path& temporary, int& descriptor) {
    constexpr int kAttempts = 100;
    static unsigned saves = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary =
            file.string() + kTemporarySuffix + std::to_string(getpid()) + '-' + std::to_string(++saves);
        // O_EXCL fails on a name that exists, even as a link, and the next number is tried; any
        // other error ends the attempts.
        descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) return {};
        if (errno != EEXIST) break;
    }
    return lastError();
}

// Whether a name is that of a temporary file of createTemporary(), or of the one of older versions, which had
// no numbers. Any other name beside the file is someone else's.
bool isTemporaryOf(std::string_view name, std::string_view prefix) {
    // For store.txt the prefix is store.txt.new-, so store.txt.new matches here and
    // store.txt.new-41-2 passes below, while store.txt.new-41 fails for want of a second number.
    if (std::string(name) + '-' == prefix) return true;
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && isNumber(name.substr(0, dash)) &&
           isNumber(name.substr(dash + 1));
}

// A save that was killed leaves its temporary file behind.
void clearLeftovers(const fs::path& file) {
    const std::string prefix = file.filename().string() + kTemporarySuffix;
    // Gathered first and removed afterwards, so that the folder does not change during the walk.
    std::vector<fs::path> leftovers;
    std::error_code ignored;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    for (fs::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
        const std::string name = entry->path().filename().string();
        const bool isNamedSo = isTemporaryOf(name, prefix);
        const bool isFolder = entry->symlink_status(ignored).type() == fs::file_type::directory;
        if (isNamedSo && !isFolder) leftovers.push_back(entry->path());
    }
    // A link goes, and never what it points to.
    for (const fs::path& leftover : leftovers) fs::remove(leftover, ignored);
}

std::error_code writeAndSync(int descriptor, std::string_view contents) {
    std::error_code error = writeAll(descriptor, contents);
    if (!error && fsync(descriptor) != 0) error = lastError();
    // Closed even after an error, and the first error is the one kept.
    if (close(descriptor) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

void Files::searchFirst(const fs::path& folder) {
    // Taken out first, so that a folder already listed moves to the front and is not searched
    // twice.
    std::erase(folders_, folder);
    folders_.insert(folders_.begin(), folder);
}

std::optional<fs::path> Files::fullPath(std::string_view name) {
    std::optional<fs::path> path = find(name);
    if (!path) reportMissing(name);
    return path;
}

std::optional<std::uintmax_t> Files::size(std::string_view name) const {
    const std::optional<fs::path> path = find(name);
    std::error_code error;
    const std::uintmax_t bytes = path ? fs::file_size(*path, error) : 0;
    // An empty file gives 0 and a missing one nothing; unlike read(), this does not report it.
    if (!path || error) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::read(std::string_view name) {
    const std::optional<fs::path> path = find(name);
    std::optional<std::string> contents = path ? readFile(*path) : std::nullopt;
    if (!contents) reportMissing(name);
    return contents;
}

std::optional<fs::path> Files::find(std::string_view name) const {
    if (!staysInside(name)) return std::nullopt;
    for (const fs::path& folder : folders_) {
        fs::path path = folder / name;
        std::error_code ignored;
        // The first folder with a regular file of that name wins; a check that fails just moves on
        // to the next folder.
        if (fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if the file has become shorter since its size was taken; an empty file reads as an
    // empty string.
    if (!stream.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

std::error_code replaceFile(const fs::path& file, std::string_view contents) {
    clearLeftovers(file);
    fs::path temporary;
    int descriptor = -1;
    if (std::error_code error = createTemporary(file, temporary, descriptor)) return error;
    std::error_code error = writeAndSync(descriptor, contents);
    // Only synced contents take the file's name, and the rename replaces it in one step, so a
    // failed save leaves the old file whole.
    if (!error) fs::rename(temporary, file, error);
    if (error) unlink(temporary.c_str());
    return error;
}

}  // namespace engine
