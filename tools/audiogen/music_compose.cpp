// The composer. Melodies follow a few rules of thumb: chord tones on the strong beats,
// mostly stepwise motion between them, a two-bar motif that repeats over the changing chords,
// a half cadence in the middle of the theme and a full cadence at its end.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "dsp.h"
#include "music_score.h"

namespace {

// Turns a TuneDesc into a Score of timed notes. The Composer constructor parses the three chord
// lists and builds two eight-bar themes from the tune's seeded random source. compose then walks
// the form string, one section per letter, appending notes and advancing the bar counter. Pitches
// stay scale degrees until pitchOf maps them onto the tune's mode and a base MIDI note. The themes
// draw random numbers before any section, and every note draws one more in humanize, so reordering
// any of these calls changes every later choice.
constexpr int8_t kModeSteps[][7] = {
    {0, 2, 3, 5, 7, 8, 10},  // Aeolian
    {0, 2, 3, 5, 7, 9, 10},  // Dorian
    {0, 1, 3, 5, 7, 8, 10},  // Phrygian
    {0, 2, 3, 5, 7, 8, 11},  // HarmonicMinor
    {0, 2, 4, 5, 7, 9, 11},  // Ionian
    {0, 2, 4, 5, 7, 9, 10},  // Mixolydian
};

// One bar each: x starts a note, - holds it, . rests.
constexpr const char* kLeadRhythms[] = {
    "x-x-x---x-x-x---", "x--x--x-x---x---", "x-------x-x-x-x-", "x-xxx-x-x---x-x-",
    "x--x--x---x-x---", "x---x-x-x--x--x-", "x-x-x-x-x-x-x---", "x--x--x-x-x-x-x-",
};
// Half cadence: two four-step notes and an eight-step note. Full cadence: a six-step note, a
// two-step note and a closing eight-step note, whose degree endOnTonic later pins to the tonic.
constexpr const char* kHalfCadence = "x---x---x-------";
constexpr const char* kFullCadence = "x-----x-x-------";

// Four 16-step lanes read side by side; kick, snare and open hat sound on 'x', the closed hat on
// any character but '.'.
struct DrumPattern {
    const char* kick;
    const char* snare;
    const char* hat;  // closed hats, X accented
    const char* open;
};

constexpr DrumPattern kDrumPatterns[] = {
    {"x...x...x...x...", "....x.......x...", "xxXxxxXxxxXxxxXx", "..x...x...x...x."},  // drive
    {"x.....x...x.....", "....x.......x..x", "x.X.x.X.x.X.x.X.", "..............x."},  // break
    {"x..x..x...x..x..", "........x.......", "XxxxXxxxXxxxXxxx", "......x.......x."},  // half
    {"x...x.x.x...x.x.", "....x.......x...", "x.Xxx.Xxx.Xxx.Xx", "..x.......x....."},  // gallop
    {"x.......x.x.....", "....x.......x...", "x.X.x.X.x.X.x.X.", "................"},  // calm
};

// r root, o octave, f fifth, - hold, . rest.
constexpr const char* kBassPatterns[] = {
    "r.ror.ror.ror.ro",
    "r.rr.rr.r.rr.rf.",
    "r-------r---f---",
    "r.o.r.o.f.o.r.o.",
};
// The root struck on each half bar and held through it.
constexpr const char* kBreakdownBass = "r-------r-------";

// Indices into the chord tones spread over two octaves, . rests.
constexpr const char* kArpPatterns[] = {
    "0123454321012345",
    "0235023502350235",
    "5320532053205320",
    "0.2.3.2.0.2.3.2.",
};
// Climbs through all eight arpeggio indices twice per bar, while the other patterns stay within 0
// to 5.
constexpr const char* kRiserArp = "0123456701234567";

// step is the start within the bar and length is in steps. degree is a scale degree from the
// tune's root (0 is the tonic), and values of 7 and above reach into higher octaves.
struct ThemeNote {
    int8_t step;
    int8_t length;
    int8_t degree;
};

// Holds at most one note per step; count says how many entries of notes are used.
struct ThemeBar {
    ThemeNote notes[kStepsPerBar];
    int count;
};

using Theme = std::array<ThemeBar, 8>;

// Chord roots as 0-based scale degrees. at wraps the bar index, so a four-chord list repeats twice
// over an eight-bar theme.
struct ChordList {
    int degrees[16];
    int count;
    int at(int bar) const { return degrees[bar % count]; }
};

// Reads the digits 1 to 7 as degrees 0 to 6, skips every other character and stops after 16:
// "1-5-6-4" gives {0, 4, 5, 3}. An empty or digit-free string gives a single tonic chord, so count
// is never zero and at never divides by zero.
ChordList parseChords(const char* text) {
    ChordList list = {{}, 0};
    for (const char* p = text; *p != '\0' && list.count < 16; ++p) {
        if (*p >= '1' && *p <= '7') list.degrees[list.count++] = *p - '1';
    }
    if (list.count == 0) list.degrees[list.count++] = 0;
    return list;
}

// Gives a result in [0, b) even for negative a: floorMod(-1, 7) is 6, where -1 % 7 is -1.
int floorMod(int a, int b) {
    return ((a % b) + b) % b;
}

// A degree belongs to the triad on chord when it is that chord's root, third or fifth, in any
// octave. For chord 4 these are degrees 4, 6 and 8 (1 an octave up) and their octaves.
bool isChordTone(int degree, int chord) {
    const int offset = floorMod(degree - chord, 7);
    return offset == 0 || offset == 2 || offset == 4;
}

class Composer {
public:
    // The random source's state is derived from the seed, and a seed of 0 still gives state 1. The
    // lead base starts two octaves above the root and rises by octaves until it reaches 59: root
    // 33 gives 57, then 69. Theme A is built before theme B, so it takes the first random numbers.
    // Theme B spans degrees 2 to 13, two degrees above theme A's 0 to 11.
    Composer(const TuneDesc& tune) : tune_(tune), rng_{tune.seed * 2654435761u + 1u} {
        leadBase_ = tune.root + 24;
        while (leadBase_ < 59)
            leadBase_ += 12;
        chordsA_ = parseChords(tune.chordsA);
        chordsB_ = parseChords(tune.chordsB);
        chordsC_ = parseChords(tune.chordsC);
        themeA_ = makeTheme(chordsA_, 0, 11);
        themeB_ = makeTheme(chordsB_, 2, 13);
    }

