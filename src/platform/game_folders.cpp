// Game paths to file paths, and the start-up search for the data and the player's folder.
#include "platform/game_folders.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Each folder is "" (the current folder) or ends in '/'.
char dataFolder[kMaxFilePath] = "";
// The player's folder; gameFilePath does not use it while saving is false.
char userFolder[kMaxFilePath] = "";
// False when no user folder is set or its name did not fit; gameFilePath then refuses every
// relative path outside the data trees.
bool saving = true;

// Game paths that start with one of these prefixes are read from the data folder.
constexpr const char* kDataTrees[] = {"data/", "data_noenc/"};
// The folders the game writes into; a portable copy ships them, a user folder gets them made.
constexpr const char* kWritableFolders[] = {"Option/sav", "replay", "ScreenShots"};

// The match covers the whole prefix including its '/', so "data/x" matches but "database/x" and a
// bare "data" do not.
bool isDataPath(const char* gamePath) {
    for (const char* tree : kDataTrees) {
        if (std::strncmp(gamePath, tree, std::strlen(tree)) == 0) return true;
    }
    return false;
}

// Adds a trailing '/' unless the folder is empty or already ends in one; false when the result and
// its terminator do not fit, e.g. a 4095-character name plus '/' makes 4096 characters, which is
// too many.
bool storeFolder(char (&slot)[kMaxFilePath], const char* folder) {
    const size_t length = std::strlen(folder);
    const char* separator = length > 0 && folder[length - 1] != '/' ? "/" : "";
    const int written = std::snprintf(slot, sizeof slot, "%s%s", folder, separator);
    return written >= 0 && size_t(written) < sizeof slot;
}

// A folder as the player should read it: normalised, without a trailing '/'.
std::string shown(const fs::path& folder) {
    // A path such as "/opt/game/" has an empty file name, so its parent is taken to drop the '/';
    // the root alone stays "/".
    fs::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal.string();
}

bool holdsDataTree(const fs::path& folder) {
    // A filesystem error counts as no folder.
    std::error_code error;
    return fs::is_directory(folder / "data", error) ||
           fs::is_directory(folder / "data_noenc", error);
}

// Returns the first required file that is not a regular file in the folder, or null when all of
// them are present.
const char* firstMissingFile(const fs::path& folder, const FolderSearch& search) {
    for (int i = 0; i < search.requiredCount; ++i) {
        std::error_code error;
        if (!fs::is_regular_file(folder / search.requiredFiles[i], error))
            return search.requiredFiles[i];
    }
    return nullptr;
}

bool writable(const fs::path& folder) {
    // POSIX access checks write permission with the process's real user and group ids.
    return access(folder.c_str(), W_OK) == 0;
}

// $XDG_DATA_HOME when it is an absolute path (a relative one is to be ignored), else
// ~/.local/share; empty when neither is known.
fs::path userDataHome(const FolderSearch& search) {
    // A relative XDG_DATA_HOME falls through to HOME, as an unset one does.
    if (search.xdgDataHome != nullptr && search.xdgDataHome[0] == '/') return search.xdgDataHome;
    if (search.home != nullptr && search.home[0] != '\0')
        return fs::path(search.home) / ".local" / "share";
    return {};
}

// Makes the folders the game writes into; an option folder made now starts with the option
// files shipped beside the data. Returns the reason when the folder cannot be used.
std::string prepareUserFolder(const fs::path& user, const fs::path& data) {
    std::error_code error;
    // Freshness is judged before the loop below, because creating Option/sav also creates Option.
    const bool fresh = !fs::exists(user / "Option", error);
    for (const char* folder : kWritableFolders) {
        // create_directories succeeds on folders that already exist; any other error stops the
        // setup and returns its message.
        fs::create_directories(user / folder, error);
        if (error) return error.message();
    }
    for (const char* folder : kWritableFolders) {
        if (!writable(user / folder)) return shown(user / folder) + " is not writable";
    }
    if (fresh) {
        // A missing or unreadable set of defaults leaves the game's own defaults in force.
        fs::directory_iterator shipped(data / "Option", error);
        // increment takes an error code, so an unreadable entry ends the copy loop instead of
        // throwing.
        for (; !error && shipped != fs::directory_iterator(); shipped.increment(error)) {
            std::error_code copyError;
            if (!shipped->is_regular_file(copyError)) continue;
            // skip_existing keeps any file already there; a failed copy is ignored and the loop
            // goes on.
            fs::copy_file(shipped->path(), user / "Option" / shipped->path().filename(),
                          fs::copy_options::skip_existing, copyError);
        }
    }
    return {};
}

