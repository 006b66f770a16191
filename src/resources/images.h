// Loading and releasing the game's images: common images per display pass, the shared and
// stage kind images, the map chip and backdrop sheets, and the result panel.
#pragma once

// Common images, once per display pass.
void loadCommonImages();
void releaseCommonImages();

// The shared enemy, part and bullet images for a stage: nothing when its set is loaded, only
// the set-dependent images when the other set is, everything at the first stage of a game.
void loadSharedEnemyImages(int stage);
// Every kind image, before each title menu; the next stage loads the shared images anew.
void releaseEnemyImages();
// The stage's own kind rows (stage 10 by the current difficulty), replacing the last stage's.
void loadStageImages(int stage);
void releaseStageImages();

// Chip sheets of a chip set (1, 5 or 7) and backdrop sheets of a backdrop set (6 or 7); each
// loads only when a different set is loaded.
void loadChipSheets(int chipSet);
void loadBackdropSheets(int backdropSet);
void releaseMapSheets();

// "data/result.bmp", loaded at most once per stage entry.
void loadResultImage();
void releaseResultImage();