    // Each form letter appends its bars, and the final step count covers every bar written. Notes
    // pile up in score_, so composeTune builds a fresh Composer for each call.
    Score compose() {
        for (const char* s = tune_.form; *s != '\0'; ++s)
            addSection(*s);
        score_.steps = bar_ * kStepsPerBar;
        return score_;
    }

private:
    const TuneDesc& tune_;
    NoiseSource rng_;
    int leadBase_ = 60;
    ChordList chordsA_, chordsB_, chordsC_;
    Theme themeA_, themeB_;
    Score score_;
    int bar_ = 0;
    // The last lead degree played, read by the ending section to choose its final note. It starts
    // at 7, the tonic an octave up, for a form that plays no lead before the ending.
    int lastLead_ = 7;

    // Floored division by 7 picks the octave, and floorMod picks the mode's semitone step. In
    // Aeolian, degree -1 gives octave -1 and step 10, so base - 2; degree 9 gives octave 1 and
    // step 3, so base + 15.
    float pitchOf(int degree, int base) const {
        const int8_t* steps = kModeSteps[static_cast<int>(tune_.mode)];
        const int octave = (degree >= 0 ? degree : degree - 6) / 7;
        return static_cast<float>(base + 12 * octave + steps[floorMod(degree, 7)]);
    }

