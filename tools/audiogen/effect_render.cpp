/*
 * Renders a sound-effect recipe to mono samples. renderEffect sizes the buffer (plus an overlap
 * for loops), adds each non-silent layer with its own noise seed, applies the optional echo, folds
 * the loop or fades the tail, and scales to the target loudness under a peak ceiling. renderLayer
 * runs one Oscillator through optional low-pass, high-pass and saturation and shapes its level.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "effect_recipes.h"

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPeakCeiling = 0.89f;  // -1 dBFS
constexpr int kMaxSteps = 16;

struct StepList {
    float semitones[kMaxSteps];
    int count;
};

// strtof skips whitespace, so "0 4 7" gives three steps; parsing stops at the first non-number or
// after 16 values, and null gives none.
StepList parseSteps(const char* text) {
    StepList list = {{}, 0};
    while (text != nullptr && *text != '\0' && list.count < kMaxSteps) {
        char* end = nullptr;
        const float value = std::strtof(text, &end);
        if (end == text) break;
        list.semitones[list.count++] = value;
        text = end;
    }
    return list;
}

void renderLayer(const EffectLayer& layer, float effectLength, uint32_t seed, Samples& out) {
    const size_t first = static_cast<size_t>(layer.start * kSampleRateF);
    if (first >= out.size()) return;
    // Length 0 runs to the end of the render, which for loops includes the overlap.
    const float length = layer.length > 0.0f ? layer.length : effectLength - layer.start;
    const size_t count = std::min(out.size() - first, static_cast<size_t>(length * kSampleRateF));
    const StepList steps = parseSteps(layer.steps);
    const float freqTo = layer.freqTo > 0.0f ? layer.freqTo : layer.freqFrom;
    const float cutoffTo = layer.cutoffTo > 0.0f ? layer.cutoffTo : layer.cutoffFrom;
    // Rescales tanh so a full-scale input still peaks at 1; drive 2 gives about 1.04.
    const float driveNorm = layer.drive > 0.0f ? 1.0f / std::tanh(layer.drive) : 1.0f;

    NoiseSource noise = {seed};
    Oscillator osc;
    StateVariableFilter filter;
    StateVariableFilter highPass;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRateF;
        const float u = t / length;
        float semitones = layer.wobbleDepth * std::sin(kTwoPi * layer.wobbleHz * t);
        float articulation = 1.0f;
        if (steps.count > 0) {
            const float position = t / layer.stepLength;
            const int step = std::min(steps.count - 1, static_cast<int>(position));
            semitones += steps.semitones[step];
            // Each step of a jingle starts with an accent, so its notes sound separately.
            // The accent rises over 3 ms from where the last step left off, without a click.
            const float intoStep = (position - static_cast<float>(step)) * layer.stepLength;
            if (step < steps.count - 1) {
                // The accent falls from 1 to 0.5 across each step but the last: stepLength 0.1 at
                // t 0.25 is halfway through step 2, giving 0.75.
                articulation = 1.0f - 0.5f * (position - static_cast<float>(step));
            }
            if (step > 0 && intoStep < 0.003f) {
                articulation = 0.5f + (articulation - 0.5f) * (intoStep / 0.003f);
            }
        }
        const float freq = exponentialSweep(layer.freqFrom, freqTo, u, layer.sweepCurve) *
                           std::exp2(semitones / 12.0f);
        float v = osc.next(layer.wave, freq, layer.pulseWidth, noise);
        if (layer.cutoffFrom > 0.0f) {
            v = filter.lowPass(v, exponentialSweep(layer.cutoffFrom, cutoffTo, u, 1.0f),
                               layer.resonance);
        }
        if (layer.highPass > 0.0f) v = highPass.highPass(v, layer.highPass, 0.1f);
        if (layer.drive > 0.0f) v = std::tanh(v * layer.drive) * driveNorm;
        float level = std::min(1.0f, t / layer.attack) * articulation;
        if (layer.decayPower > 0.0f) level *= std::pow(1.0f - u, layer.decayPower);
        if (layer.pulseDepth > 0.0f) {
            const float wave = 0.5f + 0.5f * std::cos(kTwoPi * layer.pulseHz * t);
            level *= 1.0f - layer.pulseDepth * (1.0f - wave * wave);
        }
        out[first + i] += v * level * layer.gain;
    }
}

// Folds the rendered overlap past the loop end back over the start, so the last sample flows
// into the first. The crossfade law sits between equal gain (right for steady tones, whose
// copies are in phase) and equal power (right for noise): within 1.5 dB for either.
void foldLoop(Samples& samples, size_t loopLength) {
    const size_t overlap = samples.size() - loopLength;
    for (size_t i = 0; i < overlap; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(overlap);
        // At x 0.5 both fades are about 0.59: a gain sum of 1.19 and a power sum of 0.71, each
        // about 1.5 dB from unity.
        const float fadeIn = std::pow(std::sin(x * 1.5707963f), 1.5f);
        const float fadeOut = std::pow(std::cos(x * 1.5707963f), 1.5f);
        samples[i] = samples[i] * fadeIn + samples[loopLength + i] * fadeOut;
    }
    samples.resize(loopLength);
}

void fadeEdges(Samples& samples) {
    // 176 samples (4 ms) or a quarter of the buffer, whichever is less; the last sample becomes 0.
    const size_t fade = std::min(samples.size() / 4, static_cast<size_t>(0.004f * kSampleRateF));
    for (size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

Samples renderEffect(const EffectRecipe& recipe) {
    const size_t loopLength = static_cast<size_t>(recipe.length * kSampleRateF);
    // A loop renders a quarter of its length (at most 0.25 s) beyond the end to fold back.
    const float overlapSec = recipe.loops ? std::min(0.25f, recipe.length / 4.0f) : 0.0f;
    const float renderLength = recipe.length + overlapSec;
    Samples samples(static_cast<size_t>(renderLength * kSampleRateF), 0.0f);
    uint32_t seed = 0x9E3779B9u;
    for (const EffectLayer& layer : recipe.layers) {
        if (layer.wave == Wave::Silent) continue;
        renderLayer(layer, renderLength, seed, samples);
        // A linear congruential step gives each layer its own seed, so layers don't share noise
        // and renders repeat exactly.
        seed = seed * 1664525u + 1013904223u;
    }
    if (recipe.echoDelay > 0.0f) {
        applyEcho(samples, recipe.echoDelay, recipe.echoFeedback, recipe.echoMix);
    }
    if (recipe.loops) {
        foldLoop(samples, loopLength);
    } else {
        fadeEdges(samples);
    }
    const float rms = loudestWindowRms(samples, 1, 0.05f);
    float gain = rms > 0.0f ? recipe.loudness / rms : 1.0f;
    const float peak = peakOf(samples);
    // The peak ceiling overrides the loudness gain: rms 0.1, loudness 0.3 and peak 0.5 give gain
    // 3, cut to 1.78.
    if (peak * gain > kPeakCeiling) gain = kPeakCeiling / peak;
    for (float& v : samples)
        v *= gain;
    return samples;
}
