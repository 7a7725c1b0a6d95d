#pragma once

#include <vector>

#include "assetc/audio/Filter.h"
#include "assetc/audio/Oscillator.h"
#include "assetc/audio/Score.h"

namespace assetc {

// Turns one note into mono samples that start and end in silence.
class NotePlayer {
public:
    NotePlayer(const Voice& voice, const Note& note, unsigned noiseSeed);

    std::vector<float> play();

private:
    float envelopeAt(float seconds) const;
    void tuneFor(float seconds);
    float nextSample();

    const Voice& voice_;
    const Note& note_;
    Oscillator main_;
    Oscillator twin_;
    Oscillator overtone_{Wave::Sine};
    float overtoneHeight_ = 0;
    Filter filter_;
};

}  // namespace assetc
