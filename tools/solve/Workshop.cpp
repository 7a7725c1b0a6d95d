/*
 * Turns the workshop's folders into game options, solution paths and a sorted list of levels, and
 * reaches the level on show. The options and the list walk the source folders through one helper.
 * Nothing is cached, so each call sees the disk as it is.
 */
#include "solve/Workshop.h"

#include <algorithm>
#include <regex>

#include "engine/Director.h"
#include "game/SceneGame.h"

namespace vemo::solve {

namespace fs = std::filesystem;

namespace {

// The folder, if it exists, and all folders below it.
std::vector<fs::path> foldersFrom(const fs::path& top) {
    // A missing folder gives an empty list, where the iterator would throw.
    if (!fs::is_directory(top)) return {};
    std::vector<fs::path> folders{top};
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    return folders;
}

}  // namespace

HeadlessOptions Workshop::gameOptions(SurfaceSize size, bool drawing) const {
    HeadlessOptions options{.size = size, .dataFolder = fs::path(), .drawing = drawing};
    for (const char* sources : {"levels", "shapes"}) {
        std::ranges::copy(foldersFrom(content / sources), std::back_inserter(options.assetFolders));
    }
    options.assetFolders.push_back(assets);
    return options;
}

fs::path Workshop::solutionFile(const LevelId& level, SurfaceSize size) const {
    // Only a size other than the usual one adds a suffix, which keeps its solutions apart.
    return content / "solutions" / (level.text() + (size == kUsualSize ? "" : '-' + size.text()) + ".txt");
}

std::vector<LevelId> Workshop::levels() const {
    // free-level-ice-12.dat gives world ice and number 12. At most four digits keep std::stoi in
    // range.
    const std::regex levelFile(R"(free-level-(\w+)-(\d{1,4})\.dat)");
    std::vector<LevelId> found;
    for (const fs::path& folder : foldersFrom(content / "levels")) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            std::smatch parts;
            if (std::regex_match(name, parts, levelFile)) found.push_back({parts[1], std::stoi(parts[2])});
        }
    }
    std::ranges::sort(found);
    return found;
}

SceneGameLayer& runningLevel() {
    // The cast gives null for no scene and for another kind of scene, so one test covers both.
    const auto* scene = dynamic_cast<SceneGame*>(director().scene());
    if (!scene) throw HostError("no level is running");
    return *scene->getLayer();
}

}  // namespace vemo::solve