    // Adds 0.06 times a random bipolar value and keeps the result between 0.05 and 1.
    float humanize(float velocity) {
        return std::clamp(velocity + 0.06f * rng_.bipolar(), 0.05f, 1.0f);
    }

    // Each note is placed at an absolute step counted from the current bar_, so callers must
    // advance bar_ after filling each bar.
    void add(Part part, int stepInBar, float length, float pitch, float velocity) {
        score_.notes.push_back(
            {part, bar_ * kStepsPerBar + stepInBar, length, pitch, humanize(velocity)});
    }

    // ---- melody ------------------------------------------------------------------------

    int chordToneNear(int previous, int chord, int lo, int hi) {
        // Tracks the nearest and second-nearest chord tones within [lo, hi], and a tie keeps the
        // lower degree as the nearest. If no chord tone lies in the range, previous is returned
        // unchanged.
        int best[2] = {previous, previous};
        int bestDistance[2] = {99, 99};
        for (int d = lo; d <= hi; ++d) {
            if (!isChordTone(d, chord)) continue;
            const int distance = std::abs(d - previous);
            if (distance < bestDistance[0]) {
                best[1] = best[0];
                bestDistance[1] = bestDistance[0];
                best[0] = d;
                bestDistance[0] = distance;
            } else if (distance < bestDistance[1]) {
                best[1] = d;
                bestDistance[1] = distance;
            }
        }
        // An occasional leap to the second-nearest chord tone keeps the line from crawling.
        return (rng_.unit() < 0.3f && bestDistance[1] < 99) ? best[1] : best[0];
    }

    // Up one 36% of the time, down one 36%, up two 12%, down two 10%, stay 6%. A move that would
    // leave the range is reversed, and the clamp catches a reversed move that still falls outside
    // it.
    int stepFrom(int previous, int lo, int hi) {
        const float r = rng_.unit();
        int move = r < 0.36f ? 1 : r < 0.72f ? -1 : r < 0.84f ? 2 : r < 0.94f ? -2 : 0;
        if ((previous + move > hi) || (previous + move < lo)) move = -move;
        return std::clamp(previous + move, lo, hi);
    }

    // Each 'x' starts a note that lasts through the '-' characters after it, and a '.' or the next
    // 'x' ends it. Notes on steps 0, 4, 8 and 12 take a chord tone near the last pitch, while the
    // others step away from it. previous is updated in place, so the line carries on into the next
    // bar.
    ThemeBar makeBar(const char* rhythm, int chord, int& previous, int lo, int hi) {
        ThemeBar bar = {{}, 0};
        for (int s = 0; s < kStepsPerBar; ++s) {
            if (rhythm[s] != 'x') continue;
            int length = 1;
            while (s + length < kStepsPerBar && rhythm[s + length] == '-')
                ++length;
            const bool strong = s % 4 == 0;
            previous = strong ? chordToneNear(previous, chord, lo, hi) : stepFrom(previous, lo, hi);
            bar.notes[bar.count++] = {static_cast<int8_t>(s), static_cast<int8_t>(length),
                                      static_cast<int8_t>(previous)};
        }
        return bar;
    }

    // The motif moved to another chord: shifted by the chord's distance, strong beats snapped.
    // A sequence (the motif again within one phrase) over the same chord rises a third instead
    // of repeating literally.
    ThemeBar refit(const ThemeBar& motif, int fromChord, int toChord, int lo, int hi,
                   bool sequence) {
        // The smallest signed shift between the two chords, in -3..3. From chord 0 to chord 4 the
        // raw value 4 becomes -3, so the motif moves down rather than up.
        int shift = floorMod(toChord - fromChord, 7);
        if (shift > 3) shift -= 7;
        if (shift == 0 && sequence) shift = 2;
        ThemeBar bar = motif;
        for (int i = 0; i < bar.count; ++i) {
            int d = std::clamp(motif.notes[i].degree + shift, lo, hi);
            // A strong-beat note that misses the new chord moves up one degree if that stays in
            // range and lands on a chord tone; otherwise it moves down one.
            if (bar.notes[i].step % 4 == 0 && !isChordTone(d, toChord)) {
                d = d + 1 <= hi && isChordTone(d + 1, toChord) ? d + 1 : d - 1;
            }
            bar.notes[i].degree = static_cast<int8_t>(d);
        }
        return bar;
    }

