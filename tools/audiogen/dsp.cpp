/*
 * Implements the shared synthesis primitives. NoiseSource is a xorshift generator that Oscillator
 * draws from for noise and stepped values. StateVariableFilter caches its coefficients and keeps
 * its low, band and high states between calls, so one instance serves one signal stream. The echo,
 * ping-pong and reverb routines add wet signal over mono or interleaved buffers, and peakOf and
 * loudestWindowRms measure finished buffers.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Smooths the jump of a unit step at phase 0 over the neighbouring samples.
float polyBlep(float t, float dt) {
    // t is the phase in cycles and dt the step per sample. Just after the edge the correction
    // rises from -1 to 0, just before it from 0 to 1: with dt 0.1, t 0.05 gives -0.25 and t 0.95
    // gives 0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

float NoiseSource::unit() {
    // A zero state stays zero under these shifts, so the seed must be nonzero.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1).
    return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
}

float NoiseSource::bipolar() {
    return unit() * 2.0f - 1.0f;
}

int NoiseSource::below(int n) {
    // The min catches unit() * n rounding up to n.
    return std::min(n - 1, static_cast<int>(unit() * n));
}

float Oscillator::next(Wave wave, float freqHz, float pulseWidth, NoiseSource& noise) {
    // dt is the phase step per sample (441 Hz gives 0.01); the 0.5 cap keeps the two polyBLEP
    // windows from overlapping.
    const float dt = std::min(freqHz / kSampleRateF, 0.5f);
    float out = 0.0f;
    switch (wave) {
        case Wave::Silent:
            return 0.0f;
        case Wave::Sine:
            out = std::sin(kTwoPi * phase);
            break;
        case Wave::Triangle:
            out = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
            break;
        case Wave::Saw:
            out = 2.0f * phase - 1.0f - polyBlep(phase, dt);
            break;
        case Wave::Square: {
            // The phase measured from the falling edge at pulseWidth, wrapped into [0, 1), so the
            // second polyBlep smooths that edge.
            float shifted = phase + 1.0f - pulseWidth;
            shifted -= std::floor(shifted);
            // Less the pulse's mean, so narrow pulses carry no DC offset.
            out = (phase < pulseWidth ? 1.0f : -1.0f) + polyBlep(phase, dt) -
                  polyBlep(shifted, dt) + 1.0f - 2.0f * pulseWidth;
            break;
        }
        case Wave::Noise:
            return noise.bipolar();
        case Wave::SteppedNoise:
            out = held;
            break;
    }
    phase += dt;
    if (phase >= 1.0f) {
        phase -= 1.0f;
        // Drawn at every wrap whatever the wave, so SteppedNoise changes once per cycle and every
        // wave advances the shared NoiseSource.
        held = noise.bipolar();
    }
    return out;
}

void StateVariableFilter::run(float in, float cutoffHz, float resonance) {
    // Two half-rate passes keep the filter stable up to about a third of the sample rate.
    if (cutoffHz != cutoff_ || resonance != resonance_) {
        cutoff_ = cutoffHz;
        resonance_ = resonance;
        // The half-rate form, since each of the two passes covers half a sample. damp runs from 2
        // at resonance 0 down to 0.06 at the 0.97 clamp.
        coef_ = 2.0f * std::sin(3.14159265f * std::clamp(cutoffHz, 20.0f, 14000.0f) /
                                (2.0f * kSampleRateF));
        damp_ = 2.0f * (1.0f - std::clamp(resonance, 0.0f, 0.97f));
    }
    for (int pass = 0; pass < 2; ++pass) {
        // low integrates the previous band, high uses the new low, band integrates the new high.
        low += coef_ * band;
        high_ = in - low - damp_ * band;
        band += coef_ * high_;
    }
}

float StateVariableFilter::lowPass(float in, float cutoffHz, float resonance) {
    run(in, cutoffHz, resonance);
    return low;
}

float StateVariableFilter::highPass(float in, float cutoffHz, float resonance) {
    run(in, cutoffHz, resonance);
    return high_;
}

float StateVariableFilter::bandPass(float in, float cutoffHz, float resonance) {
    run(in, cutoffHz, resonance);
    return band;
}

float Adsr::level(float t, float held) const {
    auto heldLevel = [this](float u) {
        if (u < attack) return u / attack;
        const float d = u - attack;
        if (d < decay) return 1.0f - (1.0f - sustain) * (d / decay);
        return sustain;
    };
    if (t < 0.0f) return 0.0f;
    if (t < held) return heldLevel(t);
    // Release falls quadratically from the level reached at held; sustain 0.5 at r 0.5 gives
    // 0.125. The floor guards a zero release.
    const float r = (t - held) / std::max(release, 1e-4f);
    if (r >= 1.0f) return 0.0f;
    return heldLevel(held) * (1.0f - r) * (1.0f - r);
}

float midiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

float softClip(float x) {
    return std::tanh(x);
}

float exponentialSweep(float from, float to, float t01, float curve) {
    const float shaped = 1.0f - std::pow(1.0f - std::clamp(t01, 0.0f, 1.0f), curve);
    // The result is geometric between from and to, so from must be nonzero and share to's sign:
    // 100 to 400 at shaped 0.5 gives 200.
    return from * std::pow(to / from, shaped);
}

void applyEcho(Samples& mono, float delaySec, float feedback, float mix) {
    const size_t delay = static_cast<size_t>(delaySec * kSampleRateF);
    if (delay == 0 || delay >= mono.size()) return;
    Samples wet(mono.size(), 0.0f);
    for (size_t i = delay; i < mono.size(); ++i) {
        // Each repeat is the dry sample one delay back plus the previous repeat, times feedback;
        // dry samples are only added to after this loop.
        wet[i] = (mono[i - delay] + wet[i - delay]) * feedback;
    }
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] += wet[i] * mix;
}

void addPingPongDelay(const Samples& send, Samples& out, float delaySec, float feedback,
                      float damping) {
    const size_t frames = send.size() / 2;
    const size_t delay = static_cast<size_t>(delaySec * kSampleRateF);
    if (delay == 0 || delay >= frames) return;
    // Each channel's echo feeds the other, so repeats bounce between the speakers.
    Samples line(send.size(), 0.0f);
    float smoothL = 0.0f, smoothR = 0.0f;
    for (size_t i = delay; i < frames; ++i) {
        const size_t j = i - delay;
        // The left input takes the mono send plus the right repeat; the right takes only the left
        // repeat, so echoes start left and alternate.
        const float inL = 0.5f * (send[2 * j] + send[2 * j + 1]) + line[2 * j + 1] * feedback;
        const float inR = line[2 * j] * feedback;
        // A one-pole low-pass inside the loop: damping 0 passes everything, and higher damping
        // dulls each repeat further.
        smoothL += (inL - smoothL) * (1.0f - damping);
        smoothR += (inR - smoothR) * (1.0f - damping);
        line[2 * i] = smoothL;
        line[2 * i + 1] = smoothR;
        out[2 * i] += smoothL;
        out[2 * i + 1] += smoothR;
    }
}

namespace {

struct Comb {
    std::vector<float> buffer;
    size_t index = 0;
    float store = 0.0f;
    float process(float in, float feedback, float damping) {
        const float out = buffer[index];
        store = out * (1.0f - damping) + store * damping;
        buffer[index] = in + store * feedback;
        if (++index == buffer.size()) index = 0;
        return out;
    }
};

struct Allpass {
    std::vector<float> buffer;
    size_t index = 0;
    float process(float in) {
        const float delayed = buffer[index];
        const float out = delayed - in;
        buffer[index] = in + delayed * 0.5f;
        if (++index == buffer.size()) index = 0;
        return out;
    }
};

}  // namespace

void addReverb(const Samples& send, Samples& out, float size, float damping) {
    // Parallel combs into series allpasses per channel; the right channel's lines are a little
    // longer so the two sides decorrelate into a wide image.
    static constexpr int kCombLengths[4] = {1116, 1188, 1277, 1356};
    static constexpr int kAllpassLengths[2] = {556, 441};
    constexpr int kStereoSpread = 23;
    // 0.7 at size 0 up to 0.98 at size 1.
    const float feedback = 0.7f + 0.28f * size;
    for (int ch = 0; ch < 2; ++ch) {
        // Both channels start from silence and read the same mono sum; only their line lengths
        // differ.
        Comb combs[4];
        Allpass allpasses[2];
        for (int c = 0; c < 4; ++c)
            combs[c].buffer.assign(kCombLengths[c] + ch * kStereoSpread, 0);
        for (int a = 0; a < 2; ++a) {
            allpasses[a].buffer.assign(kAllpassLengths[a] + ch * kStereoSpread, 0);
        }
        const size_t frames = send.size() / 2;
        for (size_t i = 0; i < frames; ++i) {
            const float in = (send[2 * i] + send[2 * i + 1]) * 0.5f;
            float sum = 0.0f;
            for (Comb& comb : combs)
                sum += comb.process(in, feedback, damping);
            for (Allpass& allpass : allpasses)
                sum = allpass.process(sum);
            out[2 * i + ch] += sum * 0.25f;
        }
    }
}

float peakOf(const Samples& s) {
    float peak = 0.0f;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

float loudestWindowRms(const Samples& s, int channels, float windowSec) {
    // window counts samples across all channels, and windows advance by half their length; a short
    // final window is still divided by the full length.
    const size_t window = static_cast<size_t>(windowSec * kSampleRateF) * channels;
    float loudest = 0.0f;
    for (size_t start = 0; start < s.size(); start += window / 2) {
        const size_t end = std::min(s.size(), start + window);
        double sum = 0.0;
        for (size_t i = start; i < end; ++i)
            sum += static_cast<double>(s[i]) * s[i];
        loudest = std::max(loudest, static_cast<float>(std::sqrt(sum / window)));
        if (end == s.size()) break;
    }
    return loudest;
}
