/*
 * Plays effects and one music track through SDL_mixer. Device owns the open mixer and the loaded
 * sounds, while Audio keeps the current names, effect ids and pause flag. Those are kept up even
 * without a device, so callers need not know whether sound could be opened.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/Files.h"
#include "engine/MutedErrors.h"

namespace engine {

// The open mixer and what has been loaded into it.
class Audio::Device {
public:
    static constexpr int kChannels = 16;

    static std::unique_ptr<Device> open() {
        constexpr int kSampleRate = 44100;
        constexpr int kBufferSamples = 1024;
        const MutedErrors muted;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
            // Balances the successful init above, since no Device exists yet whose destructor
            // would do it.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::make_unique<Device>();
    }

    // Playback stops first, then the sounds are freed while the mixer is still open. Left to the
    // members' own destructors, the freeing would come after Mix_CloseAudio().
    ~Device() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        effects.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Null when the file is missing or is no sound.
    Mix_Chunk* effect(Files& files, const std::string& file) {
        // A failed load stays in the map as a null entry, so a missing file is tried and reported
        // once, not at every play.
        const auto [entry, isNew] = effects.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) {
            if (const auto path = files.fullPath(file)) entry->second.reset(Mix_LoadWAV(path->c_str()));
            if (!entry->second) files.reportMissing(file);
        }
        return entry->second.get();
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::array<unsigned, kChannels> effectOnChannel{};
};

Audio::Audio(Files& files, bool openDevice) : files_(files), device_(openDevice ? Device::open() : nullptr) {}

Audio::~Audio() = default;

void Audio::preloadEffect(const std::string& file) {
    if (files_.fullPath(file) && device_) device_->effect(files_, file);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    if (!files_.fullPath(file)) return 0;
    lastEffect_ = file;
    ++lastEffectId_;
    if (Mix_Chunk* effect = device_ ? device_->effect(files_, file) : nullptr) {
        // Returns -1 when all channels are busy. The effect is then not heard and no channel is
        // noted, but the caller still gets an id.
        const int channel = Mix_PlayChannel(-1, effect, loop ? -1 : 0);
        if (channel >= 0) device_->effectOnChannel[channel] = lastEffectId_;
    }
    return lastEffectId_;
}

void Audio::stopEffect(unsigned id) {
    for (int channel = 0; device_ && channel < Device::kChannels; ++channel) {
        // A channel keeps its id until another effect takes it over; halting one that has already
        // finished does nothing.
        if (device_->effectOnChannel[channel] == id) Mix_HaltChannel(channel);
    }
}

void Audio::playMusic(const std::string& file, bool loop) {
    // Halts the old track before its music object is replaced below, and also when the new file is
    // missing.
    stopMusic();
    const std::optional<std::filesystem::path> path = files_.fullPath(file);
    if (!path) return;
    music_ = file;
    if (!device_) return;
    device_->music.reset(Mix_LoadMUS(path->c_str()));
    if (device_->music) {
        Mix_PlayMusic(device_->music.get(), loop ? -1 : 1);
    } else {
        files_.reportMissing(file);
    }
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (device_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    // Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
    if (device_)
        Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Audio::shutDown() {
    stopMusic();
    // From here on the other methods find no device and only keep their state.
    device_.reset();
}

}  // namespace engine
