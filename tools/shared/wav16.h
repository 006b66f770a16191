// Plain 16-bit PCM WAV files as the tools write them: a 44-byte header, then little-endian
// samples, channels interleaved.
#pragma once

#include <cstdint>
#include <vector>

inline void appendLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void appendTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

// The header of a file holding `frames` frames of `channels` samples each; the samples follow.
inline void appendWav16Header(std::vector<uint8_t>& out, uint32_t frames, uint16_t channels,
                              uint32_t rate) {
    const uint32_t frameBytes = 2u * channels;
    const uint32_t dataBytes = frames * frameBytes;
    appendTag(out, "RIFF");
    appendLittleEndian(out, 36 + dataBytes, 4);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendLittleEndian(out, 16, 4);
    appendLittleEndian(out, 1, 2);  // PCM
    appendLittleEndian(out, channels, 2);
    appendLittleEndian(out, rate, 4);
    appendLittleEndian(out, rate * frameBytes, 4);
    appendLittleEndian(out, frameBytes, 2);
    appendLittleEndian(out, 16, 2);
    appendTag(out, "data");
    appendLittleEndian(out, dataBytes, 4);
}

inline void appendSample16(std::vector<uint8_t>& out, int16_t sample) {
    appendLittleEndian(out, static_cast<uint16_t>(sample), 2);
}
