#pragma once

#include <cstddef>
#include <vector>

namespace assetc {

enum class Wave { Sine, Triangle, Pulse, Noise };

// How the notes of one row sound. Keys and intervals are in semitones, and middle C is key 60.
struct Voice {
    Wave wave = Wave::Triangle;
    float width = 0.5f;  // the share of a pulse's period spent high
    float detune = 0;    // interval to a second oscillator; none at 0
    float overtone = 0;  // frequency ratio of a sine that rings briefly above the note; none at 0

    float attack = 0.005f;  // seconds to full height
    float decay = 0.3f;     // seconds in which the way down to the sustain shrinks to 37 %
    float sustain = 0;      // 0 to 1
    float release = 0.08f;  // seconds from the note's end to silence

    float key = 60;        // what an `x` plays
    float vibrato = 0;     // depth
    float bend = 0;        // interval by which a note starts off its key
    float settle = 0.04f;  // seconds in which the bend and the flare shrink to 37 %

    float cutoff = 6000;     // Hz; noise is filtered around the note's own pitch instead
    float flare = 0;         // octaves by which the cutoff starts higher
    float resonance = 0.7f;  // the filter's Q

    float level = 0;  // dB
    float pan = 0;    // -1 left to 1 right
    float echo = 0;   // share sent to the echo
    float room = 0;   // share sent to the room
};

struct Note {
    std::size_t voice = 0;  // index into the score's voices
    double start = 0;       // seconds
    float duration = 0;     // seconds, without the release
    float key = 0;
    float slide = 0;  // interval covered during the note
    float strength = 1;
};

// A piece of music or an effect with every repeat written out, ready to be played.
struct Score {
    std::vector<Voice> voices;
    std::vector<Note> notes;
    double seconds = 0;
    bool loops = false;
    float loudness = -20;  // RMS in dB below full scale: of a whole loop, or of an effect's loudest moment
    int loudnessLine = 1;  // to blame if the sound clips
    double echoSeconds = 0.25;
    float echoFeedback = 0.3f;
    float roomSeconds = 1;  // how long the room takes to fall by 60 dB
};

}  // namespace assetc
