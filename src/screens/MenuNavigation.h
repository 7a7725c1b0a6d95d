#pragma once

#include "core/Navigation.h"

namespace vemo {

// Seconds that the slow fade from the opening screens takes.
inline constexpr float kFadeToTitle = 2.5f;

// To the title, with its credits running. A fade of 0 seconds is a cut.
void ShowTitleScreen(float fadeDuration);

}  // namespace vemo
