#include <SDL_mixer.h>

#include <cstring>
#include <thread>

#include "core/StoreKeys.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "support/Shell.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

using Samples = std::vector<std::int16_t>;  // left and right by turns

constexpr std::size_t kSecond = 2 * 44100;
// The mixer starts a sound only where one of its buffers starts, and their length is a multiple of this.
constexpr std::size_t kGrain = 512;

Samples toSamples(const void* bytes, std::size_t size) {
    Samples samples(size / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
    return samples;
}

Samples decode(const std::string& asset) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV(files().fullPath(asset).value().c_str()), Mix_FreeChunk);
    return toSamples(chunk->abuf, chunk->alen);
}

struct Recording {
    Samples output;
    Samples music;   // the level's
    Samples effect;  // that of freeing the ball
};

// Opens a level, frees the ball a while later, and gives what went to the sound device meanwhile.
Recording record(bool switchedOff) {
    const TempFolder data;
    const std::filesystem::path file = data / "output.raw";
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable target("SDL_DISKAUDIOFILE", file);
    const ScopedVariable pace("SDL_DISKAUDIODELAY", "8");
    const auto listen = [&file](std::size_t samples) {
        const std::size_t end = file_size(file) + samples * sizeof(std::int16_t);
        while (file_size(file) < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };

    Store settings(data / kStoreFileName);
    settings.setBool(kSoundDisabledKey, switchedOff);
    settings.setBool(kMusicDisabledKey, switchedOff);
    settings.flush();

    TestLevel level("general; size 960 640; start 480 600; done", "inorbit",
                    {.dataFolder = data.path(), .sound = true});
    listen(2 * kSecond);
    level.tap();
    listen(2 * kSecond);

    const std::string bytes = readFile(file).value();
    return {toSamples(bytes.data(), bytes.size()), decode("music-inorbit.ogg"),
            switchedOff ? Samples() : decode(audio().lastEffect())};
}

struct Match {
    std::size_t offset = 0;
    double error = 1;  // the energy of the difference, as a share of the sound's
};

// Where the first second of a sound fits the output best.
Match find(const Samples& sound, const Samples& output) {
    const std::size_t length = std::min(sound.size(), kSecond);
    Match best;
    for (std::size_t offset = 0; offset + length <= output.size(); offset += kGrain) {
        double difference = 0;
        double energy = 0;
        for (std::size_t i = 0; i < length; i += 7) {
            const double miss = output[offset + i] - sound[i];
            difference += miss * miss;
            energy += static_cast<double>(sound[i]) * sound[i];
        }
        if (difference / energy < best.error) best = {offset, difference / energy};
    }
    return best;
}

TEST(MixerOutput, HoldsTheLevelsMusicAndAnEffectOverIt) {
    const auto [output, music, effect] = record(false);

    const Match track = find(music, output);
    ASSERT_LT(track.error, 0.05);

    Samples rest(output.begin() + static_cast<std::ptrdiff_t>(track.offset), output.end());
    for (std::size_t i = 0; i < std::min(rest.size(), music.size()); ++i) rest[i] -= music[i];
    EXPECT_LT(find(effect, rest).error, 0.05);
}

TEST(MixerOutput, IsSilentWithBothSwitchesOff) {
    const Samples output = record(true).output;

    EXPECT_GE(output.size(), 4 * kSecond);
    EXPECT_EQ(std::ranges::count(output, 0), std::ssize(output));
}

}  // namespace
}  // namespace vemo
