// The composer: turns a tune description into a score of timed notes for the band.
#pragma once

#include <cstdint>
#include <vector>

#include "music_tunes.h"

enum class Part : uint8_t {
    Lead,
    Harmony,
    Arp,
    Bass,
    Pad,  // pitched
    Kick,
    Snare,
    HatClosed,
    HatOpen,
    Crash,
    Tom,
    Riser,  // drums and sweeps
};

constexpr int kStepsPerBar = 16;  // sixteenth notes

struct NoteEvent {
    Part part;
    int32_t step;    // start, in sixteenths from the tune's start
    float length;    // in sixteenths
    float pitch;     // MIDI note (drums: tuning offset in semitones)
    float velocity;  // 0..1
};

struct Score {
    std::vector<NoteEvent> notes;
    int32_t steps;  // the tune's length; a loop restarts here
};

Score composeTune(const TuneDesc& tune);
