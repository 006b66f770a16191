// Sounds over SDL2_mixer: WAV and OGG chunks, each played on up to maxOverlap channels at once.
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

// Enough channels for every effect slot and music track to sound three times at once.
constexpr int kMixerChannels = 48 * 3 + 5 * 3;

bool voicePlaying(const HandleEntry& entry, int voice) {
    const int channel = entry.voiceChannel[voice];
    return channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == entry.chunk;
}

}  // namespace

void openAudio() {
    platform.audioOpen = false;
    // Headless runs never reach a sound card; without SDL's dummy device they stay silent.
    if (headless.enabled) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kMixerChannels);
    platform.audioOpen = true;
}

void closeAudio() {
    if (!platform.audioOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    platform.audioOpen = false;
}

void freeSoundEntry(HandleEntry& entry) {
    if (entry.chunk == nullptr) return;
    for (int voice = 0; voice < entry.maxOverlap; ++voice) {
        if (voicePlaying(entry, voice)) Mix_HaltChannel(entry.voiceChannel[voice]);
    }
    Mix_FreeChunk(entry.chunk);
    entry.chunk = nullptr;
}

int loadSound(const char* path, int maxOverlap) {
    char name[kMaxFilePath];
    if (!platform.audioOpen || rehearsing() || !gameFilePath(path, name, sizeof name)) return -1;
    SDL_RWops* file = SDL_RWFromFile(name, "rb");
    if (file == nullptr) return -1;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (chunk == nullptr) return -1;
    const int handle = allocateHandle(HandleKind::kSound);
    if (handle < 0) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    entry->chunk = chunk;
    entry->maxOverlap = int8_t(SDL_clamp(maxOverlap, 1, kMaxSoundOverlap));
    for (int16_t& channel : entry->voiceChannel)
        channel = -1;
    return handle;
}

int playSound(int handle, int playType, int /*fromStart*/) {
    if (rehearsing()) return 0;
    HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    if (entry == nullptr) return -1;
    // A free voice if there is one, else the one whose turn has come round again (the oldest).
    int voice = entry->nextVoice % entry->maxOverlap;
    for (int v = 0; v < entry->maxOverlap; ++v) {
        if (!voicePlaying(*entry, v)) {
            voice = v;
            break;
        }
    }
    int channel = -1;
    if (voicePlaying(*entry, voice)) {
        channel = entry->voiceChannel[voice];
        Mix_HaltChannel(channel);
    }
    channel = Mix_PlayChannel(channel, entry->chunk, playType == kPlayLoop ? -1 : 0);
    entry->voiceChannel[voice] = int16_t(channel);
    entry->nextVoice = uint8_t((voice + 1) % entry->maxOverlap);
    return channel < 0 ? -1 : 0;
}

int stopSound(int handle) {
    if (rehearsing()) return 0;
    HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    if (entry == nullptr) return -1;
    for (int voice = 0; voice < entry->maxOverlap; ++voice) {
        if (voicePlaying(*entry, voice)) Mix_HaltChannel(entry->voiceChannel[voice]);
    }
    return 0;
}

int isSoundPlaying(int handle) {
    if (rehearsing()) return 0;
    const HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    if (entry == nullptr) return 0;
    for (int voice = 0; voice < entry->maxOverlap; ++voice) {
        if (voicePlaying(*entry, voice)) return 1;
    }
    return 0;
}

int setSoundVolume(int volume, int handle) {
    if (rehearsing()) return 0;
    HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    if (entry == nullptr) return -1;
    Mix_VolumeChunk(entry->chunk, SDL_clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255);
    return 0;
}

int releaseAllSounds() {
    if (rehearsing()) return 0;
    for (HandleEntry& entry : handleTable) {
        if (entry.kind == HandleKind::kSound) freeHandleEntry(entry);
    }
    return 0;
}
