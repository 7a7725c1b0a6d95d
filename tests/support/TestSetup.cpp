/*
 * Lays a test's own assets over the real ones. Usually the host searches both folders, the test's
 * first; if assets are to be missing, it gets only a copy without them, because the real folder
 * would still supply them.
 */
#include "support/TestSetup.h"

#include "support/Folders.h"

namespace vemo {

TestAssets::TestAssets(const TestSetup& setup) {
    if (!setup.removed.empty()) std::filesystem::copy(assetFolder(), own_.path());
    for (const std::string& name : setup.removed) std::filesystem::remove(own_ / name);
    // Written last, so an asset that is both removed and supplied exists with the supplied
    // contents.
    for (const auto& [name, contents] : setup.assets) writeAsset(name, contents);
}

HeadlessOptions TestAssets::hostOptions(const TestSetup& setup) const {
    HeadlessOptions options{.size = setup.size,
                            .assetFolders = {own_.path()},
                            .dataFolder = setup.dataFolder,
                            .drawing = setup.drawing,
                            .sound = setup.sound};
    if (setup.removed.empty()) options.assetFolders.push_back(assetFolder());
    return options;
}

}  // namespace vemo
