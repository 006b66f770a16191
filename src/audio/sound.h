// Sound effects and music: loading per display pass and per stage, effect requests played once
// per frame, and the music set with its intros and fades.
#pragma once

#include <cstdint>

// ---- effects ------------------------------------------------------------------------------

constexpr int kOkEffect = 1;  // the menus' confirm sound

void loadSounds();                // slots 0..35, once per display pass
void releaseSounds();             // every effect slot and music track, at the end of a display pass
void loadStageSounds(int stage);  // the stage's own slots from 36
void releaseStageSounds();
// Forgets every request and cool-down; a display pass starts with none.
void clearEffectRequests();

// Asks for the slot to start at the next updateSounds; refused while effects are off, for an
// unloaded slot, and for 8 frames after an accepted request.
void requestEffect(int slot);
// Once per presented frame in every scene: starts the requested effects, counts cool-downs.
void updateSounds();
void stopAllEffects();
void applyEffectVolume(int firstSlot);  // seVolume on slots firstSlot..47

// A volume option in percent (0..100) as the platform's 0..255.
inline int32_t volumeFromPercent(int16_t percent) {
    return percent * 255 / 100;
}

// ---- music --------------------------------------------------------------------------------

// Set 0 the title, 1..10 the stages, 11 the ending, 12 the game-over screen.
void loadMusicSet(int set);
void playMusic(int track);
void stopMusic();
// Each game frame: when the current track's intro has ended, the track itself starts.
void updateMusicIntro();
// One frame of a managed track's fade: the fading track falls toward silence, others return.
void fadeTrackStep(int track);
void resetMusicFade();
void applyMusicVolume();
