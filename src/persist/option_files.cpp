/*
 * Loads and saves the options and records kept in game.options and game.records, one number file
 * each. Every read changes its field only when the file holds a number within the given range;
 * otherwise the value already there stays. Key and pad files are numbered in file order, and a
 * table maps each file to its button slot. screen.dat packs five screen options into decimal
 * digits.
 */
#include "persist/option_files.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "input/button_mapping.h"
#include "input/buttons.h"
#include "persist/number_file.h"
#include "shell/game_globals.h"

namespace {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int kHighestPlayableStage = 10;

// confKey1 holds RIGHT and confKey2 UP: the file order is not the button order.
constexpr int kKeyFileButton[kKeyButtonCount] = {
    kKeyButtonLeft, kKeyButtonRight,      kKeyButtonUp,    kKeyButtonDown, kKeyButtonShot,
    kKeyButtonBomb, kKeyButtonScreenShot, kKeyButtonReset, kKeyButtonPause};
// Only the buttons are stored; the four pad directions are always their defaults.
constexpr int kPadFileButton[4] = {kPadShot, kPadBomb, kPadScreenShot, kPadPause};
// The buttons the pad configuration can assign: inputs 0..3 are the directions.
constexpr int kFirstAssignablePadInput = 4;
constexpr int kLastAssignablePadInput = 11;

template <typename Field>
void readInto(const char* path, int64_t minValue, int64_t maxValue, Field* field) {
    int64_t value = 0;
    // A missing file or an out-of-range number leaves the field unchanged.
    if (readNumberFile(path, minValue, maxValue, &value)) *field = static_cast<Field>(value);
}

void numberedPath(char (&path)[48], const char* pattern, int number) {
    std::snprintf(path, sizeof(path), pattern, number);
}

// screen.dat packs aspect x 10000 + largeScreen x 1000 + windowed x 100 + verticalScreen x 10
// + verticalControl. Each part is taken only when it is a value the option can have.
void unpackScreenOptions(int64_t value) {
    Options& o = game.options;
    // The value 21101 gives aspect 2, largeScreen 1, windowed 1, verticalScreen 0 and
    // verticalControl 1. The caller's bound of 32767 can put 3 in the aspect digit, which is
    // rejected here.
    if (value / 10000 <= 2) o.aspectRatio = static_cast<int16_t>(value / 10000);
    uint8_t* flags[4] = {&o.largeScreen, &o.windowed, &o.verticalScreen, &o.verticalControl};
    int64_t divisor = 1000;
    for (uint8_t* flag : flags) {
        const int64_t digit = value / divisor % 10;
        // A digit from 2 to 9 is not a valid flag, so that flag keeps its current value.
        if (digit <= 1) *flag = static_cast<uint8_t>(digit);
        divisor /= 10;
    }
}

int64_t packScreenOptions() {
    const Options& o = game.options;
    // This is the inverse of unpackScreenOptions: aspect 2 with only windowed set packs to 20100.
    return o.aspectRatio * 10000 + (o.largeScreen ? 1000 : 0) + (o.windowed ? 100 : 0) +
           (o.verticalScreen ? 10 : 0) + (o.verticalControl ? 1 : 0);
}

}  // namespace

void loadOptions() {
    Options& o = game.options;
    // The key and pad tables and the five screen options go back to their defaults first, so a
    // missing or rejected file leaves those defaults.
    restoreDefaultPadConfig();
    restoreDefaultKeyConfig();
    const Options defaults;
    o.aspectRatio = defaults.aspectRatio;
    o.largeScreen = defaults.largeScreen;
    o.windowed = defaults.windowed;
    o.verticalScreen = defaults.verticalScreen;
    o.verticalControl = defaults.verticalControl;

    readInto("Option/volumese.dat", 0, 100, &o.seVolume);
    readInto("Option/volumemusic.dat", 0, 100, &o.musicVolume);
    int64_t packed = 0;
    if (readNumberFile("Option/screen.dat", 0, std::numeric_limits<int16_t>::max(), &packed)) {
        unpackScreenOptions(packed);
    }
    char path[48];
    for (int file = 0; file < kKeyButtonCount; ++file) {
        numberedPath(path, "Option/confKey%d.dat", file);
        // Key codes are accepted from 0 to kKeyCodeCount - 1.
        readInto(path, 0, kKeyCodeCount - 1, &o.keyConfig[kKeyFileButton[file]]);
    }
    for (int file = 0; file < 4; ++file) {
        numberedPath(path, "Option/confPad%d.dat", file);
        // Only inputs 4..11 are accepted, so a pad file cannot assign a direction to a button.
        readInto(path, kFirstAssignablePadInput, kLastAssignablePadInput,
                 &o.padConfig[kPadFileButton[file]]);
    }
}

void saveOptions() {
    const Options& o = game.options;
    // Volumes are written through uint16_t, so the file holds a non-negative value.
    writeNumberFile("Option/volumese.dat", static_cast<uint16_t>(o.seVolume));
    writeNumberFile("Option/volumemusic.dat", static_cast<uint16_t>(o.musicVolume));
    writeNumberFile("Option/screen.dat", packScreenOptions());
    char path[48];
    for (int file = 0; file < kKeyButtonCount; ++file) {
        numberedPath(path, "Option/confKey%d.dat", file);
        writeNumberFile(path, o.keyConfig[kKeyFileButton[file]]);
    }
    for (int file = 0; file < 4; ++file) {
        numberedPath(path, "Option/confPad%d.dat", file);
        writeNumberFile(path, o.padConfig[kPadFileButton[file]]);
    }
}

void loadHighScores() {
    char path[48];
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        numberedPath(path, "Option/score%d.dat", difficulty);
        readInto(path, kInt32Min, kInt32Max, &game.records.hiScore[difficulty]);
    }
}

void saveHighScore() {
    const int difficulty = game.play.difficulty;
    // A difficulty outside 0..3 changes no record and writes no file.
    if (difficulty < 0 || difficulty > 3) return;
    // The record takes the current score as it is, and the file is written right after.
    game.records.hiScore[difficulty] = game.play.values.score;
    writeHighScoreFile(difficulty);
}

void writeHighScoreFile(int difficulty) {
    if (difficulty < 0 || difficulty > 3) return;
    char path[48];
    numberedPath(path, "Option/score%d.dat", difficulty);
    writeNumberFile(path, game.records.hiScore[difficulty]);
}

void loadHighestStages() {
    char path[48];
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        numberedPath(path, "Option/start%d.dat", difficulty);
        // Stages above 10 are rejected and leave the stored value.
        readInto(path, 0, kHighestPlayableStage, &game.records.highestStage[difficulty]);
    }
}

void saveHighestStages() {
    char path[48];
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        numberedPath(path, "Option/start%d.dat", difficulty);
        writeNumberFile(path, game.records.highestStage[difficulty]);
    }
}

void loadScreenshotNumber() {
    readInto("Option/savess.dat", kInt32Min, kInt32Max, &game.options.screenshotNumber);
}

void saveScreenshotNumber() {
    writeNumberFile("Option/savess.dat", game.options.screenshotNumber);
}
