// The data generator: paints every picture of the image manifest into the game folder, and
// the program's icon into an icon theme folder.
//   korvanth_datagen --out DIR [--allow-missing] [--only TEXT[,TEXT...]] [--contact DIR] [--jobs N]
//   korvanth_datagen --icons DIR
// Files whose bytes would not change are not rewritten, so a rebuild touches only what
// changed. Without --allow-missing a path that no painter claims fails the run.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "contact/contact_sheet.h"
#include "icon/program_icon.h"
#include "manifest_files.h"
#include "paint/encode.h"
#include "paint/text.h"
#include "placeholder.h"
#include "registry.h"

namespace {

// Filled by parseOptions; outDir and iconDir choose the mode, and jobs 0 means one worker per
// hardware thread.
struct Options {
    std::string outDir;
    std::string only;
    std::string contactDir;
    std::string iconDir;
    bool allowMissing = false;
    int jobs = 0;
};

// Any unknown argument, or a value-taking flag given as the last argument, fails the parse; a
// non-numeric --jobs value becomes 0 through atoi and so falls back to the automatic count.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--out" && hasValue)
            o.outDir = argv[++i];
        else if (a == "--only" && hasValue)
            o.only = argv[++i];
        else if (a == "--contact" && hasValue)
            o.contactDir = argv[++i];
        else if (a == "--icons" && hasValue)
            o.iconDir = argv[++i];
        else if (a == "--jobs" && hasValue)
            o.jobs = std::atoi(argv[++i]);
        else if (a == "--allow-missing")
            o.allowMissing = true;
        else
            return false;
    }
    // Exactly one of --out and --icons must be given: both or neither is a usage error.
    return o.outDir.empty() != o.iconDir.empty();
}

// --only takes comma-separated fragments; a path containing any of them is painted.
bool selected(const std::string& only, const std::string& path) {
    if (only.empty()) return true;
    size_t start = 0;
    // Looping while start <= size also visits the text after the last comma, and end > start skips
    // empty fragments as in "a,,b". For "boss,stage07" and path "enemies/stage07.png", "boss"
    // misses, start becomes 5, and "stage07" matches.
    while (start <= only.size()) {
        const size_t end = std::min(only.find(',', start), only.size());
        if (end > start && path.find(only.substr(start, end - start)) != std::string::npos)
            return true;
        start = end + 1;
    }
    return false;
}

// An absent or unreadable file counts as different, so it gets written.
bool sameBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    return old == bytes;
}

// Creates missing folders first; the result is the stream state after the write, false on any
// write failure.
bool writeFile(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseOptions(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: korvanth_datagen --out DIR [--allow-missing] [--only TEXT] "
                     "[--contact DIR] [--jobs N]\n"
                     "       korvanth_datagen --icons DIR\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // Both libraries start before either mode needs them.
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "datagen: SDL start-up failed: %s\n", SDL_GetError());
        return 1;
    }
    // Icon mode skips the manifest entirely and shuts SDL down itself before returning.
    if (!opt.iconDir.empty()) {
        const bool written = datagen::writeProgramIcons(opt.iconDir);
        IMG_Quit();
        SDL_Quit();
        return written ? 0 : 1;
    }
    // Every path claimed by two painters is reported, then the run stops before anything is
    // painted.
    for (const std::string& p : datagen::duplicateClaims())
        std::fprintf(stderr, "datagen: '%s' is claimed by two painters\n", p.c_str());
    if (!datagen::duplicateClaims().empty()) return 1;

    std::vector<datagen::ManifestFile> files;
    for (auto& f : datagen::collectManifestFiles())
        if (selected(opt.only, f.path)) files.push_back(f);

    // Only the --only selection is checked, so an unrelated unclaimed path does not block a
    // partial run.
    int missing = 0;
    for (const auto& f : files)
        if (!datagen::findPainter(f.path)) {
            ++missing;
            std::fprintf(stderr, "datagen: %s: no painter claims %s (%d x %d cells of %d x %d)\n",
                         opt.allowMissing ? "warning" : "error", f.path.c_str(), f.layout.cols,
                         f.layout.rows, f.layout.cellW, f.layout.cellH);
        }
    if (missing && !opt.allowMissing) {
        std::fprintf(stderr,
                     "datagen: %d picture(s) have no painter; add painters or run with "
                     "--allow-missing while they are being written\n",
                     missing);
        return 1;
    }

    // A shared work queue: each worker takes the next index by atomic increment, so every file is
    // painted by exactly one thread, in no fixed order; the counters are atomic because all
    // workers update them.
    std::atomic<size_t> nextFile{0};
    std::atomic<int> written{0}, failed{0};
    auto worker = [&] {
        for (size_t i; (i = nextFile++) < files.size();) {
            const datagen::ManifestFile& f = files[i];
            const datagen::Painter* painter = datagen::findPainter(f.path);
            // A path without a painter, reachable only with --allow-missing, gets upright storage,
            // cutout output and a placeholder picture; the canvas spans the whole grid, cols*cellW
            // by rows*cellH.
            paint::Sheet sheet{
                f.path, f.layout, painter ? painter->storage : paint::Storage::upright,
                painter ? painter->output : paint::Output::cutout,
                paint::Canvas(f.layout.cols * f.layout.cellW, f.layout.rows * f.layout.cellH)};
            if (painter)
                painter->paint(sheet);
            else
                datagen::paintPlaceholder(sheet);
            const std::vector<uint8_t> bytes = paint::encodeSheet(sheet);
            const std::string file = opt.outDir + "/" + f.path;
            // An empty encoding counts as a failure and nothing is written.
            if (bytes.empty()) {
                ++failed;
            } else if (!sameBytes(file, bytes)) {
                if (writeFile(file, bytes))
                    ++written;
                else
                    ++failed, std::fprintf(stderr, "datagen: cannot write %s\n", file.c_str());
            }
        }
    };
    // hardware_concurrency may report 0, hence the floor of one thread.
    const int jobs =
        opt.jobs > 0 ? opt.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (int j = 0; j < jobs; ++j)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();

    // Runs only after every worker has joined, so all writes are finished.
    if (!opt.contactDir.empty()) {
        const int pages = datagen::writeContactSheets(files, opt.outDir, opt.contactDir);
        std::printf("datagen: %d contact sheet page(s) in %s\n", pages, opt.contactDir.c_str());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("datagen: %zu pictures, %d rewritten, %d unclaimed, %.1f s on %d threads\n",
                files.size(), written.load(), missing, seconds, jobs);
    paint::closeFonts();
    IMG_Quit();
    SDL_Quit();
    // Unclaimed pictures allowed by --allow-missing leave the exit code at 0; any encode or write
    // failure gives 1.
    return failed ? 1 : 0;
}
