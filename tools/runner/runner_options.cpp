/*
 * Turns the runner's command line into a RunnerOptions. parseRunnerOptions looks each argument up
 * in the kOptions table, takes the next argument as the value when the entry wants one, and passes
 * it to that entry's handler, which checks and stores it or fills error. After every argument is
 * read, the cross-option rules run, and the script, shot and spawn lists are sorted by frame so
 * the frame hook can walk each with one forward cursor. Paths are made absolute here, before main
 * changes into the game folder, so relative paths keep meaning the directory the runner started
 * in.
 */
#include "runner_options.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "stages/stage_dispatch.h"

namespace {
using OptionHandler = bool (*)(const std::string& value, RunnerOptions& options,
                               std::string& error);

// A flag with takesValue false still reaches its handler, with an empty value.
struct OptionEntry {
    const char* name;
    bool takesValue;
    OptionHandler handler;
};

// Accepts only a whole decimal number from 0 to 100000000: "120" gives 120, while "12x" fails
// because end stops at 'x', and "-1" fails on the sign.
bool parseCount(const std::string& text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty check is needed because strtol on "" leaves end on the terminator and returns 0.
    // out is left untouched on failure.
    if (text.empty() || *end != '\0' || value < 0 || value > 100000000) return false;
    out = static_cast<int>(value);
    return true;
}

bool setFrames(const std::string& value, RunnerOptions& options, std::string& error) {
    if (parseCount(value, options.maxFrames)) return true;
    error = "--frames needs a frame count, not '" + value + "'";
    return false;
}

bool setNoPixels(const std::string&, RunnerOptions& options, std::string&) {
    options.noPixels = true;
    return true;
}

bool setGameDir(const std::string& value, RunnerOptions& options, std::string&) {
    options.gameDir = value;
    return true;
}

bool setInstalled(const std::string&, RunnerOptions& options, std::string&) {
    options.installed = true;
    return true;
}

bool addScriptFile(const std::string& value, RunnerOptions& options, std::string& error) {
    return loadScriptFile(value, options.script, error);
}

bool addInputLine(const std::string& value, RunnerOptions& options, std::string& error) {
    if (parseScriptLine(value, options.script, error)) return true;
    error = "--input '" + value + "': " + error;
    return false;
}

// FRAME:PATH splits at the first colon, so the path itself may contain colons; "30:shots/a.png"
// gives frame 30.
bool addShot(const std::string& value, RunnerOptions& options, std::string& error) {
    const size_t colon = value.find(':');
    FrameShot shot;
    // Rejects a missing colon, an empty path after it and a frame that is not a count.
    if (colon == std::string::npos || colon + 1 == value.size() ||
        !parseCount(value.substr(0, colon), shot.frame)) {
        error = "--shot needs FRAME:PATH, not '" + value + "'";
        return false;
    }
    // Made absolute now because main later changes into the game folder before any PNG is written.
    shot.path = std::filesystem::absolute(value.substr(colon + 1)).string();
    options.shots.push_back(shot);
    return true;
}

bool addSpawn(const std::string& value, RunnerOptions& options, std::string& error) {
    EnemyPlacement placement;
    if (!parseEnemyPlacement(value, placement, error)) return false;
    options.spawns.push_back(placement);
    return true;
}

bool setStatePath(const std::string& value, RunnerOptions& options, std::string& error) {
    if (value.empty()) {
        error = "--state needs a file name or -";
        return false;
    }
    // "-" is kept as is: writeState in main treats it as standard output.
    options.statePath = value == "-" ? value : std::filesystem::absolute(value).string();
    return true;
}

bool setDigestEvery(const std::string& value, RunnerOptions& options, std::string& error) {
    // parseCount alone would allow 0, which recordState treats as no digest, so 0 is refused here.
    if (parseCount(value, options.digestEvery) && options.digestEvery > 0) return true;
    error = "--digest-every needs a frame count above 0, not '" + value + "'";
    return false;
}

bool setPilot(const std::string&, RunnerOptions& options, std::string&) {
    options.pilot = true;
    return true;
}

// Checks the range only after a successful count; out keeps its old value on any failure.
bool parseInRange(const std::string& text, int low, int high, int& out) {
    int value = 0;
    if (!parseCount(text, value) || value < low || value > high) return false;
    out = value;
    return true;
}

bool setStage(const std::string& value, RunnerOptions& options, std::string& error) {
    // 1 means a new game; above 1 the game runner plays a practice game of that stage.
    if (parseInRange(value, 1, 10, options.startStage)) return true;
    error = "--stage needs a stage 1..10, not '" + value + "'";
    return false;
}

bool setLastStage(const std::string& value, RunnerOptions& options, std::string& error) {
    // The upper bound is the stage table's kLastStage, not a fixed number.
    if (parseInRange(value, 1, kLastStage, options.lastStage)) return true;
    error = "--last-stage needs a stage 1..10 or 11 (the ending), not '" + value + "'";
    return false;
}

constexpr const char* kDifficultyNames[] = {"EASY", "NORMAL", "HARD", "INSANE"};

// Names must match exactly, in capitals; otherwise a number 0..3 is tried, so "2" and "HARD" both
// give 2.
bool setDifficulty(const std::string& value, RunnerOptions& options, std::string& error) {
    for (int d = 0; d < 4; ++d) {
        if (value == kDifficultyNames[d]) {
            options.difficulty = d;
            return true;
        }
    }
    if (parseInRange(value, 0, 3, options.difficulty)) return true;
    error = "--difficulty needs 0..3 or EASY, NORMAL, HARD, INSANE, not '" + value + "'";
    return false;
}

// RANK:BOMBS:LEFTKIND:LEFTLEVEL:RIGHTKIND:RIGHTLEVEL, each within the practice screen's range.
bool setLoadout(const std::string& value, RunnerOptions& options, std::string& error) {
    // Pointers to the six fields in input order, paired by index with kHighest.
    RunnerOptions::Loadout& l = options.loadout;
    int* const fields[] = {&l.rank,           &l.bombs,         &l.weaponKind[0],
                           &l.weaponLevel[0], &l.weaponKind[1], &l.weaponLevel[1]};
    constexpr int kHighest[] = {99, 10, 2, 5, 2, 5};
    size_t start = 0;
    // Each pass takes the text up to the next colon; for "5:2:1:3:0:4" the first pass reads "5"
    // from 0 to 1 and the next begins at 2.
    for (int i = 0; i < 6; ++i) {
        const size_t end = value.find(':', start);
        const bool last = i == 5;
        // Fields 0..4 must end at a colon and field 5 must not: "5:2:1" fails on its third field
        // and a seventh field fails on the sixth. Any field out of range fails the whole value,
        // possibly after earlier fields were stored.
        if ((end == std::string::npos) != last ||
            !parseInRange(value.substr(start, last ? std::string::npos : end - start), 0,
                          kHighest[i], *fields[i])) {
            error =
                "--loadout needs RANK:BOMBS:LEFTKIND:LEFTLEVEL:RIGHTKIND:RIGHTLEVEL within "
                "99:10:2:5:2:5, not '" +
                value + "'";
            return false;
        }
        // On the last field end is npos, so start wraps to 0, but the loop ends there.
        start = end + 1;
    }
    return true;
}

bool setStageFrames(const std::string& value, RunnerOptions& options, std::string& error) {
    // As with --digest-every, a zero limit would mean no limit in gameOver, so it is refused.
    if (parseCount(value, options.stageFrameLimit) && options.stageFrameLimit > 0) return true;
    error = "--stage-frames needs a frame count above 0, not '" + value + "'";
    return false;
}

bool setAttract(const std::string&, RunnerOptions& options, std::string&) {
    options.attract = true;
    return true;
}

bool setRecord(const std::string& value, RunnerOptions& options, std::string&) {
    // Absolute for the same reason as the shots: the record and replay files are opened after the
    // runner enters the game folder.
    options.recordPath = std::filesystem::absolute(value).string();
    return true;
}

bool setReplay(const std::string& value, RunnerOptions& options, std::string&) {
    options.replayPath = std::filesystem::absolute(value).string();
    return true;
}

// What cannot go together, found once every option is read.
bool checkGameOptions(RunnerOptions& options, std::string& error) {
    // A last stage left at 0 takes the start stage, so only an explicit --last-stage below --stage
    // reaches the check further down.
    if (options.lastStage == 0) options.lastStage = options.startStage;
    // The bools add up as 0 or 1 each, so a sum above 1 means two of the three game modes were
    // asked for.
    if (options.pilot + !options.replayPath.empty() + options.attract > 1) {
        error = "--pilot, --replay and --attract each play a game of their own; choose one";
    } else if (!options.recordPath.empty() && !options.pilot) {
        error = "--record needs --pilot";
    } else if (options.lastStage < options.startStage) {
        error = "--last-stage comes before --stage";
    }
    return error.empty();
}

bool setWavPath(const std::string& value, RunnerOptions& options, std::string& error) {
    if (value.empty()) {
        error = "--wav needs a file name";
        return false;
    }
    // The WAV is written after the run, from inside the game folder, hence the absolute path.
    options.wavPath = std::filesystem::absolute(value).string();
    return true;
}

bool setHelp(const std::string&, RunnerOptions& options, std::string&) {
    options.showHelp = true;
    return true;
}

// Looked up by exact name; an option given twice runs its handler twice, so a later value
// overwrites setters and appends to lists such as --shot, --input and --spawn.
constexpr OptionEntry kOptions[] = {
    {"--frames", true, setFrames},
    {"--script", true, addScriptFile},
    {"--input", true, addInputLine},
    {"--shot", true, addShot},
    {"--no-pixels", false, setNoPixels},
    {"--game-dir", true, setGameDir},
    {"--spawn", true, addSpawn},
    {"--state", true, setStatePath},
    {"--digest-every", true, setDigestEvery},
    {"--help", false, setHelp},
    {"--installed", false, setInstalled},
    {"--pilot", false, setPilot},
    {"--stage", true, setStage},
    {"--last-stage", true, setLastStage},
    {"--difficulty", true, setDifficulty},
    {"--record", true, setRecord},
    {"--stage-frames", true, setStageFrames},
    {"--loadout", true, setLoadout},
    {"--attract", false, setAttract},
    {"--replay", true, setReplay},
    {"--wav", true, setWavPath},
};
}  // namespace

