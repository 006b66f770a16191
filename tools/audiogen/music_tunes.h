// Music descriptions: each tune as key, mode, tempo, form, chord progressions and sound
// choices, from which the composer writes the notes.
#pragma once

#include <cstdint>

enum class Mode : uint8_t { Aeolian, Dorian, Phrygian, HarmonicMinor, Ionian, Mixolydian };

// How a tune ends: Loop flows sample-exactly back into its start; Ring lets the final chord
// ring out; Cut stops on the last bar, for a tune that hands over to another.
enum class TuneEnd : uint8_t { Loop, Ring, Cut };

// Section letters of a form, each a run of bars:
//   I intro (4)     A, B themes (8)          a, b the themes again, varied (8)
//   C breakdown (8) h theme A condensed (4)  R riser into the next tune (4)
//   F fanfare (2)   E final chord (2)
struct TuneDesc {
    const char* path;
    uint32_t seed;
    int8_t root;  // MIDI note of the key's tonic in the bass register
    Mode mode;
    float bpm;
    const char* form;
    const char* chordsA;  // scale degrees 1..7 per bar, repeated to fill the section
    const char* chordsB;
    const char* chordsC;
    uint8_t leadPatch;  // index into the lead patch table
    uint8_t drumPattern;
    uint8_t bassPattern;
    uint8_t arpPattern;
    TuneEnd end;
};

const TuneDesc* findTune(const char* path);
