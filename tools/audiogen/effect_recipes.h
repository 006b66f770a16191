// Sound-effect recipes: each effect file described as a few synthesized layers plus echo,
// looping and loudness, and the renderer that turns a recipe into mono samples.
#pragma once

#include <cstdint>

#include "dsp.h"

// One voice of an effect. Pitch and the low-pass cutoff sweep exponentially over the layer;
// the level rises over `attack` and then falls as (1 - t)^decayPower (0 keeps it steady).
struct EffectLayer {
    Wave wave = Wave::Silent;  // Silent: an unused layer
    float start = 0.0f;        // seconds into the effect
    float length = 0.0f;       // seconds; 0 lasts to the end of the effect
    float freqFrom = 440.0f;   // Hz; unused by Noise
    float freqTo = 0.0f;       // Hz; 0 holds freqFrom
    float sweepCurve = 1.0f;   // 1 even in log-frequency, larger falls faster at first
    float attack = 0.002f;     // seconds
    float decayPower = 1.0f;   // 0 holds the level (loops, drones)
    float cutoffFrom = 0.0f;   // low-pass Hz; 0 leaves the layer unfiltered
    float cutoffTo = 0.0f;     // 0 holds cutoffFrom
    float resonance = 0.2f;
    float highPass = 0.0f;     // Hz; 0 none (hats, hiss)
    float wobbleHz = 0.0f;     // pitch vibrato
    float wobbleDepth = 0.0f;  // semitones
    float pulseHz = 0.0f;      // amplitude chop (engines, trains, crackle)
    float pulseDepth = 0.0f;   // 0..1
    float drive = 0.0f;        // saturation gain, 0 clean
    float gain = 1.0f;
    const char* steps = nullptr;  // semitone offsets played in turn (jingles)
    float stepLength = 0.0f;      // seconds per step
    float pulseWidth = 0.5f;      // duty cycle of Square
};

constexpr int kMaxEffectLayers = 5;

struct EffectRecipe {
    const char* path;
    float length;            // seconds
    float loudness;          // RMS of the loudest 50 ms, linear full scale
    float echoDelay = 0.0f;  // seconds, 0 none
    float echoFeedback = 0.0f;
    float echoMix = 0.0f;
    bool loops = false;  // the end crossfades into the start for seamless repeats
    EffectLayer layers[kMaxEffectLayers] = {};
};

const EffectRecipe* findEffectRecipe(const char* path);
Samples renderEffect(const EffectRecipe& recipe);
