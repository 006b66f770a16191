/*
 * Renders a composed Score into normalised interleaved stereo samples. renderTune renders each
 * drum hit once from an effect recipe, then walks the notes in order: risers and drums are
 * resampled copies of a rendered hit, and every other part is synthesised by renderNote from its
 * Patch. All of them add into a shared Mix that holds the dry signal and mono delay and reverb
 * sends, and the effects run on the sends afterwards. The tail is then wrapped onto the start for
 * loops or trimmed and faded, and the result is scaled to a target loudness and soft-limited.
 */
#include "music_render.h"

#include <algorithm>
#include <cmath>

#include "effect_recipes.h"

namespace {

constexpr float kTwoPi = 6.28318530718f;
// RMS of the loudest second. It leaves the effects room above the tune (effect_table.cpp) and
// the mix headroom at full volume.
constexpr float kLoudnessTarget = 0.13f;
constexpr float kLoopTailSec = 3.0f;     // reverb and release folded back over a loop's start
constexpr float kRingTailSec = 4.0f;

struct Patch {
    Wave wave = Wave::Saw;
    int unison = 1;            // detuned copies
    float detuneCents = 0.0f;  // spread between the outermost copies
    float pulseWidth = 0.5f;
    float subLevel = 0.0f;   // sine an octave below
    float cutoff = 1000.0f;  // low-pass at middle C, Hz; follows the pitch by half
    float envCutoff = 0.0f;  // added at the note's start, decaying over filterDecay s
    float filterDecay = 0.1f;
    float resonance = 0.2f;
    Adsr amp = {0.01f, 0.1f, 0.8f, 0.1f};
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float vibratoDelay = 0.0f;  // seconds before the vibrato fades in
    float gain = 0.5f;
    float width = 0.0f;  // spreads the unison copies across the stereo field
    float delaySend = 0.0f;
    float reverbSend = 0.0f;
    float gate = 1.0f;  // fraction of the written length the note is held
};

// patchFor chooses one of these by the tune's leadPatch index, and Harmony notes use the same one.
constexpr Patch kLeadPatches[] = {
    // supersaw lead
    {.wave = Wave::Saw,
     .unison = 3,
     .detuneCents = 18,
     .cutoff = 2200,
     .envCutoff = 5000,
     .filterDecay = 0.35f,
     .resonance = 0.3f,
     .amp = {0.01f, 0.25f, 0.75f, 0.18f},
     .vibratoRate = 5.5f,
     .vibratoDepth = 0.18f,
     .vibratoDelay = 0.25f,
     .gain = 0.42f,
     .width = 0.35f,
     .delaySend = 0.32f,
     .reverbSend = 0.22f,
     .gate = 0.95f},
    // hollow square lead
    {.wave = Wave::Square,
     .unison = 2,
     .detuneCents = 8,
     .pulseWidth = 0.35f,
     .cutoff = 2400,
     .envCutoff = 3600,
     .filterDecay = 0.25f,
     .resonance = 0.25f,
     .amp = {0.008f, 0.2f, 0.7f, 0.15f},
     .vibratoRate = 6.0f,
     .vibratoDepth = 0.2f,
     .vibratoDelay = 0.2f,
     .gain = 0.4f,
     .width = 0.25f,
     .delaySend = 0.35f,
     .reverbSend = 0.2f,
     .gate = 0.92f},
    // bright resonant saw with a sub
    {.wave = Wave::Saw,
     .unison = 2,
     .detuneCents = 10,
     .subLevel = 0.25f,
     .cutoff = 2600,
     .envCutoff = 5000,
     .filterDecay = 0.2f,
     .resonance = 0.5f,
     .amp = {0.005f, 0.18f, 0.7f, 0.14f},
     .vibratoRate = 5.0f,
     .vibratoDepth = 0.15f,
     .vibratoDelay = 0.3f,
     .gain = 0.4f,
     .width = 0.3f,
     .delaySend = 0.3f,
     .reverbSend = 0.2f,
     .gate = 0.93f},
};
// A low sustain and a 0.6 gate keep sixteenth notes separate, and this patch has the highest delay
// send.
constexpr Patch kArpPatch = {.wave = Wave::Square,
                             .unison = 1,
                             .pulseWidth = 0.25f,
                             .cutoff = 2000,
                             .envCutoff = 4200,
                             .filterDecay = 0.07f,
                             .resonance = 0.3f,
                             .amp = {0.002f, 0.09f, 0.25f, 0.05f},
                             .gain = 0.22f,
                             .delaySend = 0.45f,
                             .reverbSend = 0.18f,
                             .gate = 0.6f};
// A low cutoff and a strong sub an octave down, with almost no reverb.
constexpr Patch kBassPatch = {.wave = Wave::Saw,
                              .unison = 2,
                              .detuneCents = 6,
                              .subLevel = 0.45f,
                              .cutoff = 260,
                              .envCutoff = 1300,
                              .filterDecay = 0.12f,
                              .resonance = 0.35f,
                              .amp = {0.003f, 0.15f, 0.7f, 0.05f},
                              .gain = 0.45f,
                              .width = 0.1f,
                              .reverbSend = 0.04f,
                              .gate = 0.85f};
// Slow attack and release, four wide detuned copies and the most reverb, at low gain because three
// pad notes sound at once.
constexpr Patch kPadPatch = {.wave = Wave::Saw,
                             .unison = 4,
                             .detuneCents = 22,
                             .cutoff = 1100,
                             .envCutoff = 300,
                             .filterDecay = 1.0f,
                             .resonance = 0.1f,
                             .amp = {0.35f, 0.6f, 0.8f, 0.6f},
                             .vibratoRate = 0.3f,
                             .vibratoDepth = 0.05f,
                             .gain = 0.14f,
                             .width = 0.9f,
                             .delaySend = 0.1f,
                             .reverbSend = 0.5f,
                             .gate = 1.0f};

// Lead, Harmony and any part not listed here use the lead patch chosen modulo the table size.
const Patch& patchFor(Part part, const TuneDesc& tune) {
    switch (part) {
        case Part::Arp:
            return kArpPatch;
        case Part::Bass:
            return kBassPatch;
        case Part::Pad:
            return kPadPatch;
        default:
            return kLeadPatches[tune.leadPatch % std::size(kLeadPatches)];
    }
}

// The drum kit is built from the same recipes as the sound effects.
using W = Wave;
// Each drum recipe is rendered once per tune and replayed for every hit.
constexpr EffectRecipe kKick = {
    .path = "kick",
    .length = 0.35f,
    .loudness = 0.5f,
    .layers = {
        {.wave = W::Sine,
         .freqFrom = 160,
         .freqTo = 42,
         .sweepCurve = 4,
         .decayPower = 1.6f,
         .drive = 1.6f},
        {.wave = W::Noise, .length = 0.012f, .decayPower = 2, .cutoffFrom = 4000, .gain = 0.4f}}};
constexpr EffectRecipe kSnare = {.path = "snare",
                                 .length = 0.22f,
                                 .loudness = 0.5f,
                                 .layers = {{.wave = W::Triangle,
                                             .length = 0.1f,
                                             .freqFrom = 230,
                                             .freqTo = 170,
                                             .decayPower = 2,
                                             .gain = 0.8f},
                                            {.wave = W::Noise,
                                             .decayPower = 1.8f,
                                             .cutoffFrom = 8000,
                                             .cutoffTo = 3500,
                                             .highPass = 900}}};
constexpr EffectRecipe kHatClosed = {
    .path = "hat",
    .length = 0.05f,
    .loudness = 0.5f,
    .layers = {{.wave = W::Noise, .decayPower = 2.5f, .highPass = 7000}}};
constexpr EffectRecipe kHatOpen = {
    .path = "open hat",
    .length = 0.28f,
    .loudness = 0.5f,
    .layers = {{.wave = W::Noise, .decayPower = 1.6f, .highPass = 6500}}};
constexpr EffectRecipe kCrash = {.path = "crash",
                                 .length = 1.8f,
                                 .loudness = 0.5f,
                                 .layers = {{.wave = W::Noise,
                                             .decayPower = 1.4f,
                                             .cutoffFrom = 12000,
                                             .cutoffTo = 6000,
                                             .highPass = 3500},
                                            {.wave = W::SteppedNoise,
                                             .freqFrom = 7000,
                                             .decayPower = 2,
                                             .highPass = 3000,
                                             .gain = 0.3f}}};
constexpr EffectRecipe kTom = {
    .path = "tom",
    .length = 0.35f,
    .loudness = 0.5f,
    .layers = {
        {.wave = W::Sine,
         .freqFrom = 190,
         .freqTo = 95,
         .sweepCurve = 2,
         .decayPower = 1.5f,
         .drive = 1.2f},
        {.wave = W::Noise, .length = 0.03f, .decayPower = 2, .cutoffFrom = 3000, .gain = 0.3f}}};

// Links a score part to its rendered hit, with a fixed gain, a pan from -1 (left) to 1 (right) and
// a reverb send.
struct DrumVoice {
    Part part;
    const EffectRecipe* recipe;
    float gain, pan, reverbSend;
};

// A part listed here is played as a drum hit, and renderTune checks every entry for each note.
constexpr DrumVoice kDrumVoices[] = {
    {Part::Kick, &kKick, 0.95f, 0.0f, 0.03f},          {Part::Snare, &kSnare, 0.6f, 0.05f, 0.2f},
    {Part::HatClosed, &kHatClosed, 0.7f, 0.3f, 0.05f}, {Part::HatOpen, &kHatOpen, 0.5f, 0.3f, 0.1f},
    {Part::Crash, &kCrash, 0.4f, -0.25f, 0.2f},        {Part::Tom, &kTom, 0.55f, -0.15f, 0.15f},
};

struct Mix {
    Samples dry;                    // interleaved stereo
    Samples delaySend, reverbSend;  // mono: the effects spread them across the field
    // Frames past the end of the buffer are dropped, so a note or hit that runs beyond the tail is
    // cut off. Each send gets the mean of left and right, scaled by its send amount.
    void add(size_t frame, float left, float right, float delay, float reverb) {
        if (2 * frame + 1 >= dry.size()) return;
        dry[2 * frame] += left;
        dry[2 * frame + 1] += right;
        const float mono = 0.5f * (left + right);
        delaySend[frame] += mono * delay;
        reverbSend[frame] += mono * reverb;
    }
};

// Constant-power pan: -1..1 maps to an angle of 0..π/2, and the √2 factor makes the centre 1.0 on
// both sides. Pan 0 gives angle π/4, where cos and sin are 0.707, times 1.414 = 1. Pan 1 gives 0
// left and 1.414 right.
void panGains(float pan, float& left, float& right) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    left = std::cos(angle) * 1.41421356f;
    right = std::sin(angle) * 1.41421356f;
}

