/*
 * Draws a spectrogram of interleaved samples and packs it as a PNG file with no image or
 * compression library. For each column it sums the channels around one centre frame, applies a
 * Hann window over 2048 samples and transforms them with an in-place radix-2 FFT. It then reads
 * one bin per row on a log frequency scale and converts it to dB. The dB grid is coloured into RGB
 * rows and written as IHDR, IDAT and IEND chunks, with the IDAT holding a zlib stream of stored
 * blocks.
 */
#include "sonogram.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

constexpr int kFftSize = 2048;

// Iterative radix-2 FFT in place, so n must be a power of two. The first loop puts entries into
// bit-reversed index order, and the second merges butterflies of size 2, 4 and so on up to n.
void fft(std::complex<float>* data, int n) {
    // j holds the bit-reversed counterpart of i: adding one in reversed order clears the top set
    // bits and sets the next clear one. Swapping only when i < j touches each pair once.
    for (int i = 1, j = 0; i < n; ++i) {
        int bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (int len = 2; len <= n; len <<= 1) {
        // The negative angle makes this the forward transform; w advances by one twiddle step per
        // butterfly.
        const float angle = -6.28318530718f / static_cast<float>(len);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (int i = 0; i < n; i += len) {
            std::complex<float> w(1.0f, 0.0f);
            for (int k = 0; k < len / 2; ++k) {
                const std::complex<float> a = data[i + k];
                const std::complex<float> b = data[i + k + len / 2] * w;
                data[i + k] = a + b;
                data[i + k + len / 2] = a - b;
                w *= step;
            }
        }
    }
}

// Bitwise CRC-32 over bytes, as PNG chunks require; pass an earlier result as crc to continue a
// running checksum.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBe(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts only the body, while the CRC covers the type and the body together, hence the
// joined copy.
void putChunk(Bytes& out, const char* type, const Bytes& body) {
    putBe(out, static_cast<uint32_t>(body.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBe(out, crc32(typed.data(), typed.size()));
}

// A zlib stream of stored (uncompressed) blocks: enough for a picture we only look at.
Bytes zlibStored(const Bytes& raw) {
    Bytes out = {0x78, 0x01};
    size_t at = 0;
    do {
        // A stored block holds at most 65535 bytes, so 70000 raw bytes give a block of 65535
        // followed by a final block of 4465. An empty input still gets one empty final block from
        // the do loop.
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<uint8_t>(n));
        out.push_back(static_cast<uint8_t>(n >> 8));
        // LEN is followed by its ones' complement, both little-endian.
        out.push_back(static_cast<uint8_t>(~n));
        out.push_back(static_cast<uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed data, stored big-endian after the blocks.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    putBe(out, (b << 16) | a);
    return out;
}

}  // namespace

Bytes sonogramPng(const Samples& samples, int channels, int width, int height) {
    const size_t frames = samples.size() / channels;
    std::vector<float> level(static_cast<size_t>(width) * height, -120.0f);
    std::complex<float> bins[kFftSize];
    for (int x = 0; x < width; ++x) {
        // Column x is centred on frame frames*x/width, and the window reaches 1024 frames either
        // side, reading zero outside the samples.
        const size_t centre = frames * x / width;
        for (int i = 0; i < kFftSize; ++i) {
            const long at = static_cast<long>(centre) + i - kFftSize / 2;
            float v = 0.0f;
            if (at >= 0 && static_cast<size_t>(at) < frames) {
                for (int c = 0; c < channels; ++c)
                    v += samples[at * channels + c];
            }
            const float hann = 0.5f - 0.5f * std::cos(6.28318530718f * i / kFftSize);
            bins[i] = {v * hann, 0.0f};
        }
        fft(bins, kFftSize);
        for (int y = 0; y < height; ++y) {
            // Rows are spaced geometrically from 30 Hz at y=0 towards 16 kHz. At a 44100 Hz rate,
            // 1000 Hz lands in bin 46. The clamp keeps the DC and Nyquist bins out.
            const float hz = 30.0f * std::pow(16000.0f / 30.0f, static_cast<float>(y) / height);
            const int bin =
                std::clamp(static_cast<int>(hz * kFftSize / kSampleRateF), 1, kFftSize / 2 - 1);
            // Rows are stored top-down, so the lowest frequencies end up at the bottom. A windowed
            // full-scale sine peaks near kFftSize/4, which reads as 0 dB, and the 1e-7 floor keeps
            // silence finite.
            level[static_cast<size_t>(height - 1 - y) * width + x] =
                20.0f * std::log10(std::abs(bins[bin]) / (kFftSize / 4) + 1e-7f);
        }
    }
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no row filter
        for (int x = 0; x < width; ++x) {
            // -90 dBFS .. -10 dBFS mapped black through red and yellow to white.
            const float t =
                std::clamp((level[static_cast<size_t>(y) * width + x] + 90.0f) / 80.0f, 0.0f, 1.0f);
            // Each third of t drives one channel in turn, red then green then blue. For example,
            // -50 dB gives t=0.5, which produces 255, 127, 0.
            raw.push_back(static_cast<uint8_t>(255 * std::min(1.0f, t * 3.0f)));
            raw.push_back(static_cast<uint8_t>(255 * std::clamp(t * 3.0f - 1.0f, 0.0f, 1.0f)));
            raw.push_back(static_cast<uint8_t>(255 * std::clamp(t * 3.0f - 2.0f, 0.0f, 1.0f)));
        }
    }
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBe(header, static_cast<uint32_t>(width));
    putBe(header, static_cast<uint32_t>(height));
    // These are bit depth and colour type, followed by default compression, the default filter
    // method and no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    return png;
}
