// The data reset of the configuration screen: options and records back to their defaults,
// saved games, replays and screenshots deleted.
#pragma once

void resetAllData();

// Deletes the regular files directly inside folder (a game path, "replay"); subfolders and links
// are left alone, and a missing folder or a file that cannot be deleted is skipped.
void deleteAllFilesIn(const char* folder);