// The gate shortens the held time, the envelope's length for that hold sets how many samples are
// written, and the start is the step's time rounded to a sample.
void renderNote(const Patch& patch, const NoteEvent& note, float stepSec, float pan, uint32_t seed,
                Mix& mix) {
    const float held = note.length * stepSec * patch.gate;
    const size_t first = static_cast<size_t>(std::lround(note.step * stepSec * kSampleRateF));
    const size_t count = static_cast<size_t>(patch.amp.length(held) * kSampleRateF);
    NoiseSource noise = {seed};
    constexpr int kMaxUnison = 4;
    Oscillator voices[kMaxUnison];
    float voiceRatio[kMaxUnison], voiceLeft[kMaxUnison], voiceRight[kMaxUnison];
    const int unison = std::clamp(patch.unison, 1, kMaxUnison);
    for (int v = 0; v < unison; ++v) {
        // Copies are spread evenly from -1 to 1, and each is detuned by half of detuneCents times
        // its spread and panned by width. With 3 copies and 18 cents: -9, 0 and +9 cents.
        const float spread = unison > 1 ? static_cast<float>(v) / (unison - 1) * 2.0f - 1.0f : 0;
        voiceRatio[v] = std::exp2(spread * patch.detuneCents * 0.5f / 1200.0f);
        panGains(pan + spread * patch.width, voiceLeft[v], voiceRight[v]);
        // Start phases are random values drawn from the note's seed.
        voices[v].phase = noise.unit();
    }
    Oscillator sub;
    StateVariableFilter filterL, filterR;
    // 1/√unison keeps the sum of the copies near one copy's level: 4 copies are each scaled by
    // 0.5.
    const float voiceScale = 1.0f / std::sqrt(static_cast<float>(unison));
    const float level = patch.gain * note.velocity;
    float cutoff = patch.cutoff;
    float freq = midiToHz(note.pitch);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRateF;
        // Pitch and cutoff are refreshed every 32 samples (about 1.4 kHz), far faster than the
        // vibrato and envelopes move; the filter keeps its coefficients in between.
        if (i % 32 == 0) {
            // The vibrato fades in over 0.25 s once vibratoDelay has passed.
            const float vibratoRamp = std::clamp((t - patch.vibratoDelay) * 4.0f, 0.0f, 1.0f);
            const float bend =
                patch.vibratoDepth * vibratoRamp * std::sin(kTwoPi * patch.vibratoRate * t);
            freq = midiToHz(note.pitch + bend);
            // Key tracking: exp2((pitch - 60) / 24) raises the cutoff by √2 per octave, so pitch
            // 72 gives 1.414 × cutoff. The envelope boost scales with velocity and decays with
            // time constant filterDecay.
            cutoff = patch.cutoff * std::exp2((note.pitch - 60.0f) / 24.0f) +
                     patch.envCutoff * note.velocity * std::exp(-t / patch.filterDecay);
        }
        float left = 0.0f, right = 0.0f;
        for (int v = 0; v < unison; ++v) {
            const float s =
                voices[v].next(patch.wave, freq * voiceRatio[v], patch.pulseWidth, noise);
            left += s * voiceLeft[v];
            right += s * voiceRight[v];
        }
        left *= voiceScale;
        right *= voiceScale;
        if (patch.subLevel > 0.0f) {
            // The sub is a sine at half the frequency, not detuned, and the same in both channels.
            const float s = sub.next(Wave::Sine, freq * 0.5f, 0.5f, noise) * patch.subLevel;
            left += s;
            right += s;
        }
        // Filtered after the sub is added, so the sub shares the cutoff. Each channel has its own
        // filter, so their states stay separate.
        left = filterL.lowPass(left, cutoff, patch.resonance);
        right = filterR.lowPass(right, cutoff, patch.resonance);
        const float amp = patch.amp.level(t, held) * level;
        mix.add(first + i, left * amp, right * amp, patch.delaySend, patch.reverbSend);
    }
}

