/*
 * Answers questions about the running game by field name. One table pairs each name with a
 * function that reads the value afresh from the host, the engine's globals or the scene on show,
 * and both the single lookup and the full listing go through it. A reader that needs another scene
 * than the present one returns an empty Value, which the listing leaves out.
 */
#include "drive/State.h"

#include <algorithm>
#include <functional>

#include "core/CurrentLevel.h"
#include "core/Prelude.h"
#include "drive/HeadlessHost.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Renderer.h"
#include "game/SceneGame.h"
#include "host/HostError.h"
#include "screens/LoadingScene.h"
#include "screens/SceneCutsceneIntro.h"
#include "screens/SceneIntro.h"
#include "screens/SceneProgress.h"
#include "screens/SceneSettings.h"
#include "screens/SceneTutorial.h"
#include "worldselect/WorldSelect.h"

namespace vemo {

namespace {

// Null when the scene is of another kind or there is none, so callers must test it.
template <class Screen>
Screen* sceneAs() {
    return dynamic_cast<Screen*>(director().scene());
}

// The first match wins, so a class derived from another one in this list has to be tested before
// it. A scene of no listed kind gives an absent value.
Value sceneName() {
    // The literal becomes a std::string and not a bool, since std::variant rules out the
    // conversion from pointer to bool.
    if (sceneAs<SceneIntro>()) return "intro";
    if (sceneAs<SceneCutsceneIntro>()) return "cutscene";
    if (sceneAs<WorldSelect>()) return "worldselect";
    if (sceneAs<LoadingScene>()) return "loading";
    if (sceneAs<SceneTutorial>()) return "tutorial";
    if (sceneAs<SceneProgress>()) return "starmap";
    if (sceneAs<SceneSettings>()) return "settings";
    if (sceneAs<SceneGame>()) return "level";
    return {};
}

// Absent outside the world select.
Value viewName() {
    const WorldSelect* scene = sceneAs<WorldSelect>();
    if (!scene) return {};
    switch (scene->getLayer()->view) {
        case WorldSelectLayer::View::Worlds: return "world";
        case WorldSelectLayer::View::Levels: return "levels";
        default: return "title";
    }
}

// The track's name, as the game asks for it.
Value musicName() {
    // Folder and extension are cut off: "music/theme.ogg" gives "theme". An empty path gives an
    // empty text, which still counts as present.
    return std::filesystem::path(audio().music()).stem().string();
}

Value missingAssets() {
    return std::vector<std::string>(files().missing().begin(), files().missing().end());
}

// Absent outside a level.
template <auto member>
Value levelField(const HeadlessHost&) {
    // std::invoke takes a data member, a member function or a free function such as ballPosition,
    // so one template serves all the level fields. The result must convert to an alternative of
    // Value.
    const SceneGame* scene = sceneAs<SceneGame>();
    return scene ? Value(std::invoke(member, *scene->getLayer())) : Value();
}

Point ballPosition(const SceneGameLayer& level) {
    return positionOf(level.ballBody());
}

// The reader is a plain function pointer and can carry no state of its own.
struct Field {
    std::string_view name;
    Value (*read)(const HeadlessHost&);
};

// readState lists the fields in this order. A lambda whose body yields another type needs "->
// Value", because the pointer in Field asks for exactly that return type.
constexpr Field kFields[] = {
    {"frame", [](auto& host) -> Value { return host.frame(); }},
    {"scene", [](auto&) { return sceneName(); }},
    {"fading", [](auto&) -> Value { return director().isFading(); }},
    {"world", [](auto&) -> Value { return QB_GetCurrentWorld(); }},
    {"level", [](auto&) -> Value { return QB_GetCurrentLevel(); }},
    {"music", [](auto&) { return musicName(); }},
    {"exited", [](auto& host) -> Value { return host.hasExited(); }},
    {"drawCalls", [](auto&) -> Value { return renderer().drawCalls(); }},
    {"missing", [](auto&) { return missingAssets(); }},
    {"view", [](auto&) { return viewName(); }},
    {"edit", levelField<&SceneGameLayer::editMode>},
    {"started", levelField<&SceneGameLayer::started>},
    {"paused", levelField<&SceneGameLayer::paused>},
    {"won", levelField<&SceneGameLayer::won>},
    {"stars", levelField<&SceneGameLayer::collectedStars>},
    {"score", levelField<&SceneGameLayer::finalScore>},
    {"ball", levelField<&ballPosition>},
};

}  // namespace

Value readField(const HeadlessHost& host, std::string_view name) {
    const auto field = std::ranges::find(kFields, name, &Field::name);
    if (field == std::end(kFields)) throw HostError("the state has no field \"" + std::string(name) + '"');
    return field->read(host);
}

Fields readState(const HeadlessHost& host) {
    Fields state;
    for (const Field& field : kFields) {
        Value value = field.read(host);
        // On the intro, view and level fields such as stars are absent and skipped, while world
        // and level are listed on every screen.
        if (!std::holds_alternative<std::monostate>(value)) state.emplace_back(field.name, std::move(value));
    }
    return state;
}

}  // namespace vemo
