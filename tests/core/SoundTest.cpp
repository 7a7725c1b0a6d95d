/*
 * Plays tracks through QB_PlayBGMusic and lets frames pass, checking the track, the fader's volume
 * and the paused state. The stored switch for music decides whether a track sounds, both when it
 * starts and on return from the background.
 */
#include "core/Sound.h"

#include "core/FadeMusic.h"
#include "core/GameApplication.h"
#include "core/StoreKeys.h"
#include "engine/Audio.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

float volume() {
    return FadeMusic::SharedFader()->GetCurrentVolume();
}

TEST(Music, FadesOutWaitsAndFadesTheNextTrackIn) {
    TestEngine engine;
    QB_PlayBGMusic("music-intro", 1, 0.25f, 0, 0);
    engine.frames(2);
    EXPECT_EQ(volume(), 1);

    QB_PlayBGMusic("music-starmap", 1, 0.5f, 1, 0.5f);
    // The checks fall 15, 45, 90 and 130 frames after the request: halfway down, in the silence
    // between the tracks, halfway up and at full volume.
    const std::tuple<int, const char*, float> stages[] = {{15, "music-intro.ogg", 0.5f},
                                                          {30, "", 0},
                                                          {45, "music-starmap.ogg", 0.5f},
                                                          {40, "music-starmap.ogg", 1}};
    for (const auto& [frames, music, level] : stages) {
        engine.frames(frames);
        EXPECT_EQ(audio().music(), music);
        EXPECT_NEAR(volume(), level, 0.04f);
    }

    // Asking for the track that already plays must not start a fade; 20 frames into one the volume
    // would be well below 1.
    QB_PlayBGMusic("music-starmap", 1, 0.5f, 1, 0.5f);
    engine.frames(20);
    EXPECT_EQ(volume(), 1);
}

TEST(Music, SwitchedOffItStartsPausedAndStaysSoAfterTheBackground) {
    TestEngine engine;
    GameApplication application;
    store().setBool(kMusicDisabledKey, true);
    QB_PlayBGMusic("music-intro", 1, 0, 0, 0);
    engine.frames(2);
    EXPECT_EQ(audio().music(), "music-intro.ogg");
    EXPECT_TRUE(audio().isMusicPaused());

    for (const bool disabled : {true, false}) {
        // The switch changes before the trip to the background, so the return has to go by the
        // stored value and not by how the music was left.
        store().setBool(kMusicDisabledKey, disabled);
        application.enterBackground();
        application.enterForeground();
        EXPECT_EQ(audio().isMusicPaused(), disabled);
    }
}

}  // namespace
}  // namespace vemo
