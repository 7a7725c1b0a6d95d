/*
 * Checks sound in two ways: the finished Ogg files that the build put in its assets folder, and
 * small scores compiled on the spot. Both kinds of file go through decode, which gives left and
 * right samples as floats. The measuring functions then reduce these to loudness, mean frequency,
 * offset and the jump at a loop's seam, which the tests hold against limits. The score tests share
 * a fixture that puts a fixed preamble before each text and keeps its files in a temporary folder.
 */
#include <SDL_filesystem.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <span>

#include "assetc/Files.h"
#include "assetc/SourceError.h"
#include "assetc/audio/CompileScore.h"
#include "assetc/audio/ScoreReader.h"
#include "assetc/audio/Synthesiser.h"

namespace assetc {
namespace {

namespace fs = std::filesystem;
using Samples = std::span<const float>;

// Reads two channels, so the file must be stereo. ov_read_float returns the samples per channel,
// and a count of zero or below ends the loop.
Sound decode(const fs::path& ogg) {
    OggVorbis_File file;
    if (ov_fopen(ogg.c_str(), &file) != 0) throw Fault("cannot decode " + ogg.string());
    Sound sound;
    float** channels = nullptr;
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
        // The buffers belong to the decoder and are valid only until its next read, so the samples
        // are copied out at once.
        sound.left.insert(sound.left.end(), channels[0], channels[0] + count);
        sound.right.insert(sound.right.end(), channels[1], channels[1] + count);
    }
    ov_clear(&file);
    return sound;
}

Sound builtSound(const std::string& name) {
    // SDL_GetBasePath gives the folder of the running program in memory that the caller must free.
    const std::unique_ptr<char, decltype(&SDL_free)> buildFolder(SDL_GetBasePath(), SDL_free);
    return decode(fs::path(buildFolder.get()) / "assets" / (name + ".ogg"));
}

// The 0.0 makes the sum of squares a double. An empty span would divide zero by zero.
double rms(Samples samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     samples.size());
}

// Averages the power of the two channels: with an rms of 0.1 in both, hypot gives 0.141, the
// division brings back 0.1, and the result is -20.
double decibelsOf(const Sound& sound) {
    return 20 * std::log10(std::hypot(rms(sound.left), rms(sound.right)) / std::numbers::sqrt2);
}

// Gives one slope fewer than there are samples. At least one sample is needed, because the
// unsigned size would wrap below zero.
std::vector<float> slopesOf(Samples samples) {
    std::vector<float> slopes(samples.size() - 1);
    for (std::size_t i = 0; i < slopes.size(); ++i) slopes[i] = samples[i + 1] - samples[i];
    return slopes;
}

// A wave's slope grows with its frequency, so this is the mean frequency weighted by power.
double hertzOf(Samples samples) {
    // For a sine the rms slope is about 2 * pi * f / kSampleRate times its rms level, so dividing
    // by the level and undoing that factor leaves f.
    return rms(slopesOf(samples)) / rms(samples) * kSampleRate / (2 * std::numbers::pi);
}

// The jump from a loop's last sample to its first, against the usual step between samples near there.
double seamJump(Samples loop) {
    const std::size_t near = toSamples(0.005);
    // Taking the larger of the two ends lets a lively start or finish allow a larger jump. The
    // loop must be at least 5 milliseconds long.
    return std::abs(loop.front() - loop.back()) /
           std::max(rms(slopesOf(loop.first(near))), rms(slopesOf(loop.last(near))));
}

void expectNoOffset(Samples samples) {
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.001);
}

// A track and an effect at their highest still add up to less than full scale.
constexpr float kTrackHeadroom = 0.4f;
constexpr float kEffectHeadroom = 0.6f;

