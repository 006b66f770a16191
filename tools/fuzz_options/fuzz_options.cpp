// libFuzzer target: the option reader over option and record files of any content. The input
// is cut at each 0xFF byte into the contents of the files in reading order; whatever they hold,
// every option and record ends inside the range the game can use.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "input/buttons.h"
#include "persist/option_files.h"
#include "fuzz_game_folder.h"
#include "shell/game_globals.h"

namespace {

// Contents are handed out in this order: the input's first piece goes to the first path, the
// second piece to the second path, and so on.
constexpr const char* kFiles[] = {
    "Option/volumese.dat", "Option/volumemusic.dat", "Option/screen.dat",   "Option/confKey0.dat",
    "Option/confKey1.dat", "Option/confKey2.dat",    "Option/confKey3.dat", "Option/confKey4.dat",
    "Option/confKey5.dat", "Option/confKey6.dat",    "Option/confKey7.dat", "Option/confKey8.dat",
    "Option/confPad0.dat", "Option/confPad1.dat",    "Option/confPad2.dat", "Option/confPad3.dat",
    "Option/score0.dat",   "Option/start0.dat",      "Option/start1.dat",   "Option/savess.dat"};
constexpr int kFileCount = sizeof kFiles / sizeof kFiles[0];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchGameFolder("Option");
    return 0;
}

namespace {

// Pieces end at a 0xFF byte or at the end of the input. For "AB", 0xFF, "C", the first file gets
// AB, the second C, and every later file is absent. For "AB", 0xFF alone, the second file exists
// but is empty.
void writeFiles(const uint8_t* bytes, size_t size) {
    size_t start = 0;
    for (int file = 0; file < kFileCount; ++file) {
        size_t end = start;
        while (end < size && bytes[end] != 0xFF)
            ++end;
        // Removing first stops a file from an earlier input from surviving when this input has run
        // out of pieces.
        std::remove(kFiles[file]);
        if (start <= size) {
            std::FILE* out = std::fopen(kFiles[file], "wb");
            if (!out) std::abort();
            std::fwrite(bytes + start, 1, end - start, out);
            std::fclose(out);
        }
        start = end + 1;
    }
}

bool within(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

void checkOptions() {
    const Options& o = game.options;
    bool ok = within(o.aspectRatio, 0, 2) && o.largeScreen <= 1 && o.windowed <= 1 &&
              o.verticalScreen <= 1 && o.verticalControl <= 1 && within(o.seVolume, 0, 100) &&
              within(o.musicVolume, 0, 100);
    for (int32_t key : o.keyConfig)
        ok = ok && within(key, 0, 255);
    // Direction entries must keep their default whatever the files say, and the other buttons must
    // map into 4..11.
    for (int button = kPadLeft; button <= kPadDown; ++button)
        ok = ok && o.padConfig[button] == Options{}.padConfig[button];
    for (int button = kPadShot; button < kPadButtonCount; ++button)
        ok = ok && within(o.padConfig[button], 4, 11);
    for (int16_t stage : game.records.highestStage)
        ok = ok && within(stage, 0, 10);
    // abort is how the fuzzer learns that an input broke a range.
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    writeFiles(bytes, size);
    // Rebuilding game in place resets every option and record to its default, so values loaded
    // from an earlier input cannot hide a range failure.
    std::destroy_at(&game);
    std::construct_at(&game);
    loadOptions();
    loadHighScores();
    loadHighestStages();
    loadScreenshotNumber();
    checkOptions();
    return 0;
}
