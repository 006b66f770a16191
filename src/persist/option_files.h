// The option and record files of the "Option" folder: one number per file.
#pragma once

// Key and pad mapping and the display options to their defaults, then the files over them.
// The volumes have no default here: a missing volume file keeps the volume it had.
void loadOptions();
void saveOptions();

void loadHighScores();
// hiScore[difficulty] = score, and that difficulty's file is written at once.
void saveHighScore();
// Writes hiScore[difficulty] into its file (nothing for a difficulty outside 0..3).
void writeHighScoreFile(int difficulty);

void loadHighestStages();
void saveHighestStages();

void loadScreenshotNumber();
void saveScreenshotNumber();
