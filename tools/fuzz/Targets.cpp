/*
 * Tries arbitrary bytes on one of the game's readers at a time. A trial writes them to the bench's
 * folder under a name that is read later, or starts a game with them as its saved data, and then
 * visits the screens that use them. Pictures, frame lists and fonts need no game and are shown in
 * a bare engine. A trial fails by the exception that leaves its function.
 */
#include "fuzz/Targets.h"

#include <zlib.h>

#include <algorithm>
#include <numeric>

#include "core/Assets.h"
#include "core/Navigation.h"
#include "core/TumbleVemo.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/FrameList.h"
#include "engine/Pictures.h"
#include "game/SceneGameLayer.h"
#include "level/LevelWriter.h"
#include "monkey/Monkey.h"
#include "monkey/Sight.h"
#include "screens/MenuNavigation.h"

namespace vemo::fuzz {
namespace {

// Only this world has water.
const LevelId kLevel{"upthehills", 1};
// Must stay below kLevel, from which it is built: the constants of one file are initialised in the
// order they stand.
const std::string kLevelFile = levelFileName(kLevel.world, kLevel.number);

// The ball falls on the outline, which is there once as it stands and once with every change a level can
// make.
constexpr char kLevelWithOutline[] =
    "general\nsize 960 640\nstart 300 420\nfinish 900 100\ndone\n"
    "shape\nshapename fuzz\nposition 300 250\ndone\n"
    "shape\nshapename fuzz\nposition 400 250\nsize 300 200\nanchorpoint 150 100\nconstrain false\n"
    "invert true\nmirrorshape true\nrotation 30\nrotatesec 40\nrotatemorph 50\nscalemorph 1.5\ndone\n";
constexpr char kLevelWithScenery[] = "general\nsize 2000 2000\nstart 300 900\nbg upthehills 0 40 1\ndone\n";
// Start and finish are one point, 300 300, so a tap and some waiting are enough for winLevel().
constexpr char kLevelWonAtOnce[] =
    "general\nsize 960 640\nstart 300 300\nfinish 300 300\ndone\npoint\nposition 300 300\ndone\n";

// Fixed, so that the touches are drawn alike in every trial and a failure can be repeated.
constexpr unsigned kMonkeySeed = 1;

// The script asks for ninety frames, 10 + 50 + 30, before the random touches, which may press a
// button and leave the level.
void playLevel(Driver& game) {
    game.level(kLevel);
    game.run("tap\n frames 10\n down\n frames 50\n up\n frames 30");
    Monkey(game, kMonkeySeed).touch(30);
}

// Then plays what was saved, from the opening pan on.
void editLevel(Driver& game) {
    game.edit(kLevel);
    Monkey(game, kMonkeySeed).touch(40);
    SceneGameLayer* level = levelOnShow();
    // A level that cannot be written whole, or was not read whole, is not written at all.
    const bool writable =
        level && level->leftOutOfFile.empty() && !LevelWriter::firstLineTooLong(LevelWriter::textOf(*level));
    // savelevel() is called for an unwritable level as well; its refusal is a failure only if the
    // level was writable.
    if (level && level->editMode && !level->savelevel() && writable)
        throw HostError("the level cannot be saved");
    openLevel(kLevel, OpeningPan::Shown);
    game.run("frames 35\n tap\n frames 15");
}

void browseWorlds(Driver& game) {
    QB_PreLoadAssets();
    ShowTitleScreen(0);
    game.run("frames 5\n tap\n frames 10");
    for (int world = 0; world < 2; ++world) {
        ReturnToTitle(world, world == 0 ? -5 : 16);
        game.until("fading", "false", 60);
        Monkey(game, kMonkeySeed).touch(60);
    }
}

void winLevel(const Bench& bench, Driver& game) {
    bench.write(kLevelFile, kLevelWonAtOnce);
    game.level(kLevel);
    game.run("tap\n until won true 600\n frames 5");
}

// Playing comes first, because the editor can save over the file that is being tried.
void tryLevel(Bench& bench, std::string_view file) {
    if (file.empty()) return;  // which counts as no level
    bench.write(kLevelFile, file);
    Driver& game = bench.usedGame();
    playLevel(game);
    editLevel(game);
}

void tryShape(Bench& bench, std::string_view file) {
    bench.write("shape-fuzz.dat", file);
    bench.write(kLevelFile, kLevelWithOutline);
    Driver& game = bench.usedGame();
    playLevel(game);
    editLevel(game);
}

// One file serves as five scenes, and the steps below open the level, the star map, the tutorial
// and the worlds in turn.
void tryScene(Bench& bench, std::string_view file) {
    for (const char* name : {"upthehills_ingame", "upthehills_worldselect", "upthehills_worldselect_idle",
                             "starmap_upthehills", "tutorial_basics"}) {
        bench.write(std::string("scene-") + name + ".dat", file);
    }
    bench.write(kLevelFile, kLevelWithScenery);
    Driver& game = bench.usedGame();
    game.level(kLevel);
    game.run("tap\n frames 20\n starmap");
    ShowTutorialScreen();
    game.frames(30);
    browseWorlds(game);
}

void tryWorldList(Bench& bench, std::string_view file) {
    bench.write(kWorldListFile, file);
    // The try covers the start alone: a HostError from a later screen still fails the trial.
    Driver* game = nullptr;
    try {
        game = &bench.newGame();
    } catch (const HostError&) {
        return;  // the game does not start without a world
    }
    browseWorlds(*game);
    game->starmap();
    // The level belongs to this world, so it is played only if the changed list still names it.
    if (std::ranges::count(readWorldList(), kLevel.world, &WorldInfo::name) > 0) winLevel(bench, *game);
}

void tryLevelList(Bench& bench, std::string_view file) {
    bench.write("free-levels-upthehills.dat", file);
    bench.write("free-levels-inorbit.dat", file);
    browseWorlds(bench.usedGame());
}

void tryStore(Bench& bench, std::string_view file) {
    Driver& game = bench.newGame(file);
    browseWorlds(game);
    game.starmap();
    winLevel(bench, game);

    const int score = game.state<int>("score");
    game.restart();
    // The store may already hold a better result, so only a lower one fails: with a score of 500,
    // 900 passes and 400 throws.
    if (TumbleVemo::SharedVemo()->GetResults_Points(kLevel.world, kLevel.number) < score) {
        throw HostError("the result is lost");
    }
}

// Shows what `fill` puts into a scene, with no game around it.
void showAlone(Bench& bench, const std::function<void(Scene&)>& fill) {
    // Comes first, since `fill` makes nodes and loads pictures that need an engine.
    HeadlessHost& host = bench.bareEngine();
    Scene* scene = makeNode<Scene>();
    fill(*scene);
    director().replaceScene(scene);
    host.frames();
}

void tryFrameList(Bench& bench, std::string_view file) {
    bench.write("fuzz.plist", file);
    showAlone(bench, [file](Scene& scene) {
        pictures().addFrames("fuzz.plist");
        // Parsed here as well to learn the names, as each frame gets a sprite. A list that cannot
        // be parsed gives none, and only addFrames() is tried.
        const FrameList list = FrameList::parse(file).value_or(FrameList());
        for (const FrameList::Frame& frame : list.frames) scene.addChild(Sprite::withFrame(frame.name));
    });
}

std::string compressed(std::string_view payload) {
    // Room for the worst case; compress() then sets `size` to the true length, to which the stream
    // is cut below.
    uLongf size = compressBound(payload.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(payload.data()),
             payload.size());
    // The length is given because the text holds zero bytes and would otherwise end at the first.
    std::string header("CCZ!\0\0\0\2\0\0\0\0", 12);
    // Appends the unpacked size with its highest byte first: 300 becomes 0, 0, 1, 44.
    for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(payload.size() >> shift);
    return header + stream.substr(0, size);
}

// No changed byte would get past the checksum, so the file is also tried as the contents of an intact stream.
void tryTexture(Bench& bench, std::string_view file) {
    bench.write("fuzz.png", file);
    bench.write("fuzz.pvr.ccz", compressed(file));
    showAlone(bench, [](Scene& scene) {
        for (const char* name : {"fuzz.png", "fuzz.pvr.ccz"}) scene.addChild(Sprite::withFile(name));
    });
}

void tryFont(Bench& bench, std::string_view file) {
    std::string everyCharacter(256, '\0');
    std::iota(everyCharacter.begin(), everyCharacter.end(), '\0');
    bench.write("fuzz.fnt", file);
    showAlone(bench, [&](Scene& scene) { scene.addChild(makeNode<Label>(everyCharacter, "fuzz.fnt")); });
}

constexpr Target kTargets[] = {
    {"level", tryLevel},         {"shape", tryShape},
    {"scene", tryScene},         {"worldlist", tryWorldList},
    {"levellist", tryLevelList}, {"store", tryStore},
    {"framelist", tryFrameList}, {"texture", tryTexture, false},
    {"font", tryFont},
};

}  // namespace

std::span<const Target> targets() {
    return kTargets;
}

const Target& targetNamed(std::string_view name) {
    // An empty name, which main passes if there is no --target, matches no row and throws.
    const Target* target = std::ranges::find(kTargets, name, &Target::name);
    if (target == std::end(kTargets)) throw HostError("there is no target \"" + std::string(name) + '"');
    return *target;
}

}  // namespace vemo::fuzz
