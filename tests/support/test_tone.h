// A short quiet square wave written as a mono 16-bit WAV, for tests that load sounds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

// Returns false when the file cannot be written.
inline bool writeTestTone(const std::filesystem::path& path, double seconds, int16_t level) {
    constexpr uint32_t kRate = 22050;
    std::vector<int16_t> samples(static_cast<size_t>(kRate * seconds));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 50) % 2 ? level : static_cast<int16_t>(-level);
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
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    std::fputs("data", out);
    put32(dataBytes);
    std::fwrite(samples.data(), 2, samples.size(), out);
    return std::fclose(out) == 0;
}
