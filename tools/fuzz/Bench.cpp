/*
 * Supplies a game that is kept and reset between uses, a game started on given saved data, or an
 * engine without a game. The two kinds of game share game_, so newGame() ends whatever game was
 * handed out before.
 */
#include "fuzz/Bench.h"

#include <cstdlib>

#include "core/Prelude.h"
#include "engine/Director.h"
#include "engine/Store.h"

namespace vemo::fuzz {

Bench::Bench(std::filesystem::path assetFolder, bool drawing)
    : assetFolder_(std::move(assetFolder)), drawing_(drawing) {}

Driver& Bench::usedGame() {
    if (!game_) game_.emplace(options());
    // The old scene is replaced and a frame run before the resets, so what it stores or draws at
    // random until then is wiped too.
    director().replaceScene(makeNode<Scene>());
    game_->frames();
    store().reset();
    srand48(1);
    return *game_;
}

Driver& Bench::newGame(std::string_view savedData) {
    // The old game must end before its data folder is removed and written anew.
    game_.reset();
    hideScenery();
    HeadlessOptions saving = options();
    saving.dataFolder = folder_ / "data";
    std::filesystem::remove_all(*saving.dataFolder);
    folder_.write(*saving.dataFolder / kStoreFileName, savedData);
    return game_.emplace(saving);
}

HeadlessHost& Bench::bareEngine() {
    bareEngine_.emplace(options());
    const Size size = bareEngine_->options().size.toSize();
    // Both sizes are equal, so one point is one pixel.
    director().setView({size, size});
    return *bareEngine_;
}

// Drawing takes a small screen, which is quicker and has roundings of its own.
HeadlessOptions Bench::options() const {
    // Folders are searched in order, so a file in the temporary one hides the asset of the same
    // name.
    return {.size = drawing_ ? SurfaceSize{480, 320} : SurfaceSize(),
            .assetFolders = {folder_.path(), assetFolder_},
            .dataFolder = "",
            .drawing = drawing_};
}

void Bench::hideScenery() const {
    for (const auto& asset : std::filesystem::directory_iterator(assetFolder_)) {
        const std::string name = asset.path().filename();
        if (name.starts_with("sheet-") && !name.starts_with("sheet-hud")) write(name, "");
    }
}

}  // namespace vemo::fuzz