    // The theme's last note settles on the tonic chord's root or third.
    void endOnTonic(ThemeBar& bar, int lo, int hi) {
        // Picks the in-range degree nearest the last note that sits at position 0 or 2 in its
        // octave, and a tie keeps the lower one. The note's step and length are unchanged. The
        // cadence rhythms this is called with always give count at least 1.
        ThemeNote& last = bar.notes[bar.count - 1];
        int best = last.degree;
        int bestDistance = 99;
        for (int d = lo; d <= hi; ++d) {
            const int offset = floorMod(d, 7);
            if ((offset == 0 || offset == 2) && std::abs(d - last.degree) < bestDistance) {
                best = d;
                bestDistance = std::abs(d - last.degree);
            }
        }
        last.degree = static_cast<int8_t>(best);
    }

    Theme makeTheme(const ChordList& chords, int lo, int hi) {
        const int rhythmCount = static_cast<int>(std::size(kLeadRhythms));
        // Two rhythms are drawn: the motif's for bars 0, 2, 4 and 6, and the answer's for bars 1
        // and 5.
        const char* motifRhythm = kLeadRhythms[rng_.below(rhythmCount)];
        const char* answerRhythm = kLeadRhythms[rng_.below(rhythmCount)];
        // Starts in the middle of the range: (0 + 11) / 2 = 5 for theme A.
        int previous = (lo + hi) / 2;
        Theme theme;
        theme[0] = makeBar(motifRhythm, chords.at(0), previous, lo, hi);
        theme[1] = makeBar(answerRhythm, chords.at(1), previous, lo, hi);
        theme[2] = refit(theme[0], chords.at(0), chords.at(2), lo, hi, true);
        // refit does not move previous, so the cadence continues from the refitted bar's last note
        // rather than from the answer bar.
        previous = theme[2].notes[theme[2].count - 1].degree;
        theme[3] = makeBar(kHalfCadence, chords.at(3), previous, lo, hi);
        // The second phrase repeats the first, with a new answer and a closing cadence.
        theme[4] = refit(theme[0], chords.at(0), chords.at(4), lo, hi, false);
        previous = theme[4].notes[theme[4].count - 1].degree;
        theme[5] = makeBar(answerRhythm, chords.at(5), previous, lo, hi);
        // Bar 6 repeats bar 2's raised motif, carried from chord 2 onto chord 6.
        theme[6] = refit(theme[2], chords.at(2), chords.at(6), lo, hi, false);
        previous = theme[6].notes[theme[6].count - 1].degree;
        theme[7] = makeBar(kFullCadence, chords.at(7), previous, lo, hi);
        endOnTonic(theme[7], lo, hi);
        return theme;
    }

    // Beats get velocity 0.9 and off-beats 0.75. When harmonized, a second voice plays two scale
    // degrees below each lead note at 0.55 of that velocity.
    void playThemeBar(const ThemeBar& bar, bool harmonized) {
        for (int i = 0; i < bar.count; ++i) {
            const ThemeNote& n = bar.notes[i];
            const float accent = n.step % 4 == 0 ? 0.9f : 0.75f;
            add(Part::Lead, n.step, n.length, pitchOf(n.degree, leadBase_), accent);
            if (harmonized) {
                add(Part::Harmony, n.step, n.length, pitchOf(n.degree - 2, leadBase_),
                    accent * 0.55f);
            }
            lastLead_ = n.degree;
        }
    }

