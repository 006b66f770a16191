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

bool slotLoaded(int slot) {
    return game.sound.soundHandles[slot] > 0;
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
}

void clearEffectRequests() {
    std::fill(std::begin(game.sound.sePlayRequest), std::end(game.sound.sePlayRequest), 0);
    std::fill(std::begin(game.sound.seCooldown), std::end(game.sound.seCooldown), 0);
}

void requestEffect(int slot) {
    if (game.options.seVolume == 0 || slot < 0 || slot >= kSoundSlots) return;
    if (!slotLoaded(slot) || game.sound.seCooldown[slot] != 0) return;
    game.sound.sePlayRequest[slot] = 1;
    game.sound.seCooldown[slot] = kRequestCooldown;
}

void updateSounds() {
    SoundState& sound = game.sound;
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        // A slot asked for while it still sounds starts again from its beginning.
        if (sound.sePlayRequest[slot] == 1 && game.options.seVolume > 0) {
            stopIfPlaying(sound.soundHandles[slot]);
            playSound(sound.soundHandles[slot], kPlayOnce, 1);
        }
        if (sound.seCooldown[slot] > 0) --sound.seCooldown[slot];
    }
    std::fill(std::begin(sound.sePlayRequest), std::end(sound.sePlayRequest), 0);
}

void stopAllEffects() {
    for (int32_t handle : game.sound.soundHandles)
        stopIfPlaying(handle);
}

void applyEffectVolume(int firstSlot) {
    const int32_t volume = volumeFromPercent(game.options.seVolume);
    for (int slot = std::max(firstSlot, 0); slot < kSoundSlots; ++slot) {
        setSoundVolume(volume, game.sound.soundHandles[slot]);
    }
}
