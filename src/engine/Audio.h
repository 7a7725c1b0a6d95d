#pragma once

#include <memory>
#include <string>

namespace engine {

class Files;

// One looping piece of music and any number of effects. Without a sound device it keeps its books and
// stays silent.
class Audio {
public:
    Audio(Files& files, bool openDevice);
    ~Audio();

    void preloadEffect(const std::string& file);
    // Returns an id for stopEffect(), which is never 0 unless the file is missing.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);  // 0 to 1

    // The file that is playing or paused; empty when stopped.
    const std::string& music() const { return music_; }
    bool isMusicPaused() const { return musicPaused_; }
    // The file of the effect that was played last.
    const std::string& lastEffect() const { return lastEffect_; }

    // Closes the device for good.
    void shutDown();

private:
    class Device;

    Files& files_;
    std::unique_ptr<Device> device_;
    std::string music_;
    std::string lastEffect_;
    bool musicPaused_ = false;
    unsigned lastEffectId_ = 0;
};

Audio& audio();

}  // namespace engine