    // ---- accompaniment -----------------------------------------------------------------

    void playDrums(const DrumPattern& pattern, float level, bool snare) {
        // The snare lane is skipped when snare is false. Pitch 0 plays each drum hit at the speed
        // it was rendered.
        for (int s = 0; s < kStepsPerBar; ++s) {
            if (pattern.kick[s] == 'x') add(Part::Kick, s, 1, 0, level);
            if (snare && pattern.snare[s] == 'x') add(Part::Snare, s, 1, 0, level * 0.9f);
            if (pattern.hat[s] != '.') {
                add(Part::HatClosed, s, 1, 0, level * (pattern.hat[s] == 'X' ? 0.6f : 0.35f));
            }
            if (pattern.open[s] == 'x') add(Part::HatOpen, s, 2, 0, level * 0.45f);
        }
    }

    // Snare sixteenths on the last beat rise from 0.6 to 0.9 of level, and two toms sound on the
    // third beat, the second 5 semitones lower.
    void playFill(float level) {
        for (int s = 12; s < kStepsPerBar; ++s) {
            add(Part::Snare, s, 1, 0, level * (0.6f + 0.1f * static_cast<float>(s - 12)));
        }
        add(Part::Tom, 8, 1, 0, level * 0.7f);
        add(Part::Tom, 10, 1, -5, level * 0.7f);
    }

    // Each letter starts a note held through the '-' characters after it. 'f' plays the fifth
    // (chord + 4 degrees), 'o' the root plus 12 semitones, and any other letter the root. Pitches
    // use the tune root as base, and beats get velocity 0.9.
    void playBass(const char* pattern, int chord) {
        for (int s = 0; s < kStepsPerBar; ++s) {
            const char c = pattern[s];
            if (c == '-' || c == '.') continue;
            int length = 1;
            while (s + length < kStepsPerBar && pattern[s + length] == '-')
                ++length;
            const int degree = c == 'f' ? chord + 4 : chord;
            const float octave = c == 'o' ? 12.0f : 0.0f;
            add(Part::Bass, s, length, pitchOf(degree, tune_.root) + octave,
                s % 4 == 0 ? 0.9f : 0.7f);
        }
    }

    // Sounds the chord's root, third and fifth together from the start of the bar, an octave below
    // the lead base.
    void playPad(int chord, float level, int length = kStepsPerBar) {
        for (int t = 0; t < 3; ++t) {
            add(Part::Pad, 0, length, pitchOf(chord + 2 * t, leadBase_ - 12), level);
        }
    }

    // Digits 0 to 7 index chord tones across more than two octaves: root, third and fifth, the
    // same again an octave up, then the root and third two octaves up. Any other character rests.
    void playArp(const char* pattern, int chord, float level) {
        static constexpr int kToneOffsets[8] = {0, 2, 4, 7, 9, 11, 14, 16};
        for (int s = 0; s < kStepsPerBar; ++s) {
            if (pattern[s] < '0' || pattern[s] > '7') continue;
            const int degree = chord + kToneOffsets[pattern[s] - '0'];
            add(Part::Arp, s, 1, pitchOf(degree, leadBase_ - 12), level);
        }
    }

    // ---- sections ----------------------------------------------------------------------

