/*
 * Lists, loads and names replay files under the game folder. listReplayFiles rebuilds the shared
 * replayList through insertSorted, then probes each listed file. Both loaders go through
 * readReplayPath, which hands the open file to readReplayStream and copies a loaded record into
 * game.replay and game.play. writeReplayFile takes a free name from nextReplayName and writes the
 * replay buffer with writeFileAtomically.
 */
#include "persist/replay_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "persist/atomic_write.h"
#include "persist/write_report.h"
#include "platform/game_folders.h"
#include "shell/game_globals.h"

ReplayList replayList;

namespace {

constexpr const char* kReplayFolder = "replay";
constexpr const char* kDemoReplay = "data_noenc/mihon.rpy";
constexpr const char* kDifficultyNames[4] = {"EASY", "NORMAL", "HARD", "INSANE"};
constexpr size_t kShortestName = 4;
constexpr size_t kLongestName = 28;
constexpr int kLastNameSuffix = 999;

// The size test comes first so that name.size() - 4 cannot wrap for a short name; a name of
// exactly ".rpy" passes.
bool listedName(const std::string& name) {
    return name.size() >= kShortestName && name.size() <= kLongestName &&
           name.compare(name.size() - 4, 4, ".rpy") == 0;
}

// Keeps the table sorted; once it is full only names before its last one get in.
void insertSorted(const std::string& name) {
    ReplayList& list = replayList;
    int at = list.count;
    // Walks back from the end past every name that sorts after the new one, so at ends as the
    // insertion point and an equal name goes after the existing one; at reaches 1000 only on a
    // full table with a name sorting last.
    while (at > 0 && std::strcmp(list.names[at - 1], name.c_str()) > 0)
        --at;
    if (at >= kMaxReplayFiles) return;
    // When the table is full, last is 999: entries at..998 move up one, the old entry 999 is
    // dropped and count stays at 1000.
    const int last = std::min(list.count, kMaxReplayFiles - 1);
    for (int i = last; i > at; --i)
        std::memcpy(list.names[i], list.names[i - 1], kReplayNameCapacity);
    std::snprintf(list.names[at], kReplayNameCapacity, "%s", name.c_str());
    list.count = std::min(list.count + 1, kMaxReplayFiles);
}

std::FILE* openForReading(const char* gamePath) {
    char file[kMaxFilePath];
    return gameFilePath(gamePath, file, sizeof file) ? std::fopen(file, "rb") : nullptr;
}

bool fileExists(const char* gamePath) {
    char file[kMaxFilePath];
    return gameFilePath(gamePath, file, sizeof file) && ::access(file, F_OK) == 0;
}

// False when "replay/" plus the name does not fit in 64 bytes, so a truncated path is never
// opened.
bool replayPath(const char* name, char (&path)[64]) {
    const int length = std::snprintf(path, sizeof path, "%s/%s", kReplayFolder, name);
    return length > 0 && static_cast<size_t>(length) < sizeof path;
}

ReplayRead readReplayPath(const char* path) {
    std::FILE* file = openForReading(path);
    if (!file) return ReplayRead::kUnreadable;
    int32_t length = 0;
    const ReplayRead read = readReplayStream(file, game.replay.replayBuffer, length);
    std::fclose(file);
    if (read == ReplayRead::kLoaded) {
        game.play.difficulty = static_cast<int8_t>(game.replay.replayBuffer[0]);
        game.replay.replayFrame = 1;
        game.replay.recordEnd = length;
    }
    return read;
}

bool replayFilePlayable(const char* name) {
    char path[64];
    if (!replayPath(name, path)) return false;
    std::FILE* file = openForReading(path);
    if (!file) return false;
    const int first = std::fgetc(file);
    std::fclose(file);
    // fgetc gives 0..255 or EOF (negative), so only a first byte of 0 to 3 marks the file
    // playable, and an empty file is not.
    return first >= 0 && first <= 3;
}

}  // namespace

int listReplayFiles() {
    namespace fs = std::filesystem;
    replayList.count = 0;
    char folder[kMaxFilePath];
    if (!gameFilePath(kReplayFolder, folder, sizeof folder)) return 0;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing: error is set,
    // the loop never runs and the count stays 0.
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code statusError;
        if (!fs::is_regular_file(entries->status(statusError))) continue;
        const std::string name = entries->path().filename().string();
        if (listedName(name)) insertSorted(name);
    }
    // Playability is probed only after sorting, because insertSorted moves names and playable is
    // indexed by final position.
    for (int i = 0; i < replayList.count; ++i)
        replayList.playable[i] = replayFilePlayable(replayList.names[i]);
    return replayList.count;
}

ReplayRead readReplayFile(const char* name) {
    char path[64];
    if (!replayPath(name, path)) return ReplayRead::kUnreadable;
    return readReplayPath(path);
}

ReplayRead readDemoReplay() {
    return readReplayPath(kDemoReplay);
}

bool nextReplayName(int difficulty, int32_t score, char (&name)[kReplayNameCapacity]) {
    if (difficulty < 0 || difficulty > 3) return false;
    // Clamping keeps %09d at nine digits, and a negative score is written as 0. Example: NORMAL
    // with 12345 gives "NORMAL-000012345pts.rpy", then "NORMAL-000012345pts-2.rpy" if that exists;
    // the longest, "INSANE-999999999pts-999.rpy", has 27 characters, within the 28 that listing
    // accepts.
    const int points = std::clamp(score, 0, 999999999);
    for (int suffix = 1; suffix <= kLastNameSuffix; ++suffix) {
        if (suffix == 1) {
            std::snprintf(name, sizeof name, "%s-%09dpts.rpy", kDifficultyNames[difficulty],
                          points);
        } else {
            std::snprintf(name, sizeof name, "%s-%09dpts-%d.rpy", kDifficultyNames[difficulty],
                          points, suffix);
        }
        char path[64];
        if (replayPath(name, path) && !fileExists(path)) return true;
    }
    return false;
}

bool writeReplayFile() {
    char name[kReplayNameCapacity];
    char path[64];
    if (!nextReplayName(game.play.difficulty, game.play.values.score, name) ||
        !replayPath(name, path)) {
        noteFailedWrite(kReplayFolder);
        return false;
    }
    return writeFileAtomically(path, game.replay.replayBuffer, kReplayBufferSize);
}
