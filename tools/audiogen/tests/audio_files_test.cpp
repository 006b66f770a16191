// Checks the generated sound files in the game folder: every manifest path decodes, has the
// expected format and length, and the files meant to repeat loop without a click.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "audio/sound_files.h"
#include "effect_recipes.h"

namespace {

struct MonoWav {
    long rate = 0;
    std::vector<float> samples;
    double seconds() const { return static_cast<double>(samples.size()) / 44100.0; }
};

std::string gamePath(const char* path) {
    return std::string(KORVANTH_GAME_DIR) + "/" + path;
}

std::vector<const char*> manifestFiles(const char* suffix) {
    std::vector<const char*> files;
    struct Filter {
        const char* suffix;
        std::vector<const char*>* files;
    } filter = {suffix, &files};
    forEachSoundFile(
        [](const char* path, void* user) {
            auto& f = *static_cast<Filter*>(user);
            if (std::strstr(path, f.suffix) != nullptr) f.files->push_back(path);
        },
        &filter);
    return files;
}

uint32_t readLe(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

// Reads our own plain 44-byte-header WAV layout and checks every header field on the way.
MonoWav readWav(const char* path) {
    std::ifstream file(gamePath(path), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    MonoWav out;
    if (bytes.size() < 44) {
        ADD_FAILURE() << path << ": missing or shorter than a WAV header";
        return out;
    }
    EXPECT_EQ(0, std::memcmp(bytes.data(), "RIFF", 4)) << path;
    EXPECT_EQ(bytes.size() - 8, readLe(bytes, 4, 4)) << path;
    EXPECT_EQ(0, std::memcmp(bytes.data() + 8, "WAVEfmt ", 8)) << path;
    EXPECT_EQ(16u, readLe(bytes, 16, 4)) << path;
    EXPECT_EQ(1u, readLe(bytes, 20, 2)) << path << ": not PCM";
    EXPECT_EQ(1u, readLe(bytes, 22, 2)) << path << ": not mono";
    EXPECT_EQ(44100u, readLe(bytes, 24, 4)) << path;
    EXPECT_EQ(88200u, readLe(bytes, 28, 4)) << path;
    EXPECT_EQ(2u, readLe(bytes, 32, 2)) << path;
    EXPECT_EQ(16u, readLe(bytes, 34, 2)) << path;
    EXPECT_EQ(0, std::memcmp(bytes.data() + 36, "data", 4)) << path;
    EXPECT_EQ(bytes.size() - 44, readLe(bytes, 40, 4)) << path;
    out.rate = static_cast<long>(readLe(bytes, 24, 4));
    for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
        out.samples.push_back(static_cast<int16_t>(readLe(bytes, at, 2)) / 32768.0f);
    }
    return out;
}

// What the music checks need of a decoded track, gathered in one streaming pass so that a
// minute of stereo never sits in memory: format, length, the frames either side of the loop
// point and a histogram of sample-to-sample steps per channel.
struct TrackSummary {
    static constexpr int kStepBins = 4096;  // steps 0..1 in bins of 1/4096
    int channels = 0;
    long rate = 0;
    size_t frames = 0;
    float first[2] = {}, last[2] = {};
    std::vector<uint32_t> steps[2];

    TrackSummary(int channelCount, long sampleRate) : channels(channelCount), rate(sampleRate) {
        for (auto& histogram : steps)
            histogram.assign(kStepBins, 0);
    }

    void add(const float* const* pcm, long n) {
        for (int c = 0; c < channels; ++c) {
            if (frames == 0) first[c] = pcm[c][0];
            float previous = frames == 0 ? pcm[c][0] : last[c];
            for (long i = 0; i < n; ++i) {
                const float step = std::fabs(pcm[c][i] - previous);
                ++steps[c][std::min(kStepBins - 1, static_cast<int>(step * kStepBins))];
                previous = pcm[c][i];
            }
            last[c] = previous;
        }
        frames += static_cast<size_t>(n);
    }

    double seconds() const { return static_cast<double>(frames) / 44100.0; }
};

TrackSummary summarizeOgg(const char* path) {
    OggVorbis_File vf;
    if (ov_fopen(gamePath(path).c_str(), &vf) != 0) {
        ADD_FAILURE() << path << ": does not open as Ogg Vorbis";
        return TrackSummary(0, 0);
    }
    const vorbis_info* info = ov_info(&vf, -1);
    TrackSummary out(std::min(info->channels, 2), info->rate);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) ADD_FAILURE() << path << ": decode error " << n;
        if (n <= 0) break;
        out.add(pcm, n);
    }
    ov_clear(&vf);
    return out;
}

// Each track is decoded once for all the music checks.
const TrackSummary& trackSummary(const char* path) {
    static std::map<std::string, TrackSummary> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, summarizeOgg(path)).first;
    return it->second;
}

