#pragma once

#include "core/Prelude.h"

// The roads between screens. Any layer may take them; they are defined where the screens are known.
namespace vemo {

// Seconds that the usual fade through black takes.
inline constexpr float kScreenFade = 0.5f;

// What the game opens with.
Scene* createFirstScene();

void ShowSettingsScreen();
void ShowStarMapScreen();
void ShowTutorialScreen();

// Lays a topic's tutorial page over a level, and keeps the touches from it until the player is ready.
// `startPan` is called a moment after that.
void OpenTutorialPage(Layer* level, std::string_view topic, std::function<void()> startPan);

bool DoesLevelExist(const std::string& world, int level);

// The only way into a level: through the loading screen, or `direct`.
void LoadLevel(const std::string& world, int level, bool direct, bool edit, bool skipPan);

// To the world select, on the page that holds the level if there is one.
void ReturnToTitle(const std::string& world, int level);
void ReturnToTitle(int worldIndex, int level);

// To the world select, on the current world and without the title.
void ReturnToWorld();

}  // namespace vemo