// Plays a rendered mono hit at a speed of 2^(pitch/12) with linear interpolation: pitch -5 gives
// about 0.75, a lower and longer hit. Playback stops one sample before the end of the hit, and
// nothing goes to the delay send.
void renderDrum(const DrumVoice& voice, const Samples& hit, const NoteEvent& note, float stepSec,
                Mix& mix) {
    const size_t first = static_cast<size_t>(std::lround(note.step * stepSec * kSampleRateF));
    const float rate = std::exp2(note.pitch / 12.0f);
    float left, right;
    panGains(voice.pan, left, right);
    const float level = voice.gain * note.velocity;
    for (size_t i = 0;; ++i) {
        const float pos = static_cast<float>(i) * rate;
        const size_t index = static_cast<size_t>(pos);
        if (index + 1 >= hit.size()) break;
        const float frac = pos - static_cast<float>(index);
        const float s = (hit[index] + (hit[index + 1] - hit[index]) * frac) * level;
        mix.add(first + i, s * left, s * right, 0.0f, voice.reverbSend);
    }
}

// Builds a noise sweep as long as the note: it fades in over its whole length while the cutoff
// opens from 300 to 9000 Hz. The sweep is rendered and then played like a drum at the note's
// pitch.
void renderRiser(const NoteEvent& note, float stepSec, Mix& mix) {
    EffectRecipe riser = {.path = "riser", .length = note.length * stepSec, .loudness = 0.3f};
    riser.layers[0] = {.wave = W::Noise,
                       .attack = note.length * stepSec,
                       .decayPower = 0,
                       .cutoffFrom = 300,
                       .cutoffTo = 9000,
                       .resonance = 0.6f,
                       .gain = 1};
    const Samples sweep = renderEffect(riser);
    const DrumVoice voice = {Part::Riser, &riser, 0.5f, 0.0f, 0.4f};
    renderDrum(voice, sweep, note, stepSec, mix);
}

