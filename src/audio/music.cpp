// The music set: one track at a time, an optional intro before it, and per-track fades.
#include "audio/sound.h"
#include "audio/sound_files.h"
#include "shell/game_globals.h"
#include "platform/platform.h"

namespace {

constexpr int kMusicOverlap = 3;

void stopIfPlaying(int32_t handle) {
    if (isSoundPlaying(handle)) stopSound(handle);
}

bool validTrack(int track) {
    return track >= 0 && track < kMusicTracks;
}

// The current track and the intro in front of it fall silent.
void silenceCurrentTrack() {
    const SoundState& sound = game.sound;
    if (!validTrack(sound.currentTrack)) return;
    const int16_t intro = sound.musicIntro[sound.currentTrack];
    if (validTrack(intro)) stopIfPlaying(sound.musicHandles[intro]);
    stopIfPlaying(sound.musicHandles[sound.currentTrack]);
}

void startTrack(int track) {
    const SoundState& sound = game.sound;
    playSound(sound.musicHandles[track], sound.musicPlayType[track], 1);
}

}  // namespace

void loadMusicSet(int set) {
    SoundState& sound = game.sound;
    if (game.options.musicVolume == 0 || set < 0 || set >= kMusicSets) return;
    if (set == sound.loadedMusicSet) return;
    for (int track = 0; track < kMusicTracks; ++track) {
        stopIfPlaying(sound.musicHandles[track]);
        releaseHandle(sound.musicHandles[track]);
        sound.musicHandles[track] = 0;
        sound.musicPlayType[track] = -1;
        sound.musicIntro[track] = -1;
    }
    sound.loadedMusicSet = -1;
    for (int track = 0; track < kMusicTracks; ++track) {
        const MusicTrackEntry* entry = musicTrack(set, track);
        if (entry == nullptr || entry->path == nullptr) continue;
        sound.musicHandles[track] = loadSound(entry->path, kMusicOverlap);
        sound.musicPlayType[track] = entry->playType;
        sound.musicIntro[track] = entry->intro;
    }
    applyMusicVolume();
    sound.currentTrack = -1;
    sound.loadedMusicSet = static_cast<int16_t>(set);
    sound.introPlaying = 0;
}

void playMusic(int track) {
    SoundState& sound = game.sound;
    if (game.options.musicVolume == 0 || !validTrack(track) || track == sound.currentTrack) return;
    // The intro goes too: a tune switched to while another's intro plays must not sound over it.
    silenceCurrentTrack();
    const int16_t intro = sound.musicIntro[track];
    sound.introPlaying = 0;
    if (sound.musicPlayType[track] != -1) {
        if (validTrack(intro)) {
            sound.introPlaying = 1;
            startTrack(intro);
            // The mixer starts the track on the intro's last sample; waiting for the next game
            // frame to notice the intro's end would leave a gap of up to a frame.
            playSoundAfter(sound.musicHandles[track], sound.musicPlayType[track],
                           sound.musicHandles[intro]);
        } else {
            startTrack(track);
        }
    }
    sound.currentTrack = static_cast<int16_t>(track);
}

void stopMusic() {
    SoundState& sound = game.sound;
    if (game.options.musicVolume == 0) return;
    silenceCurrentTrack();
    resetMusicFade();
    sound.introPlaying = 0;
    sound.currentTrack = -1;
}

void updateMusicIntro() {
    SoundState& sound = game.sound;
    if (sound.introPlaying != 1 || !validTrack(sound.currentTrack)) return;
    const int16_t intro = sound.musicIntro[sound.currentTrack];
    if (validTrack(intro) && isSoundPlaying(sound.musicHandles[intro])) return;
    // Normally the mixer has already handed over; this starts the track when it could not.
    if (!isSoundPlaying(sound.musicHandles[sound.currentTrack])) startTrack(sound.currentTrack);
    sound.introPlaying = 0;
}

void fadeTrackStep(int track) {
    SoundState& sound = game.sound;
    if (!validTrack(track)) return;
    int16_t& level = sound.musicFade[track];
    if (track == sound.fadingTrack) {
        if (level > 0) --level;
    } else {
        level = kFullFadeLevel;
    }
    const int32_t volume = level * volumeFromPercent(game.options.musicVolume) / kFullFadeLevel;
    setSoundVolume(volume, sound.musicHandles[track]);
}

void resetMusicFade() {
    SoundState& sound = game.sound;
    for (int16_t& level : sound.musicFade)
        level = kFullFadeLevel;
    applyMusicVolume();
    sound.fadingTrack = -1;
}

void applyMusicVolume() {
    const int32_t volume = volumeFromPercent(game.options.musicVolume);
    for (int32_t handle : game.sound.musicHandles)
        setSoundVolume(volume, handle);
}
