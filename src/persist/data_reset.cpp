#include "persist/data_reset.h"

#include <filesystem>
#include <system_error>

#include "persist/option_files.h"
#include "platform/game_folders.h"
#include "shell/game_globals.h"

void resetAllData() {
    // Every option back to its default, except that a reset game numbers its screenshots from 1.
    game.options = Options{};
    game.options.screenshotNumber = 1;

    for (int d = 0; d < 4; ++d) {
        game.records.hiScore[d] = 0;
        writeHighScoreFile(d);
        game.records.highestStage[d] = 0;
    }
    saveHighestStages();

    deleteAllFilesIn("Option/sav");
    deleteAllFilesIn("replay");
    deleteAllFilesIn("ScreenShots");

    // Ending the display pass writes the reset options; the next pass starts with them.
    game.scene.displayRestart = 1;
    game.scene.dataResetNotice = 1;
}

void deleteAllFilesIn(const char* folder) {
    namespace fs = std::filesystem;
    char path[kMaxFilePath];
    if (!gameFilePath(folder, path, sizeof path)) return;
    std::error_code error;
    fs::directory_iterator entries(path, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code statusError;
        // symlink_status looks at the entry itself, so a link to a file is never followed.
        if (!fs::is_regular_file(entries->symlink_status(statusError))) continue;
        std::error_code removeError;
        fs::remove(entries->path(), removeError);
    }
}