TEST(BuiltAudio, TracksAreLongCleanEvenlyLoudAndLoopWithoutAClick) {
    struct Track {
        std::string name;
        double leastSeconds;
        float highestPeak;
    };
    const Track tracks[] = {
        {"intro", 55, 0.5f},  // its crash falls in the cutscene, where no effects play
        {"worldselect", 45, kTrackHeadroom},
        {"upthehills", 45, kTrackHeadroom},
        {"inorbit", 45, kTrackHeadroom},
        {"intothedeep", 45, kTrackHeadroom},
        {"starmap", 20, kTrackHeadroom},
        {"question", 20, kTrackHeadroom},
    };
    std::vector<double> loudness;
    for (const Track& track : tracks) {
        SCOPED_TRACE(track.name);
        Sound sound = builtSound("music-" + track.name);
        // An assertion that stops the test, since seamJump takes 5 milliseconds from each end and
        // a file without them would have none to give.
        ASSERT_GE(sound.length(), toSamples(track.leastSeconds));
        EXPECT_LT(peakOf(sound), track.highestPeak);
        for (const auto* channel : sound.channels()) {
            expectNoOffset(*channel);
            EXPECT_LT(seamJump(*channel), 3);
        }
        loudness.push_back(decibelsOf(sound));
    }
    // No track may be 3 decibels or more louder than another, so that the volume stays even when
    // the music changes.
    EXPECT_LT(std::ranges::max(loudness) - std::ranges::min(loudness), 3);
}

TEST(BuiltAudio, EffectsAreShortAudibleCleanAndSoftEdged) {
    for (const std::string name :
         {"ballexitscreen", "ballinhole", "ballinwater", "bubblebreak", "buttonpress", "button_startlevel",
          "collect_1", "collect_2", "collect_3", "death_volcano", "fireworks_1", "fireworks_2", "fireworks_3",
          "highscore", "success_star_1", "success_star_2", "success_star_3", "taptostart", "unlockworld"}) {
        SCOPED_TRACE(name);
        Sound sound = builtSound("sound-" + name);
        EXPECT_LT(sound.length(), toSamples(2.5));
        EXPECT_GT(peakOf(sound), 0.15f);
        EXPECT_LT(peakOf(sound), kEffectHeadroom);
        for (const auto* channel : sound.channels()) {
            expectNoOffset(*channel);
            // A sound that starts or stops far from zero clicks. The end is held to a tighter
            // limit than the start.
            EXPECT_NEAR(channel->front(), 0, 0.02);
            EXPECT_NEAR(channel->back(), 0, 0.001);
        }
    }
}

TEST(BuiltAudio, NumberedEffectsRiseByMoreThanASemitone) {
    for (const std::string series : {"sound-collect_", "sound-success_star_", "sound-fireworks_"}) {
        const auto pitch = [&](const char* number) { return hertzOf(builtSound(series + number).left); };
        // A semitone is a ratio of 2^(1/12), about 1.0595, so 1.06 lies just above it. The left
        // channel alone is measured.
        EXPECT_GT(pitch("2") / pitch("1"), 1.06) << series;
        EXPECT_GT(pitch("3") / pitch("2"), 1.06) << series;
    }
}

// Each test gets a fresh folder that goes when the test ends. The process id in its name keeps
// test programs running at the same time apart.
class Scores : public testing::Test {
protected:
    Scores() { fs::create_directories(folder); }
    ~Scores() override { fs::remove_all(folder); }

    // The text starts on line 5, with bars of four half-second steps.
    fs::path write(const std::string& text) const {
        // Every call overwrites the same file, so a test must be done with one text before it
        // writes the next.
        writeFile(folder / "test.score",
                  "tempo 60\nmeter 2 2\nvoice a wave=sine sustain=1\nchord C C4 E4\n" + text);
        return folder / "test.score";
    }

    const fs::path folder = fs::temp_directory_path() / ("scores-" + std::to_string(getpid()));
    // Built from folder, so it must be declared after it.
    const fs::path ogg = folder / "test.ogg";
};

