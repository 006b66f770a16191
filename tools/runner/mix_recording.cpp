/*
 * Records the headless sound mix into one stereo buffer and writes it as a WAV. startMixRecording
 * must run first: it sizes the buffer, hands it to the headless device and starts the clock
 * keepRealPace sleeps against. writeMixRecording detaches the buffer and writes only the frames
 * reported recorded.
 */
#include "mix_recording.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/headless.h"
#include "wav16.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFrameMs = 17;

std::vector<int16_t> mixFrames;  // interleaved stereo
std::chrono::steady_clock::time_point recordingStart;

}  // namespace

void startMixRecording(int maxFrames) {
    // A second more than the frames last, for the device's start and the sounds' tails.
    const int64_t seconds = int64_t(maxFrames) * kFrameMs / 1000 + 1;
    // For 600 frames: 600 * 17 / 1000 = 10 (truncated), plus 1 gives 11 s, so 11 * 44100 * 2 =
    // 970200 samples.
    mixFrames.assign(size_t(seconds * kRate * 2), 0);
    headlessRecordSound(mixFrames.data(), int(mixFrames.size() / 2));
    recordingStart = std::chrono::steady_clock::now();
}

void keepRealPace(int presented) {
    std::this_thread::sleep_until(recordingStart + std::chrono::milliseconds(presented * kFrameMs));
}

bool writeMixRecording(const std::string& path) {
    const int frames = headlessSoundFramesRecorded();
    // Detach before reading the buffer so the device stops writing into it.
    headlessRecordSound(nullptr, 0);
    std::vector<uint8_t> bytes;
    appendWav16Header(bytes, uint32_t(frames), 2, kRate);
    for (int i = 0; i < frames * 2; ++i)
        appendSample16(bytes, mixFrames[size_t(i)]);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out.flush());
}