void say(char* message, size_t size, const std::string& text) {
    // The text is cut to fit the caller's buffer; a null buffer or a zero size discards it.
    if (message != nullptr && size > 0) std::snprintf(message, size, "%s", text.c_str());
}

}  // namespace

bool gameFilePath(const char* gamePath, char* out, size_t size) {
    if (out == nullptr || size == 0) return false;
    out[0] = '\0';
    if (gamePath == nullptr) return false;
    const char* folder = "";
    // Absolute paths get no folder; a relative path outside the data trees needs saving to be on.
    if (gamePath[0] != '/') {
        if (isDataPath(gamePath)) {
            folder = dataFolder;
        } else if (saving) {
            folder = userFolder;
        } else {
            return false;
        }
    }
    // Output that did not fit counts as failure and leaves out empty, so a shortened path is never
    // opened.
    const int written = std::snprintf(out, size, "%s%s", folder, gamePath);
    if (written >= 0 && size_t(written) < size) return true;
    out[0] = '\0';
    return false;
}

bool setGameFolders(const char* data, const char* user) {
    // A data folder name that does not fit falls back to the current folder; a user folder name
    // that does not fit turns saving off.
    const bool dataFits = storeFolder(dataFolder, data != nullptr ? data : "");
    if (!dataFits) dataFolder[0] = '\0';
    saving = user != nullptr && storeFolder(userFolder, user);
    if (!saving) userFolder[0] = '\0';
    // True only when the data folder fit and, if a user folder was given, that one fit too.
    return dataFits && (user == nullptr || saving);
}

FolderSetup setUpGameFolders(const FolderSearch& search, char* message, size_t size) {
    const fs::path program = fs::path(search.programFolder).lexically_normal();
    const fs::path installed = (program / search.installedData).lexically_normal();
    // A data tree beside the program makes the copy portable, and it is preferred to the installed
    // location.
    const bool portable = holdsDataTree(program);
    if (!portable && !holdsDataTree(installed)) {
        say(message, size,
            "the game data is missing: no data/ or data_noenc/ folder in " + shown(program) +
                " or in " + shown(installed));
        return FolderSetup::kNoData;
    }
    const fs::path data = portable ? program : installed;
    if (const char* missing = firstMissingFile(data, search)) {
        say(message, size,
            "the game data in " + shown(data) + " is incomplete: " + missing + " is missing");
        return FolderSetup::kNoData;
    }
    const std::string dataText = shown(data);
    // A portable copy keeps the player's files beside the data only when the program's folder is
    // writable; otherwise it goes on to the user folder, as an installed game does.
    if (portable && writable(program) && setGameFolders(dataText.c_str(), dataText.c_str()))
        return FolderSetup::kReady;

    const fs::path home = userDataHome(search);
    std::string problem = "neither XDG_DATA_HOME nor HOME is set";
    if (!home.empty()) {
        const fs::path user = home / "korvanth";
        const std::string userText = shown(user);
        std::string reason = prepareUserFolder(user, data);
        // After a successful preparation, setGameFolders can fail only on a name too long to
        // store, which the next line reports.
        if (reason.empty() && setGameFolders(dataText.c_str(), userText.c_str()))
            return FolderSetup::kReady;
        if (reason.empty()) reason = "the path is too long";
        problem = "cannot use " + userText + " (" + reason + ")";
    }
    // The data folder is still set, but with no user folder gameFilePath refuses every player's
    // path.
    setGameFolders(dataText.c_str(), nullptr);
    say(message, size,
        "options, saves and replays cannot be kept: " + problem + "; the game runs without saving");
    return FolderSetup::kNoSaving;
}

FolderSetup setUpProgramFolders(const char* const* requiredFiles, int requiredCount, char* message,
                                size_t size) {
    // SDL allocates the base path; it is freed only after the search that reads it has finished.
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        say(message, size, std::string("cannot find the program's own folder: ") + SDL_GetError());
        return FolderSetup::kNoData;
    }
    const FolderSearch search = {base,
                                 KORVANTH_DATA_FROM_PROGRAM,
                                 std::getenv("XDG_DATA_HOME"),
                                 std::getenv("HOME"),
                                 requiredFiles,
                                 requiredCount};
    const FolderSetup result = setUpGameFolders(search, message, size);
    SDL_free(base);
    return result;
}

void showStartupError(const char* message) {
    std::fprintf(stderr, "korvanth: %s\n", message);
    // The box stands alone, so its sentence starts with a capital.
    std::string sentence = message;
    // An empty message is printed and shown unchanged.
    if (!sentence.empty())
        sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "KORVANTH", sentence.c_str(), nullptr);
}
