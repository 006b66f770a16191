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
// Forgets every request, cool-down and loop; a display pass starts with none.
void clearEffectRequests();

// Asks for the slot to start at the next updateSounds; refused while effects are off, for an
// unloaded slot, and for 8 frames after an accepted request.
void requestEffect(int slot);
// Keeps a slot's seamless loop sounding (the stage machinery: jet, train, water, engine,
// elevator). Call it on every frame the sound should be heard: the first call starts the slot
// looped, rising from silence over a few milliseconds; on the first frame without a call the
// loop fades out over a fifth of a second and stops. There is no cool-down and no restart while
// it is kept. Refused, like requestEffect, while effects are off and for an unloaded slot. A
// slot is either kept as a loop or requested as a one-shot, not both. For example, a stage
// boss whose engine runs while it flies:
//     if (e.state == 2) keepLoopingEffect(kEngineLoopSlot);
void keepLoopingEffect(int slot);
// Once per presented frame in every scene: starts the requested effects, counts cool-downs,
// starts the loops kept this frame and fades out those no longer kept.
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
// Each game frame: notes that the current track's intro has ended. The mixer starts the track
// itself on the intro's last sample; this only starts it when that hand-over could not happen.
void updateMusicIntro();
// One frame of a managed track's fade: the fading track falls toward silence, others return.
void fadeTrackStep(int track);
void resetMusicFade();
void applyMusicVolume();
