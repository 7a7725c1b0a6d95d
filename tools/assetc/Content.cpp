/*
 * Picks the `.art` sources behind an asset and collects the frames drawn from them. The public
 * methods start an empty list that travels by reference through drawFolder and draw into a new
 * Interpreter for each source, so several sources share one list. Nothing but the root path
 * outlives a call.
 */
#include "assetc/Content.h"

#include <algorithm>

#include "assetc/Files.h"
#include "assetc/language/Interpreter.h"

namespace assetc {
namespace {

constexpr std::string_view kWorldSheetPrefix = "sheet-w_";
constexpr std::string_view kPlayableWorlds[] = {"upthehills", "inorbit", "intothedeep"};

}  // namespace

// "sheet-w_inorbit" gives the world "inorbit", so the folder shared by the playable worlds is
// drawn before the sheet's own. Without the prefix the world is empty, matches no playable world,
// and leaves just the sheet's folder.
std::vector<Frame> Content::drawSheet(const std::string& sheet) const {
    const std::string world =
        sheet.starts_with(kWorldSheetPrefix) ? sheet.substr(kWorldSheetPrefix.size()) : "";
    std::vector<Frame> frames;
    if (std::ranges::count(kPlayableWorlds, world) > 0)
        drawFolder(root_ / "sheets" / "worlds", world, frames);
    drawFolder(root_ / "sheets" / sheet, world, frames);
    return frames;
}

std::vector<Frame> Content::drawImages() const {
    std::vector<Frame> frames;
    drawFolder(root_ / "images", "", frames);
    return frames;
}

std::vector<Frame> Content::drawSource(const std::filesystem::path& source, const std::string& world) const {
    std::vector<Frame> frames;
    draw(source, world, frames);
    return frames;
}

void Content::draw(const std::filesystem::path& source, const std::string& world,
                   std::vector<Frame>& frames) const {
    Interpreter(root_, frames).runSource(source, world);
}

void Content::drawFolder(const std::filesystem::path& folder, const std::string& world,
                         std::vector<Frame>& frames) const {
    for (const auto& source : filesIn(folder, ".art")) draw(source, world, frames);
}

}  // namespace assetc