// A loop is seamless when the jump from its last frame back to its first is no larger than
// the steps the sound itself takes from one sample to the next (99th percentile).
void expectSeamlessLoop(const TrackSummary& t, const char* path) {
    ASSERT_GT(t.frames, 2u) << path;
    for (int c = 0; c < t.channels; ++c) {
        uint64_t seen = 0;
        int bin = 0;
        while (bin < TrackSummary::kStepBins - 1 && seen < t.frames * 99 / 100) {
            seen += t.steps[c][bin++];
        }
        const float typical = static_cast<float>(bin) / TrackSummary::kStepBins;
        EXPECT_LE(std::fabs(t.first[c] - t.last[c]), typical) << path << " channel " << c;
    }
}

bool isLoopingTrack(const char* path) {
    for (int set = 0; set < kMusicSets; ++set) {
        for (int track = 0; track < kMusicTracksPerSet; ++track) {
            const MusicTrackEntry* t = musicTrack(set, track);
            if (t->path != nullptr && std::strcmp(t->path, path) == 0) {
                return t->playType == kMusicLoop;
            }
        }
    }
    return false;
}

TEST(GeneratedEffects, EveryWavIsShortCleanCenteredMonoPcmEndingInSilence) {
    const auto files = manifestFiles(".wav");
    ASSERT_FALSE(files.empty());
    for (const char* path : files) {
        const MonoWav wav = readWav(path);
        EXPECT_GE(wav.seconds(), 0.03) << path;
        EXPECT_LE(wav.seconds(), 4.0) << path;
        float peak = 0.0f;
        double sum = 0.0;
        for (float v : wav.samples) {
            peak = std::max(peak, std::fabs(v));
            sum += v;
        }
        EXPECT_GT(peak, 0.02f) << path << ": silent";
        EXPECT_LT(peak, 0.99f) << path << ": clips";
        // An offset would click when the sound starts and stops, and wastes headroom.
        EXPECT_LT(std::fabs(sum / wav.samples.size()), 0.02 * peak) << path << ": DC offset";
        // A sound played once must not stop with a click; a loop runs on into its own start.
        const EffectRecipe* recipe = findEffectRecipe(path);
        ASSERT_NE(nullptr, recipe) << path;
        if (!recipe->loops && !wav.samples.empty()) {
            EXPECT_EQ(wav.samples.back(), 0.0f) << path << ": does not end in silence";
        }
    }
}

TEST(GeneratedEffects, LoopingEffectsRepeatWithoutClick) {
    int loops = 0;
    for (const char* path : manifestFiles(".wav")) {
        const EffectRecipe* recipe = findEffectRecipe(path);
        ASSERT_NE(nullptr, recipe) << path;
        if (!recipe->loops) continue;
        ++loops;
        const MonoWav wav = readWav(path);
        const float* mono = wav.samples.data();
        TrackSummary summary(1, wav.rate);
        summary.add(&mono, static_cast<long>(wav.samples.size()));
        expectSeamlessLoop(summary, path);
    }
    EXPECT_GT(loops, 0);
}

TEST(GeneratedMusic, EveryTrackDecodesWithExpectedLength) {
    struct Range {
        const char* name;
        double minSec, maxSec;
    };
    // Stage tunes and boss loops run a minute or more, the ending carries the staff roll,
    // the jingles are short.
    const Range ranges[] = {
        {"stage", 60, 90},    {"boss.ogg", 40, 90},  {"bossfinal", 40, 90},
        {"lastboss", 40, 90}, {"boss_intro", 2, 10}, {"titl", 20, 60},
        {"clear", 4, 15},     {"gameover", 6, 25},   {"ending", 90, 120},
    };
    const auto files = manifestFiles(".ogg");
    ASSERT_FALSE(files.empty());
    for (const char* path : files) {
        const Range* range = nullptr;
        for (const Range& r : ranges) {
            if (range == nullptr && std::strstr(path, r.name) != nullptr) range = &r;
        }
        ASSERT_NE(nullptr, range) << path << ": no expected length";
        const TrackSummary& t = trackSummary(path);
        EXPECT_EQ(2, t.channels) << path;
        EXPECT_EQ(44100, t.rate) << path;
        EXPECT_GE(t.seconds(), range->minSec) << path;
        EXPECT_LE(t.seconds(), range->maxSec) << path;
    }
}

TEST(GeneratedMusic, LoopingTracksRepeatWithoutClick) {
    int loops = 0;
    for (const char* path : manifestFiles(".ogg")) {
        if (!isLoopingTrack(path)) continue;
        ++loops;
        expectSeamlessLoop(trackSummary(path), path);
    }
    EXPECT_GT(loops, 0);
}

}  // namespace
