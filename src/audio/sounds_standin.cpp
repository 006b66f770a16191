// Stand-ins until the sound slots and music are built: silence.
#include "audio/sounds.h"

void stopMusic() {}
void loadStageSounds(int) {}
void releaseStageSounds() {}
void loadMusicSet(int) {}
void playMusic(int) {}
void resetMusicFade() {}