// The text shown with --help and printed after any parse error.
const char* runnerUsage() {
    return "usage: korvanth-runner [options]\n"
           "Runs the game headless (no window, no sound card, a virtual clock) and prints a\n"
           "summary.\n"
           "  --frames N         close the window once N frames were presented (0: no limit)\n"
           "  --script FILE      timed input, one event a line: FRAME ACTION [ARGUMENT]\n"
           "  --input 'LINE'     one script line, e.g. '120 down Z', '180 up Z', '200 close'\n"
           "                     actions: down KEY, up KEY, release, pad BITS, close; KEY is a\n"
           "                     key name (Z, Return, Escape, Up, Left Ctrl) or a key code;\n"
           "                     an event at frame N acts once N frames were presented\n"
           "  --shot N:PATH      write the picture presented as frame N (from 0) as a PNG\n"
           "  --no-pixels        skip all drawing (fast runs; no --shot)\n"
           "  --spawn F:CODE:X:Y[:ANGLE[:IMAGE]]\n"
           "                     once F frames were presented, place an enemy by kind code at\n"
           "                     world (X, Y) with a heading and a variant (default 0 and 0);\n"
           "                     only a running stage keeps it (x -320..320 runs toward the\n"
           "                     top of the upright picture, y -400..400 toward its right)\n"
           "  --state PATH       after the run write the state after the last presented frame\n"
           "                     as one line of JSON to PATH (- for standard output, which\n"
           "                     then moves the summary line to standard error)\n"
           "  --digest-every N   print 'frame F digest HEX' after every Nth presented frame;\n"
           "                     with --pilot or --replay 'game frame G digest HEX' after\n"
           "                     every Nth game frame of the game played\n"
           "  --wav PATH         record the mix the game plays into PATH (16-bit stereo WAV,\n"
           "                     44100 Hz); frames then keep the real pace of 17 ms, so the run\n"
           "                     lasts as long as a player's would; needs --frames\n"
           "  --game-dir DIR     run in DIR (default: the build's game folder)\n"
           "  --installed        find the data and the player's folder as the game does, from\n"
           "                     where this runner lies (for testing an installed copy)\n"
           "  --pilot            start a game on the title menu and let the autoplay pilot play\n"
           "                     it; the run ends when the last stage is cleared or the game\n"
           "                     is over\n"
           "  --stage N          the pilot's first stage (default 1, a new game; above 1 a\n"
           "                     practice game of that stage); with --replay, the stage of a\n"
           "                     practice record, played with the same --loadout\n"
           "  --last-stage M     the pilot plays on through stage M (default: the first);\n"
           "                     11 plays on through the ending to the game-end screen\n"
           "  --difficulty D     0..3 or EASY, NORMAL, HARD, INSANE (default NORMAL)\n"
           "  --loadout R:B:LK:LL:RK:RL\n"
           "                     a practice game's rank setting, bombs, and left and right\n"
           "                     weapon kind (0 RED, 1 GREEN, 2 BLUE) and level (0..5)\n"
           "  --stage-frames N   the pilot gives up a stage not ended after N game frames\n"
           "  --record PATH      write the pilot's game as a replay file; a practice game's\n"
           "                     record has the same layout and plays back only through\n"
           "                     --replay PATH --stage N --loadout ... (the game has no\n"
           "                     practice replays; the runner presses its bytes on the pad)\n"
           "  --replay PATH      copy the replay file into the game folder's replay/ and play\n"
           "                     it back through the title's REPLAY browser; the run ends at\n"
           "                     the end of its record or when its game is over\n"
           "  --attract          skip the logo and wait on the title for the attract demo; the\n"
           "                     run ends when the demo has returned to the title\n";
}

