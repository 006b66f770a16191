// Every tune of the game. All share the patches and the composer, so they sound like one
// soundtrack; key, mode, tempo and patterns give each stage its own mood.
#include <cstring>

#include "music_tunes.h"

namespace {

// Tonics in the bass register.
constexpr int8_t kC2 = 36, kD2 = 38, kE2 = 40, kF2 = 41, kG2 = 43, kA1 = 33, kB1 = 35;
constexpr int8_t kFs2 = 42, kCs2 = 37, kBb1 = 34;
constexpr TuneEnd kLoop = TuneEnd::Loop, kRing = TuneEnd::Ring, kCut = TuneEnd::Cut;

const TuneDesc kTunes[] = {
    // path, seed, root, mode, bpm, form, chords A / B / C, lead, drums, bass, arp, end
    {"data/music/titl.ogg", 101, kD2, Mode::Aeolian, 140, "IAbE", "1 6 3 7", "4 5 1 6", "6 7 1 1",
     0, 4, 3, 0, kRing},
    {"data/music/stage01.ogg", 11, kE2, Mode::Aeolian, 152, "IABaCb", "1 6 7 1", "4 5 3 6",
     "6 4 7 5", 0, 0, 0, 0, kLoop},
    {"data/music/stage02.ogg", 22, kA1, Mode::Dorian, 144, "IABCab", "1 4 1 7", "3 4 5 5",
     "4 1 7 4", 1, 1, 3, 1, kLoop},
    {"data/music/stage03.ogg", 33, kC2, Mode::HarmonicMinor, 160, "ABaCbB", "1 1 6 5", "4 6 2 5",
     "1 6 4 5", 2, 0, 0, 2, kLoop},
    {"data/music/stage07.ogg", 77, kFs2, Mode::Phrygian, 138, "IACBab", "1 2 1 7", "6 7 2 1",
     "1 6 2 1", 1, 1, 1, 3, kLoop},
    {"data/music/stage08.ogg", 88, kG2, Mode::Dorian, 156, "IAaBCb", "1 7 4 1", "6 4 5 5",
     "4 7 1 1", 0, 3, 0, 0, kLoop},
    {"data/music/stage09.ogg", 99, kCs2, Mode::Aeolian, 164, "ABCabB", "1 7 6 7", "4 6 5 5",
     "6 7 1 3", 2, 0, 3, 2, kLoop},
    {"data/music/stage10.ogg", 110, kB1, Mode::HarmonicMinor, 170, "IABaCbB", "1 6 4 5", "1 3 6 5",
     "6 4 2 5", 2, 3, 0, 1, kLoop},
    {"data/music/boss.ogg", 201, kE2, Mode::Phrygian, 168, "ABCab", "1 2 1 7", "6 5 6 2", "1 2 6 5",
     1, 2, 1, 2, kLoop},
    {"data/music/boss_intro.ogg", 201, kE2, Mode::Phrygian, 168, "R", "5", "5", "5", 1, 2, 1, 2,
     kCut},
    {"data/music/bossfinal.ogg", 202, kF2, Mode::HarmonicMinor, 174, "ABCabB", "1 6 2 5", "4 5 6 5",
     "1 2 6 5", 2, 2, 1, 0, kLoop},
    {"data/music/lastboss.ogg", 203, kBb1, Mode::Phrygian, 180, "ABaCbB", "1 2 7 1", "6 7 5 5",
     "1 6 2 5", 0, 3, 1, 2, kLoop},
    {"data/music/clear.ogg", 301, kG2, Mode::Ionian, 140, "FE", "1 4 5 1", "1", "1", 0, 4, 2, 0,
     kRing},
    {"data/music/gameover.ogg", 302, kD2, Mode::Aeolian, 96, "hE", "6 4 5 1", "1", "1", 1, 4, 2, 3,
     kRing},
    {"data/music/ending.ogg", 401, kC2, Mode::Mixolydian, 116, "IABCabhE", "1 7 4 1", "6 4 7 5",
     "4 5 6 7", 0, 4, 3, 0, kRing},
};

}  // namespace

const TuneDesc* findTune(const char* path) {
    for (const TuneDesc& tune : kTunes) {
        if (std::strcmp(tune.path, path) == 0) return &tune;
    }
    return nullptr;
}