    void addSection(char letter) {
        // The tune's pattern indices are reduced modulo the table sizes, so any value selects a
        // pattern.
        const DrumPattern& drums = kDrumPatterns[tune_.drumPattern % std::size(kDrumPatterns)];
        const char* bass = kBassPatterns[tune_.bassPattern % std::size(kBassPatterns)];
        const char* arp = kArpPatterns[tune_.arpPattern % std::size(kArpPatterns)];
        switch (letter) {
            // Four intro bars: the arpeggio grows from 0.45 to 0.6, snare and bass come in at bar
            // 2, and bar 3 ends in a fill.
            case 'I':
                for (int b = 0; b < 4; ++b, ++bar_) {
                    const int chord = chordsA_.at(b);
                    playArp(arp, chord, 0.45f + 0.05f * static_cast<float>(b));
                    playPad(chord, 0.5f);
                    playDrums(kDrumPatterns[4], 0.5f, b >= 2);
                    if (b >= 2) playBass(bass, chord);
                    if (b == 3) playFill(0.7f);
                }
                break;
            case 'A':
            case 'B':
            case 'a':
            case 'b':
                // Uppercase plays a theme plain. Lowercase adds harmony, plays the drums slightly
                // louder and switches to the next arp pattern.
                playTheme(letter == 'A' || letter == 'a' ? themeA_ : themeB_,
                          letter == 'A' || letter == 'a' ? chordsA_ : chordsB_,
                          letter == 'a' || letter == 'b', drums, bass, arp);
                break;
            case 'h':
                // A short reprise of theme A, using its first three bars and the cadence bar 7,
                // over quiet drums and the held-root bass.
                for (int b : {0, 1, 2, 7}) {
                    const int chord = chordsA_.at(b);
                    playThemeBar(themeA_[b], false);
                    playPad(chord, 0.5f);
                    playArp(arp, chord, 0.4f);
                    playBass(kBassPatterns[2], chord);
                    playDrums(kDrumPatterns[4], 0.6f, true);
                    ++bar_;
                }
                break;
            case 'C':
                // Eight breakdown bars over the C chords: kick on beats one and three, eighth-note
                // hats and a sustained counter-line. The last bar adds a snare roll rising from
                // 0.25 to 0.925.
                for (int b = 0; b < 8; ++b, ++bar_) {
                    const int chord = chordsC_.at(b);
                    if (b == 0) add(Part::Crash, 0, 1, 0, 0.6f);
                    add(Part::Kick, 0, 1, 0, 0.7f);
                    add(Part::Kick, 8, 1, 0, 0.5f);
                    playDrums({"................", "................", "x.x.x.x.x.x.x.x.",
                               "................"},
                              0.6f, false);
                    playPad(chord, 0.75f);
                    playArp(arp, chord, 0.5f);
                    playBass(kBreakdownBass, chord);
                    // A slow counter-line: the chord's third, then its fifth.
                    add(Part::Lead, 0, 8, pitchOf(chord + 2, leadBase_), 0.55f);
                    add(Part::Lead, 8, 8, pitchOf(chord + 4, leadBase_), 0.5f);
                    if (b == 7) {
                        for (int s = 0; s < kStepsPerBar; ++s) {
                            add(Part::Snare, s, 1, 0, 0.25f + 0.045f * static_cast<float>(s));
                        }
                    }
                }
                break;
            case 'R': {
                const int chord = chordsA_.at(0);
                // One riser note is added at the first bar and spans all four bars.
                add(Part::Riser, 0, 4 * kStepsPerBar, 0, 0.8f);
                for (int b = 0; b < 4; ++b, ++bar_) {
                    // Snares come every 4 steps in bar 0, every 2 steps in bars 1 and 2, and every
                    // step in bar 3, with their level climbing across the whole section.
                    const int spacing = b < 1 ? 4 : b < 3 ? 2 : 1;
                    for (int s = 0; s < kStepsPerBar; s += spacing) {
                        const float rise = static_cast<float>(b * kStepsPerBar + s) / 64.0f;
                        add(Part::Snare, s, 1, 0, 0.3f + 0.6f * rise);
                    }
                    if (b == 0) add(Part::Crash, 0, 1, 0, 0.6f);
                    for (int s = 0; s < kStepsPerBar; s += 4)
                        add(Part::Kick, s, 1, 0, 0.8f);
                    if (b >= 2) {
                        add(Part::Tom, 4, 1, 0, 0.6f);
                        add(Part::Tom, 12, 1, -4, 0.6f);
                    }
                    playBass("r.r.r.r.r.r.r.r.", chord);
                    playArp(kRiserArp, chord, 0.35f + 0.1f * static_cast<float>(b));
                    playPad(chord, 0.4f + 0.1f * static_cast<float>(b));
                }
                break;
            }
            case 'F': {
                // Each entry is {step, length, degree}; a zero length marks an unused slot and is
                // skipped.
                static constexpr int8_t kFanfare[2][6][3] = {
                    {{0, 2, 0}, {2, 2, 2}, {4, 2, 4}, {6, 2, 7}, {8, 2, 4}, {10, 6, 7}},
                    {{0, 2, 5}, {2, 2, 7}, {4, 2, 8}, {6, 2, 9}, {8, 8, 10}, {16, 0, 0}},
                };
                for (int b = 0; b < 2; ++b, ++bar_) {
                    const int chord = chordsA_.at(b);
                    for (const auto& n : kFanfare[b]) {
                        if (n[1] == 0) continue;
                        add(Part::Lead, n[0], n[1], pitchOf(n[2], leadBase_), 0.85f);
                        add(Part::Harmony, n[0], n[1], pitchOf(n[2] - 2, leadBase_), 0.45f);
                        lastLead_ = n[2];
                    }
                    if (b == 0) add(Part::Crash, 0, 1, 0, 0.6f);
                    playDrums(kDrumPatterns[0], 0.7f, true);
                    playBass(kBassPatterns[0], chord);
                    playPad(chord, 0.5f);
                    if (b == 1) playFill(0.7f);
                }
                break;
            }
            case 'E': {
                // The last melody note resolves to the nearest tonic chord tone, downward first.
                int target = lastLead_;
                // Searches outward up to three degrees, checking below before above. Every degree
                // lies within one of a tonic chord tone, so the search stops by distance 1: degree
                // 6 gives 7, and degree 5 gives 4.
                for (int distance = 0; distance <= 3; ++distance) {
                    if (isChordTone(lastLead_ - distance, 0)) {
                        target = lastLead_ - distance;
                        break;
                    }
                    if (isChordTone(lastLead_ + distance, 0)) {
                        target = lastLead_ + distance;
                        break;
                    }
                }
                // The final chord is held for two bars, and bar_ advances by two to match.
                const float hold = 2 * kStepsPerBar;
                add(Part::Crash, 0, 1, 0, 0.7f);
                add(Part::Kick, 0, 1, 0, 0.9f);
                add(Part::Lead, 0, hold, pitchOf(target, leadBase_), 0.8f);
                add(Part::Harmony, 0, hold, pitchOf(target - 2, leadBase_), 0.45f);
                add(Part::Bass, 0, hold, pitchOf(0, tune_.root), 0.9f);
                playPad(0, 0.6f, 2 * kStepsPerBar);
                playArp("5.4.3.2.1.0.....", 0, 0.4f);
                bar_ += 2;
                break;
            }
            // An unknown letter adds no bars and no notes.
            default:
                break;
        }
    }

    void playTheme(const Theme& theme, const ChordList& chords, bool varied,
                   const DrumPattern& drums, const char* bass, const char* arp) {
        // Eight bars over the chord list, with a crash on the first bar and a fill on the last.
        for (int b = 0; b < 8; ++b, ++bar_) {
            const int chord = chords.at(b);
            if (b == 0) add(Part::Crash, 0, 1, 0, 0.65f);
            playThemeBar(theme[b], varied);
            playDrums(drums, varied ? 0.85f : 0.8f, true);
            playBass(bass, chord);
            playPad(chord, 0.45f);
            playArp(varied ? kArpPatterns[(tune_.arpPattern + 1) % std::size(kArpPatterns)] : arp,
                    chord, 0.4f);
            if (b == 7) playFill(0.8f);
        }
    }
};

}  // namespace

Score composeTune(const TuneDesc& tune) {
    return Composer(tune).compose();
}
