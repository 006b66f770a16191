// Checks the generated sound files in the game folder: every manifest path decodes, has the
// expected format and length, and the files meant to repeat loop without a click.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/sound_files.h"
#include "effect_recipes.h"

namespace {

struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // interleaved
    size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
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
Decoded readWav(const char* path) {
    std::ifstream file(gamePath(path), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    Decoded out;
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
    out.channels = 1;
    out.rate = static_cast<long>(readLe(bytes, 24, 4));
    for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
        out.samples.push_back(static_cast<int16_t>(readLe(bytes, at, 2)) / 32768.0f);
    }
    return out;
}

Decoded readOgg(const char* path) {
    Decoded out;
    OggVorbis_File vf;
    if (ov_fopen(gamePath(path).c_str(), &vf) != 0) {
        ADD_FAILURE() << path << ": does not open as Ogg Vorbis";
        return out;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) ADD_FAILURE() << path << ": decode error " << n;
        if (n <= 0) break;
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < out.channels; ++c)
                out.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&vf);
    return out;
}

double seconds(const Decoded& d) {
    return static_cast<double>(d.frames()) / 44100.0;
}

// A loop is seamless when the jump from its last frame back to its first is no larger than
// the steps the sound itself takes from one sample to the next (99th percentile).
void expectSeamlessLoop(const Decoded& d, const char* path) {
    ASSERT_GT(d.frames(), 2u) << path;
    for (int c = 0; c < d.channels; ++c) {
        std::vector<float> steps;
        for (size_t i = 1; i < d.frames(); ++i) {
            steps.push_back(
                std::fabs(d.samples[i * d.channels + c] - d.samples[(i - 1) * d.channels + c]));
        }
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float typical = steps[steps.size() * 99 / 100];
        const float jump = std::fabs(d.samples[c] - d.samples[(d.frames() - 1) * d.channels + c]);
        EXPECT_LE(jump, typical) << path << " channel " << c;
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

TEST(GeneratedEffects, EveryWavIsShortCleanCenteredMonoPcm) {
    const auto files = manifestFiles(".wav");
    ASSERT_FALSE(files.empty());
    for (const char* path : files) {
        const Decoded d = readWav(path);
        EXPECT_GE(seconds(d), 0.03) << path;
        EXPECT_LE(seconds(d), 4.0) << path;
        float peak = 0.0f;
        double sum = 0.0;
        for (float v : d.samples) {
            peak = std::max(peak, std::fabs(v));
            sum += v;
        }
        EXPECT_GT(peak, 0.02f) << path << ": silent";
        EXPECT_LT(peak, 0.99f) << path << ": clips";
        // An offset would click when the sound starts and stops, and wastes headroom.
        EXPECT_LT(std::fabs(sum / d.samples.size()), 0.02 * peak) << path << ": DC offset";
    }
}

TEST(GeneratedEffects, LoopingEffectsRepeatWithoutClick) {
    int loops = 0;
    for (const char* path : manifestFiles(".wav")) {
        const EffectRecipe* recipe = findEffectRecipe(path);
        ASSERT_NE(nullptr, recipe) << path;
        if (!recipe->loops) continue;
        ++loops;
        expectSeamlessLoop(readWav(path), path);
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
        const Decoded d = readOgg(path);
        EXPECT_EQ(2, d.channels) << path;
        EXPECT_EQ(44100, d.rate) << path;
        EXPECT_GE(seconds(d), range->minSec) << path;
        EXPECT_LE(seconds(d), range->maxSec) << path;
    }
}

TEST(GeneratedMusic, LoopingTracksRepeatWithoutClick) {
    int loops = 0;
    for (const char* path : manifestFiles(".ogg")) {
        if (!isLoopingTrack(path)) continue;
        ++loops;
        expectSeamlessLoop(readOgg(path), path);
    }
    EXPECT_GT(loops, 0);
}

}  // namespace