TEST_F(Scores, RowsRepeatSwingFollowTheChordsAndGiveWayInAVariation) {
    // Section one has a single bar of row for two bars of chords, so the row plays twice. Section
    // two builds on one: it takes over the chords and has its own row for voice a.
    const Score score =
        readScore(write("swing 0.2\nchord D D4 F#4  # a comment\n"
                        "section one\nchords C | C D\na . 1 2-?\n"
                        "section two one\na Bb3>C4--- | .. 1+2 .\n"
                        "loop one two\n"));
    std::vector<std::vector<long>> played;  // start and duration in tenths of a second, key, slide
    for (const Note& note : score.notes) {
        played.push_back({std::lround(note.start * 10), std::lround(note.duration * 10),
                          std::lround(note.key), std::lround(note.slide)});
    }
    // Swing moves odd steps 0.2 of a half-second step later, so the first note starts at 0.6 and
    // not 0.5, and still ends at 1.0. In bar two the chord changes to D halfway, which turns the
    // second note from E4 (64) into F#4 (66). Bb3>C4 slides up two keys from 58. The last two
    // notes start together at 7.0 and hold until the swung step at 7.6.
    const decltype(played) expected = {{6, 4, 60, 0},   {10, 10, 64, 0}, {26, 4, 60, 0}, {30, 10, 66, 0},
                                       {40, 20, 58, 2}, {70, 6, 62, 0},  {70, 6, 66, 0}};
    EXPECT_EQ(played, expected);
    // The second note carries the question mark, which makes it weaker.
    EXPECT_LT(score.notes.at(1).strength, score.notes.at(0).strength);
    EXPECT_EQ(score.seconds, 8);
}

TEST_F(Scores, ALoopIsInTuneAtItsLoudnessAndRingsOnIntoItsOwnStart) {
    compileScore(write("loudness -18\nvoice b a release=0.5\nsection s\nb .. A4-\nloop s\n"), ogg);
    const Sound sound = decode(ogg);
    // One bar of four half-second steps. The half-second release may not lengthen the loop.
    ASSERT_EQ(sound.length(), toSamples(2));
    EXPECT_NEAR(decibelsOf(sound), -18, 0.3);
    const Samples end = Samples(sound.left).last(toSamples(0.5));
    EXPECT_NEAR(hertzOf(end), 440, 2);
    // The bar opens with two rests, so sound at its start can only be the release of A4 carried
    // over the seam. After 0.02 of its 0.5 seconds it has hardly faded.
    EXPECT_GT(rms(Samples(sound.left).first(toSamples(0.02))), 0.9 * rms(end));
}

TEST_F(Scores, TheSameScoreGivesTheSameBytes) {
    // Noise and room are where two runs would most easily come to differ.
    const fs::path score = write("voice hiss wave=noise sustain=1 room=0.5\nsection s\nhiss A6---\nloop s\n");
    compileScore(score, ogg);
    compileScore(score, folder / "again.ogg");
    EXPECT_EQ(readLines(ogg), readLines(folder / "again.ogg"));
}

TEST_F(Scores, AFaultNamesItsLineAndWritesNothing) {
    const std::pair<std::string, std::string> faults[] = {
        {"section s\na C4--- | C4--\nloop s", "6: bar 2 has 3 steps, not 4"},
        {"section s\na H4---\nloop s", "6: 'H4' is not a note"},
        {"section s\nflute C4---\nloop s", "6: unknown voice 'flute'"},
        {"section s\na 1---\nloop s", "6: the row plays notes of a chord"},
        {"section s\nchords C\na 3---\nloop s", "7: a chord has no note 3"},
        {"section s\nchords C C C", "6: chords must share a bar evenly"},
        {"section s\nchords C | C | C\na 1--- | 2---\nloop s", "7: a row of 8 steps cannot repeat"},
        {"section s\na C4---\nloop s t", "7: unknown section 't'"},
        {"section s\na C4---", "6: the score plays no note"},
        {"voice b pan=2", "5: '2' is not a number from -1 to 1"},
        {"voice b colour=1", "5: a voice has no field 'colour'"},
        {"use absent.voices", "5: 'use' needs a file"},
        {"loudness -1\nsection s\na C4---\nloop s", "5: this loudness would clip"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { compileScore(write(fault.first), ogg); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr("test.score:" + fault.second)));
        // The folder is shared by all the cases, so one that wrote a file would also fail those
        // after it.
        EXPECT_FALSE(fs::exists(ogg));
    }
}

}  // namespace
}  // namespace assetc