// Gentle peak control after normalising: untouched below 0.6, approaching 0.95 above.
float limitPeak(float x) {
    const float a = std::fabs(x);
    if (a <= 0.6f) return x;
    // For x = 0.95: (0.95 - 0.6) / 0.35 = 1 and tanh(1) ≈ 0.762, giving 0.6 + 0.267 ≈ 0.867. The
    // output stays below 0.95.
    const float limited = 0.6f + 0.35f * std::tanh((a - 0.6f) / 0.35f);
    return x < 0.0f ? -limited : limited;
}

}  // namespace

Samples renderTune(const TuneDesc& tune, const Score& score) {
    // One step is a sixteenth note: 120 bpm gives 60 / 120 / 4 = 0.125 s.
    const float stepSec = 60.0f / tune.bpm / 4.0f;
    const size_t bodyFrames =
        static_cast<size_t>(std::lround(score.steps * stepSec * kSampleRateF));
    const float tailSec = tune.end == TuneEnd::Loop   ? kLoopTailSec
                          : tune.end == TuneEnd::Ring ? kRingTailSec
                                                      : 0.5f;
    // The buffers include the tail, so reverb, delay and releases sounding after the last step are
    // kept.
    const size_t frames = bodyFrames + static_cast<size_t>(tailSec * kSampleRateF);
    Mix mix = {Samples(2 * frames, 0.0f), Samples(frames, 0.0f), Samples(frames, 0.0f)};

    Samples drumHits[std::size(kDrumVoices)];
    for (size_t d = 0; d < std::size(kDrumVoices); ++d) {
        drumHits[d] = renderEffect(*kDrumVoices[d].recipe);
    }
    // Each note advances a linear congruential seed, drums included, so a note's random values
    // depend on its place in the score.
    uint32_t seed = tune.seed;
    for (const NoteEvent& note : score.notes) {
        seed = seed * 1664525u + 1013904223u;
        if (note.part == Part::Riser) {
            renderRiser(note, stepSec, mix);
            continue;
        }
        bool isDrum = false;
        for (size_t d = 0; d < std::size(kDrumVoices); ++d) {
            if (kDrumVoices[d].part != note.part) continue;
            renderDrum(kDrumVoices[d], drumHits[d], note, stepSec, mix);
            isDrum = true;
        }
        if (isDrum) continue;
        // The arpeggio bounces between the speakers; the harmony sits a little to the side.
        float pan = 0.0f;
        if (note.part == Part::Arp) pan = note.step % 2 == 0 ? -0.45f : 0.45f;
        if (note.part == Part::Harmony) pan = -0.3f;
        renderNote(patchFor(note.part, tune), note, stepSec, pan, seed, mix);
    }

    Samples out = mix.dry;
    // The delay time is three steps, a dotted eighth.
    addPingPongDelay(mix.delaySend, out, 3.0f * stepSec, 0.38f, 0.35f);
    addReverb(mix.reverbSend, out, 0.6f, 0.4f);

    // The part past the body, twice the tail frames in interleaved samples, is added onto the
    // start and then cut off. A looping file therefore begins with its own decaying end.
    if (tune.end == TuneEnd::Loop) {
        for (size_t i = 0; i < out.size() - 2 * bodyFrames; ++i)
            out[i] += out[2 * bodyFrames + i];
        out.resize(2 * bodyFrames);
    } else {
        // Cut ends at the body with a 10 ms fade; the other endings keep the tail and fade out
        // over their last 0.5 s.
        size_t keep = tune.end == TuneEnd::Cut ? bodyFrames : frames;
        const size_t fade =
            static_cast<size_t>((tune.end == TuneEnd::Cut ? 0.01f : 0.5f) * kSampleRateF);
        out.resize(2 * keep);
        // g is 0 at the very last frame and rises toward 1 moving back into the file. The i < keep
        // check covers a fade longer than the audio that is kept.
        for (size_t i = 0; i < fade && i < keep; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            out[2 * (keep - 1 - i)] *= g;
            out[2 * (keep - 1 - i) + 1] *= g;
        }
    }

    const float rms = loudestWindowRms(out, 2, 1.0f);
    // Scales the output so its loudest one-second window has RMS 0.13; silence keeps a gain of 1
    // instead of dividing by zero.
    const float gain = rms > 0.0f ? kLoudnessTarget / rms : 1.0f;
    for (float& v : out)
        v = limitPeak(v * gain);
    return out;
}
