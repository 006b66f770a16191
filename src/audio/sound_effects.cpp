// Effect slots: loading, the request rule with its cool-down, and the once-per-frame start.
#include <algorithm>
#include <iterator>

#include "audio/sound.h"
#include "audio/sound_files.h"
#include "shell/game_globals.h"
#include "platform/platform.h"

namespace {

// A slot cannot be asked for again within this many frames, so a sound requested by many
// objects on the same or successive frames plays once.
constexpr int16_t kRequestCooldown = 8;
// Every effect can sound three times over before its oldest play is cut.
constexpr int kEffectOverlap = 3;
// A loop enters mid-wave, so it rises over a few milliseconds instead of clicking in; it leaves
// slowly enough to sound like the machine winding down, quickly enough to follow the picture.
constexpr int kLoopFadeInMs = 15;
constexpr int kLoopFadeOutMs = 200;

bool slotLoaded(int slot) {
    return game.sound.soundHandles[slot] > 0;
}

bool effectsOn() {
    return game.options.seVolume > 0;
}

// Kept loops that are not yet sounding start; loops nobody kept this frame fade out.
void updateLoop(int slot) {
    SoundState& sound = game.sound;
    const int32_t handle = sound.soundHandles[slot];
    if (sound.seLoopKept[slot] == 1 && sound.seLooping[slot] == 0 && effectsOn()) {
        playSoundFadingIn(handle, kPlayLoop, kLoopFadeInMs);
        sound.seLooping[slot] = 1;
    } else if (sound.seLoopKept[slot] == 0 && sound.seLooping[slot] == 1) {
        fadeOutSound(handle, kLoopFadeOutMs);
        sound.seLooping[slot] = 0;
    }
    sound.seLoopKept[slot] = 0;
}

void forgetLoops(int firstSlot) {
    std::fill(std::begin(game.sound.seLoopKept) + firstSlot, std::end(game.sound.seLoopKept), 0);
    std::fill(std::begin(game.sound.seLooping) + firstSlot, std::end(game.sound.seLooping), 0);
}

void stopIfPlaying(int32_t handle) {
    if (isSoundPlaying(handle)) stopSound(handle);
}

}  // namespace

void loadSounds() {
    for (int slot = 0; slot < kCommonEffectSlots; ++slot) {
        game.sound.soundHandles[slot] = loadSound(commonEffectFile(slot), kEffectOverlap);
    }
    applyEffectVolume(0);
}

void releaseSounds() {
    SoundState& sound = game.sound;
    for (int32_t& handle : sound.soundHandles) {
        stopIfPlaying(handle);
        releaseHandle(handle);
        handle = 0;
    }
    for (int32_t& handle : sound.musicHandles) {
        stopIfPlaying(handle);
        releaseHandle(handle);
        handle = 0;
    }
    forgetLoops(0);
    sound.currentTrack = -1;
    // The next display pass must load its music set again, even the same one.
    sound.loadedMusicSet = -1;
    sound.introPlaying = 0;
    releaseAllSounds();
}

void loadStageSounds(int stage) {
    releaseStageSounds();
    for (int index = 0; index < kStageEffectsPerStage; ++index) {
        const char* path = stageEffectFile(stage, index);
        if (path != nullptr) {
            game.sound.soundHandles[kFirstStageEffectSlot + index] =
                loadSound(path, kEffectOverlap);
        }
    }
    applyEffectVolume(kFirstStageEffectSlot);
}

void releaseStageSounds() {
    for (int slot = kFirstStageEffectSlot; slot < kSoundSlots; ++slot) {
        int32_t& handle = game.sound.soundHandles[slot];
        stopIfPlaying(handle);
        releaseHandle(handle);
        handle = 0;
    }
    forgetLoops(kFirstStageEffectSlot);
}

void clearEffectRequests() {
    std::fill(std::begin(game.sound.sePlayRequest), std::end(game.sound.sePlayRequest), 0);
    std::fill(std::begin(game.sound.seCooldown), std::end(game.sound.seCooldown), 0);
    forgetLoops(0);
}

void requestEffect(int slot) {
    if (!effectsOn() || slot < 0 || slot >= kSoundSlots) return;
    if (!slotLoaded(slot) || game.sound.seCooldown[slot] != 0) return;
    game.sound.sePlayRequest[slot] = 1;
    game.sound.seCooldown[slot] = kRequestCooldown;
}

void keepLoopingEffect(int slot) {
    if (!effectsOn() || slot < 0 || slot >= kSoundSlots || !slotLoaded(slot)) return;
    game.sound.seLoopKept[slot] = 1;
}

void updateSounds() {
    SoundState& sound = game.sound;
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        // A slot asked for while it still sounds starts again from its beginning.
        if (sound.sePlayRequest[slot] == 1 && effectsOn()) {
            stopIfPlaying(sound.soundHandles[slot]);
            playSound(sound.soundHandles[slot], kPlayOnce, 1);
        }
        if (sound.seCooldown[slot] > 0) --sound.seCooldown[slot];
        updateLoop(slot);
    }
    std::fill(std::begin(sound.sePlayRequest), std::end(sound.sePlayRequest), 0);
}

// Loops stop with the rest; a handler that still keeps one starts it again.
void stopAllEffects() {
    for (int32_t handle : game.sound.soundHandles)
        stopIfPlaying(handle);
    forgetLoops(0);
}

void applyEffectVolume(int firstSlot) {
    const int32_t volume = volumeFromPercent(game.options.seVolume);
    for (int slot = std::max(firstSlot, 0); slot < kSoundSlots; ++slot) {
        setSoundVolume(volume, game.sound.soundHandles[slot]);
    }
}
