// Sounds written as plain 16-bit PCM WAV files, for tests that load sounds: a short quiet square
// wave, or exact samples in the mixer's own format so that what the mixer plays can be compared
// sample for sample.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "wav16.h"

// Returns false when the file cannot be written.
inline bool writeTestWav(const std::filesystem::path& path, const std::vector<int16_t>& samples,
                         uint16_t channels, uint32_t rate) {
    std::vector<uint8_t> bytes;
    appendWav16Header(bytes, static_cast<uint32_t>(samples.size() / channels), channels, rate);
    for (int16_t sample : samples)
        appendSample16(bytes, sample);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

inline bool writeTestTone(const std::filesystem::path& path, double seconds, int16_t level) {
    constexpr uint32_t kRate = 22050;
    std::vector<int16_t> samples(static_cast<size_t>(kRate * seconds));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 50) % 2 ? level : static_cast<int16_t>(-level);
    return writeTestWav(path, samples, 1, kRate);
}

// The mixer plays 44100 stereo frames a second; a file in that format is played unconverted.
constexpr uint32_t kMixerRate = 44100;

// frames(i) gives the value of stereo frame i (both channels alike).
template <typename FrameValue>
bool writeMixerWav(const std::filesystem::path& path, int frames, FrameValue frameValue) {
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] = frameValue(i);
    return writeTestWav(path, samples, 2, kMixerRate);
}
