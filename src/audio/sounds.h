// Sound control the game calls: effect slots of the stage, the music set and its tracks.
#pragma once

void stopMusic();
void loadStageSounds(int stage);  // the stage's own effect slots 36..
void releaseStageSounds();
void loadMusicSet(int set);  // 0 title, 1..11 stages, 12 game over
void playMusic(int track);   // 0 stage tune, 1 boss, 3 stage clear jingle
void resetMusicFade();
