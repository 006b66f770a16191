// mixcheck: how the effects sit against the music in recorded runs of the game. It reads the
// WAV files korvanth-runner --wav writes (16-bit stereo) and prints levels in dB:
//   mixcheck [--from SECONDS] MUSIC.wav EFFECTS.wav [MORE_EFFECTS.wav ...] MIX.wav
// MUSIC is a run with the effects off, each EFFECTS a run with the music off, MIX the same run
// with both; --from skips the start of every file (the title before the stage).
// Each file is cut into 50 ms windows, and only the sounding ones (within 60 dB of full scale)
// count. The music's level is the RMS over its sounding windows; an effects file is described by
// how many windows sound, and their median, 90th percentile and loudest RMS, each also relative
// to the music.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kWindow = kRate / 20;
constexpr double kSoundingDb = -60.0;

struct Recording {
    std::vector<double> left, right;  // full scale is 1
};

uint32_t readLe(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= uint32_t(bytes[at + size_t(i)]) << (8 * i);
    return value;
}

// The runner's own layout: a 44-byte header, then 16-bit stereo frames at 44100 Hz.
bool readRecording(const char* path, double fromSeconds, Recording& out) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        readLe(bytes, 22, 2) != 2 || readLe(bytes, 24, 4) != kRate || readLe(bytes, 34, 2) != 16) {
        std::fprintf(stderr, "mixcheck: %s is not a 16-bit stereo 44100 Hz WAV\n", path);
        return false;
    }
    const size_t first = 44 + size_t(fromSeconds * kRate) * 4;
    for (size_t at = first; at + 3 < bytes.size(); at += 4) {
        out.left.push_back(int16_t(readLe(bytes, at, 2)) / 32768.0);
        out.right.push_back(int16_t(readLe(bytes, at + 2, 2)) / 32768.0);
    }
    return true;
}

double toDb(double rms) {
    return rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
}

std::vector<double> windowDbs(const Recording& r) {
    std::vector<double> levels;
    for (size_t start = 0; start + kWindow <= r.left.size(); start += kWindow) {
        double sum = 0.0;
        for (size_t i = start; i < start + kWindow; ++i)
            sum += r.left[i] * r.left[i] + r.right[i] * r.right[i];
        levels.push_back(toDb(std::sqrt(sum / (2.0 * kWindow))));
    }
    return levels;
}

std::vector<double> soundingDbs(const Recording& r) {
    std::vector<double> sounding;
    for (double db : windowDbs(r)) {
        if (db > kSoundingDb) sounding.push_back(db);
    }
    return sounding;
}

// The power mean of the windows, in dB.
double levelDb(const std::vector<double>& dbs) {
    double power = 0.0;
    for (double db : dbs)
        power += std::pow(10.0, db / 10.0);
    return dbs.empty() ? -200.0 : 10.0 * std::log10(power / double(dbs.size()));
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

void describeEffects(const char* path, const Recording& r, double musicDb) {
    const std::vector<double> sounding = soundingDbs(r);
    std::printf("%s: %zu sounding windows of 50 ms\n", path, sounding.size());
    if (sounding.empty()) return;
    const double median = percentile(sounding, 0.5);
    const double p90 = percentile(sounding, 0.9);
    const double loudest = percentile(sounding, 1.0);
    std::printf("  median %6.1f dBFS (%+5.1f dB against the music)\n", median, median - musicDb);
    std::printf("  90%%    %6.1f dBFS (%+5.1f dB)\n", p90, p90 - musicDb);
    std::printf("  loudest %5.1f dBFS (%+5.1f dB)\n", loudest, loudest - musicDb);
}

void describeMix(const char* path, const Recording& r) {
    double peak = 0.0;
    size_t clipped = 0;
    for (const auto* channel : {&r.left, &r.right}) {
        for (double v : *channel) {
            peak = std::max(peak, std::fabs(v));
            clipped += std::fabs(v) >= 32767.0 / 32768.0 ? 1 : 0;
        }
    }
    std::printf("%s: %.1f dBFS, peak %.1f dBFS, %zu samples at full scale\n", path,
                levelDb(soundingDbs(r)), toDb(peak), clipped);
}

}  // namespace

int main(int argc, char** argv) {
    double from = 0.0;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--from") == 0) {
        from = std::atof(argv[2]);
        first = 3;
    }
    if (argc - first < 3) {
        std::fprintf(stderr,
                     "usage: mixcheck [--from SECONDS] MUSIC.wav EFFECTS.wav [...] MIX.wav\n");
        return 2;
    }
    std::vector<Recording> recordings(size_t(argc - first));
    for (int i = first; i < argc; ++i) {
        if (!readRecording(argv[i], from, recordings[size_t(i - first)])) return 1;
    }
    const Recording& music = recordings.front();
    const std::vector<double> musicWindows = soundingDbs(music);
    if (musicWindows.empty()) {
        std::fprintf(stderr, "mixcheck: no music in %s\n", argv[first]);
        return 1;
    }
    const double musicDb = levelDb(musicWindows);
    std::printf("%s: music %.1f dBFS, loudest 50 ms %.1f dBFS\n", argv[first], musicDb,
                percentile(musicWindows, 1.0));
    for (int i = first + 1; i < argc - 1; ++i)
        describeEffects(argv[i], recordings[size_t(i - first)], musicDb);
    describeMix(argv[argc - 1], recordings.back());
    return 0;
}
