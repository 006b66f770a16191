// The synthesis toolkit shared by effects and music: oscillators, noise, envelopes, filters,
// shaping, echo and reverb, all at one fixed sample rate.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr float kSampleRateF = 44100.0f;

// A small deterministic generator, so every render is identical from build to build.
struct NoiseSource {
    uint32_t state;
    float bipolar();   // -1..1
    float unit();      // 0..1
    int below(int n);  // 0..n-1
};

enum class Wave : uint8_t { Silent, Sine, Triangle, Saw, Square, Noise, SteppedNoise };

// One band-limited oscillator (polyBLEP on the saw and square edges). SteppedNoise holds a
// fresh random value per cycle, which gives the grainy, pitched crunch of retro explosions.
// Silent marks an unused voice slot.
struct Oscillator {
    float phase = 0.0f;
    float held = 0.0f;
    float next(Wave wave, float freqHz, float pulseWidth, NoiseSource& noise);
};

// A state-variable filter (Chamberlin, run twice per sample for stability at high cutoffs).
struct StateVariableFilter {
    float low = 0.0f;
    float band = 0.0f;
    float lowPass(float in, float cutoffHz, float resonance);
    float highPass(float in, float cutoffHz, float resonance);
    float bandPass(float in, float cutoffHz, float resonance);

private:
    float high_ = 0.0f;
    float cutoff_ = -1.0f;  // the coefficient is recomputed only when the cutoff changes
    float resonance_ = -1.0f;
    float coef_ = 0.0f;
    float damp_ = 0.0f;
    void run(float in, float cutoffHz, float resonance);
};

// Attack-decay-sustain-release level at time t of a note held for `held` seconds.
struct Adsr {
    float attack, decay, sustain, release;
    float level(float t, float held) const;
    float length(float held) const { return held + release; }
};

float midiToHz(float note);
float softClip(float x);  // smooth saturation, unity slope at 0
float exponentialSweep(float from, float to, float t01, float curve);  // curve > 1 falls fast

using Samples = std::vector<float>;

// Feedback echo in place over a mono buffer.
void applyEcho(Samples& mono, float delaySec, float feedback, float mix);

// Ping-pong delay and a small plate-like reverb over interleaved stereo, adding the wet signal
// of `send` into `out`.
void addPingPongDelay(const Samples& send, Samples& out, float delaySec, float feedback,
                      float damping);
void addReverb(const Samples& send, Samples& out, float size, float damping);

float peakOf(const Samples& s);
float loudestWindowRms(const Samples& s, int channels, float windowSec);
