// audiogen: synthesizes every sound-effect and music file of the sound manifest into the game
// folder. Files whose bytes would not change are left untouched; the build fails when a
// manifest path has no recipe.
//   audiogen GAME_DIR [--levels]             generate; --levels prints peak and loudness
//   audiogen --sonogram PATH OUT.png      render one manifest path and picture it
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "audio/sound_files.h"
#include "effect_recipes.h"
#include "music_render.h"
#include "sound_encoding.h"
#include "sonogram.h"

namespace {

constexpr float kVorbisQuality = 0.4f;
// Counts the main thread, which also runs the worker loop, so only one extra thread is started.
constexpr int kWorkerThreads = 2;

// At most one of effect and tune is set, and both null means no recipe was found. The result
// fields are written only by the thread that claimed the job and are read after the join.
struct Job {
    const char* path;
    const EffectRecipe* effect;
    const TuneDesc* tune;
    float cost;  // rough seconds of audio, to start the longest renders first
    // results
    bool ok = false;
    // Filled by writeIfChanged and counted as rewritten in the summary; ok holds that call's
    // return value.
    bool written = false;
    float peak = 0.0f;
    float loudestRms = 0.0f;
    double seconds = 0.0;
};

// A suffix longer than the text is rejected before the pointer arithmetic can run off the front of
// the string.
bool endsWith(const char* text, const char* suffix) {
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

// Callback for forEachSoundFile and drawSonogram; user must point to a std::vector<Job>. A path
// with neither extension, or with no recipe found, is still appended with both pointers null so
// the caller can report it.
void collectJob(const char* path, void* user) {
    auto& jobs = *static_cast<std::vector<Job>*>(user);
    Job job = {path, nullptr, nullptr, 0.0f};
    if (endsWith(path, ".wav")) {
        job.effect = findEffectRecipe(path);
        job.cost = job.effect != nullptr ? job.effect->length : 0.0f;
    } else if (endsWith(path, ".ogg")) {
        job.tune = findTune(path);
        job.cost = 1000.0f;  // any tune outweighs every effect
        if (job.tune != nullptr) {
            // Adds the tune's length in seconds: 240/bpm is one four-beat bar, times eight bars
            // per form letter. For form "IAAB" at 120 bpm this is 4 × 8 × 2 = 64, giving a cost of
            // 1064.
            job.cost +=
                static_cast<float>(std::strlen(job.tune->form)) * 8.0f * 240.0f / job.tune->bpm;
        }
    }
    jobs.push_back(job);
}

// Called only for jobs that have a recipe; a tune is first composed into a score and then rendered
// from it.
Samples renderJob(const Job& job) {
    return job.effect != nullptr ? renderEffect(*job.effect)
                                 : renderTune(*job.tune, composeTune(*job.tune));
}

void runJob(Job& job, const std::string& gameDir) {
    const auto start = std::chrono::steady_clock::now();
    const Samples samples = renderJob(job);
    Bytes bytes;
    if (job.effect != nullptr) {
        bytes = encodeWav16(samples);
        // Effects are measured as mono over 50 ms windows; tunes are measured as stereo over 1 s
        // windows.
        job.loudestRms = loudestWindowRms(samples, 1, 0.05f);
    } else {
        // A fixed stream serial keeps the file identical from build to build.
        bytes = encodeOggVorbis(samples, kVorbisQuality, job.tune->seed);
        job.loudestRms = loudestWindowRms(samples, 2, 1.0f);
    }
    job.peak = peakOf(samples);
    job.ok = writeIfChanged(gameDir + "/" + job.path, bytes, job.written);
    job.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Uses two channels for a tune and one for an effect, drawn at 1200 by 400. Returns 1 for a
// missing recipe or a failed write.
int drawSonogram(const char* path, const char* pngPath) {
    std::vector<Job> jobs;
    collectJob(path, &jobs);
    if (jobs[0].effect == nullptr && jobs[0].tune == nullptr) {
        std::fprintf(stderr, "audiogen: no recipe for %s\n", path);
        return 1;
    }
    const Samples samples = renderJob(jobs[0]);
    bool written = false;
    return writeIfChanged(pngPath, sonogramPng(samples, jobs[0].tune ? 2 : 1, 1200, 400),
                          written)
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Needs exactly three arguments after the program name; in every other case argv[1] is taken
    // as the game folder.
    if (argc == 4 && std::strcmp(argv[1], "--sonogram") == 0) {
        return drawSonogram(argv[2], argv[3]);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: audiogen GAME_DIR [--levels]\n");
        return 2;
    }
    const std::string gameDir = argv[1];
    const bool printLevels = argc > 2 && std::strcmp(argv[2], "--levels") == 0;
    const auto start = std::chrono::steady_clock::now();

    std::vector<Job> jobs;
    forEachSoundFile(collectJob, &jobs);
    int missing = 0;
    for (const Job& job : jobs) {
        if (job.effect == nullptr && job.tune == nullptr) {
            std::fprintf(stderr, "audiogen: no recipe for %s\n", job.path);
            ++missing;
        }
    }
    // Nothing is rendered or written while any path lacks a recipe.
    if (missing > 0) return 1;

    // Longest jobs first, so the last jobs to be claimed are short ones and the threads finish
    // close together.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // next++ is an atomic fetch-and-add, so each index goes to exactly one thread; a thread
        // stops once the counter passes the last job.
        for (size_t i = next++; i < jobs.size(); i = next++)
            runJob(jobs[i], gameDir);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < kWorkerThreads; ++t)
        threads.emplace_back(worker);
    // The main thread works alongside the started thread and then waits for it before any result
    // is read.
    worker();
    for (std::thread& thread : threads)
        thread.join();

    int failed = 0, written = 0;
    for (const Job& job : jobs) {
        if (!job.ok) {
            std::fprintf(stderr, "audiogen: cannot write %s/%s\n", gameDir.c_str(), job.path);
            ++failed;
        }
        written += job.written ? 1 : 0;
        if (printLevels) {
            std::printf("%-36s peak %5.3f  loudest rms %5.3f  %6.2f s\n", job.path, job.peak,
                        job.loudestRms, job.seconds);
        }
    }
    const double total =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("audiogen: %zu files, %d rewritten, %.1f s\n", jobs.size(), written, total);
    // Exits with 1 if any file could not be written, otherwise 0; the usage error above exits with
    // 2.
    return failed > 0 ? 1 : 0;
}
