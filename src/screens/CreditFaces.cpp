/*
 * Checks taps against a fixed sequence until it is complete, then lets the same faces change the
 * music. musicPlayerMode_ chooses between the two and is never cleared here.
 */
#include "screens/CreditFaces.h"

#include "core/Sound.h"
#include "core/TumbleVemo.h"

namespace vemo {
namespace {

struct Step {
    int face;
    const char* sound;
};

// Up the row, back down, and a skip.
constexpr Step kFaceSequence[] = {
    {1, "sound-collect_1"},      {2, "sound-collect_2"},      {3, "sound-collect_3"},
    {2, "sound-success_star_1"}, {1, "sound-success_star_2"}, {3, "sound-success_star_3"},
    {2, "sound-unlockworld"},
};

// The first is the one that plays when the screen opens.
constexpr const char* kMusicList[] = {
    "music-worldselect", "music-upthehills", "music-inorbit", "music-intothedeep",
    "music-starmap",     "music-question",   "music-intro",
};

constexpr int kPreviousTrackFace = 2;
constexpr int kNextTrackFace = 3;
constexpr float kTrackFade = 0.25f;  // seconds

}  // namespace

void CreditFaces::TouchFace(int face) {
    if (!musicPlayerMode_) {
        followSequence(face);
    } else if (face == kPreviousTrackFace) {
        changeTrack(-1);
    } else if (face == kNextTrackFace) {
        changeTrack(1);
    }
}

void CreditFaces::followSequence(int face) {
    const Step& expected = kFaceSequence[faceProgress_];
    if (face != expected.face) {
        QB_PlayEffect("sound-buttonpress");
        // The wrong tap doesn't count as a new start: after 1, 2, 1 the next tap must be 1 again.
        faceProgress_ = 0;
        return;
    }
    QB_PlayEffect(expected.sound);
    // Progress now lies past the end of the table, and musicPlayerMode_ keeps followSequence from
    // reading there.
    if (++faceProgress_ == std::ssize(kFaceSequence)) {
        musicPlayerMode_ = true;
        TumbleVemo::SharedVemo()->GameCenter_UnlockAchievement("darodede_rovudi");
    }
}

void CreditFaces::changeTrack(int step) {
    constexpr int kTracks = std::size(kMusicList);
    // Adding kTracks keeps the remainder from going negative: a step of -1 from track 0 gives 6,
    // the last.
    track_ = (track_ + step + kTracks) % kTracks;
    QB_PlayBGMusic(kMusicList[track_], 1, kTrackFade, kTrackFade, 0);
    QB_PlayEffect("sound-buttonpress");
}

}  // namespace vemo
