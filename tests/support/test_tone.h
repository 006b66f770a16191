// Sounds written as plain 16-bit PCM WAV files, for tests that load sounds: a short quiet square
// wave, or exact samples in the mixer's own format so that what the mixer plays can be compared
// sample for sample.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

// Returns false when the file cannot be written.
inline bool writeTestWav(const std::filesystem::path& path, const std::vector<int16_t>& samples,
                         uint16_t channels, uint32_t rate) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    auto put32 = [out](uint32_t v) { std::fwrite(&v, 4, 1, out); };
    auto put16 = [out](uint16_t v) { std::fwrite(&v, 2, 1, out); };
    std::fputs("RIFF", out);
    put32(36 + dataBytes);
    std::fputs("WAVEfmt ", out);
    put32(16);
    put16(1);  // PCM
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(static_cast<uint16_t>(channels * 2));
    put16(16);
    std::fputs("data", out);
    put32(dataBytes);
    std::fwrite(samples.data(), 2, samples.size(), out);
    return std::fclose(out) == 0;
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
