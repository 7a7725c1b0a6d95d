/*
 * Ties effect and music calls to the audio device, the music fader and the player's stored
 * switches, with effects named without their file suffix.
 */
#include "core/Sound.h"

#include "core/FadeMusic.h"
#include "core/StoreKeys.h"
#include "engine/Audio.h"

namespace vemo {

bool GetIsSoundDisabled() {
    return store().getBool(kSoundDisabledKey);
}

bool GetIsMusicDisabled() {
    return store().getBool(kMusicDisabledKey);
}

std::string QB_GetAudioFileName(std::string_view name) {
    return std::string(name) + ".ogg";
}

void QB_PreLoadEffect(std::string_view name) {
    audio().preloadEffect(QB_GetAudioFileName(name));
}

unsigned QB_PlayEffect(std::string_view name, bool loop) {
    // The switch is read at each call, so a change applies from the next effect on.
    return GetIsSoundDisabled() ? 0 : audio().playEffect(QB_GetAudioFileName(name), loop);
}

void QB_PlayBGMusic(const std::string& track, float volume, float fadeOut, float fadeIn, float delay) {
    FadeMusic::SharedFader()->FadeOutAndFadeIn(track, volume, fadeOut, fadeIn, delay);
}

void QB_StopBGMusic() {
    FadeMusic::SharedFader()->StopMusic();
}

}  // namespace vemo
