#include "mix_recording.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/headless.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFrameMs = 17;

std::vector<int16_t> mixFrames;  // interleaved stereo
std::chrono::steady_clock::time_point recordingStart;

void putLe(std::FILE* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), out);
}

}  // namespace

void startMixRecording(int maxFrames) {
    // A second more than the frames last, for the device's start and the sounds' tails.
    const int64_t seconds = int64_t(maxFrames) * kFrameMs / 1000 + 1;
    mixFrames.assign(size_t(seconds * kRate * 2), 0);
    headlessRecordSound(mixFrames.data(), int(mixFrames.size() / 2));
    recordingStart = std::chrono::steady_clock::now();
}

void keepRealPace(int presented) {
    std::this_thread::sleep_until(recordingStart + std::chrono::milliseconds(presented * kFrameMs));
}

bool writeMixRecording(const std::string& path) {
    const int frames = headlessSoundFramesRecorded();
    headlessRecordSound(nullptr, 0);
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const uint32_t dataBytes = uint32_t(frames) * 4;
    std::fputs("RIFF", out);
    putLe(out, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", out);
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 2, 2);  // stereo
    putLe(out, kRate, 4);
    putLe(out, kRate * 4, 4);
    putLe(out, 4, 2);
    putLe(out, 16, 2);
    std::fputs("data", out);
    putLe(out, dataBytes, 4);
    for (int i = 0; i < frames * 2; ++i)
        putLe(out, uint16_t(mixFrames[size_t(i)]), 2);
    return std::fclose(out) == 0;
}