// Stops at the first bad argument and returns false with error set; options may already hold the
// values read before it.
bool parseRunnerOptions(int argc, char** argv, RunnerOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const OptionEntry* entry = nullptr;
        // The scan does not break, so the last matching entry would win; the names in kOptions are
        // distinct.
        for (const OptionEntry& e : kOptions) {
            if (std::strcmp(argv[i], e.name) == 0) entry = &e;
        }
        if (entry == nullptr) {
            error = std::string("unknown option ") + argv[i];
            return false;
        }
        std::string value;
        if (entry->takesValue) {
            if (i + 1 >= argc) {
                error = std::string(entry->name) + " needs a value";
                return false;
            }
            // The value is consumed here, so it is never itself looked up as an option, even if it
            // starts with "--".
            value = argv[++i];
        }
        if (!entry->handler(value, options, error)) return false;
    }
    if (!checkGameOptions(options, error)) return false;
    // startMixRecording sizes its buffer from maxFrames, so without a frame limit the recording
    // would hold only one second.
    if (!options.wavPath.empty() && options.maxFrames == 0) {
        error = "--wav needs --frames";
        return false;
    }
    // With drawing skipped there is no presented picture for savePng to write.
    if (options.noPixels && !options.shots.empty()) {
        error = "--shot needs pixels; drop --no-pixels";
        return false;
    }
    // Stable sorts keep events of the same frame in the order given, so "100 down Z" before "100
    // up Z" stays that way. The runner's cursors rely on these lists being in frame order;
    // planGameStart sorts the script again after adding its menu taps.
    const auto byFrame = [](const auto& a, const auto& b) { return a.frame < b.frame; };
    std::stable_sort(options.script.begin(), options.script.end(), byFrame);
    std::stable_sort(options.shots.begin(), options.shots.end(), byFrame);
    std::stable_sort(options.spawns.begin(), options.spawns.end(), byFrame);
    return true;
}
