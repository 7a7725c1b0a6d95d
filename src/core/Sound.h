#pragma once

#include <string>
#include <string_view>

namespace vemo {

bool GetIsSoundDisabled();
bool GetIsMusicDisabled();

std::string QB_GetAudioFileName(std::string_view name);
void QB_PreLoadEffect(std::string_view name);
// Returns the sound's id, or 0 while sound is switched off.
unsigned QB_PlayEffect(std::string_view name, bool loop = false);

// Fades the playing track out, waits and fades this one in to the volume. Times are in seconds.
void QB_PlayBGMusic(const std::string& track, float volume, float fadeOut, float fadeIn, float delay);
void QB_StopBGMusic();

}  // namespace vemo
