// Sounds over SDL2_mixer: WAV and OGG chunks, each played on up to maxOverlap channels at once.
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

// A play counts as sounding until it has handed over to its follow-up, so that the game never
// sees a moment where neither the intro nor the tune after it plays.
bool voicePlaying(const HandleEntry& entry, int voice) {
    // A voice sounds only while its channel still holds this entry's chunk, so a channel since
    // taken over by another sound does not count; a pending follow-up keeps the outgoing play
    // counted until the hand-over.
    const int channel = entry.voiceChannel[voice];
    return channel >= 0 && Mix_GetChunk(channel) == entry.chunk &&
           (Mix_Playing(channel) || followUpPending(channel));
}

// Every stop goes through here: a play that is stopped never hands over to a queued sound.
void haltChannel(int channel) {
    // The follow-up is cleared first, so the halt neither starts the queued sound nor leaves
    // followUpPending true.
    setFollowUp(channel, nullptr, nullptr, 0);
    Mix_HaltChannel(channel);
}

int lastVoice(const HandleEntry& entry) {
    // The voice takeVoice handed out most recently. Example: maxOverlap 4, nextVoice 0 gives (0 +
    // 3) % 4 = 3. loadSound clamps maxOverlap to at least 1, so the modulo never divides by zero.
    return (entry.nextVoice + entry.maxOverlap - 1) % entry.maxOverlap;
}

// A free voice if there is one, else the one whose turn has come round again (the oldest),
// which is cut. Returns the voice; its channel is -1 when it has none to reuse.
int takeVoice(HandleEntry& entry) {
    // The voice whose turn it is is the default; the loop overrides it with the lowest-numbered
    // idle voice. Example: maxOverlap 3, nextVoice 1, voice 0 idle: voice 0 is taken and nextVoice
    // becomes 1.
    int voice = entry.nextVoice % entry.maxOverlap;
    for (int v = 0; v < entry.maxOverlap; ++v) {
        if (!voicePlaying(entry, v)) {
            voice = v;
            break;
        }
    }
    // Only when every voice sounds is the turn voice cut and its channel kept; an idle voice
    // forgets its channel, which another sound may now own.
    if (voicePlaying(entry, voice)) {
        haltChannel(entry.voiceChannel[voice]);
    } else {
        entry.voiceChannel[voice] = -1;
    }
    entry.nextVoice = uint8_t((voice + 1) % entry.maxOverlap);
    return voice;
}

int freeChannel() {
    // The first idle channel of the kMixerChannels (159) allocated in openAudio; -1 when all are
    // busy.
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    return -1;
}

int loopsFor(int playType) {
    // SDL_mixer takes -1 as endless looping and 0 as a single play.
    return playType == kPlayLoop ? -1 : 0;
}

int startPlay(int handle, int playType, int fadeInMs) {
    // A rehearsal reports success without touching the mixer.
    if (rehearsing()) return 0;
    HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    if (entry == nullptr) return -1;
    const int voice = takeVoice(*entry);
    int channel = entry->voiceChannel[voice];
    if (channel < 0) channel = freeChannel();
    if (channel < 0) return -1;
    // Clears any ramp left on the channel by its previous play before the new one starts.
    prepareChannel(channel, fadeInMs);
    // Mix_PlayChannel returns the channel used or -1; either is stored, so a failed start leaves
    // the voice without a channel.
    channel = Mix_PlayChannel(channel, entry->chunk, loopsFor(playType));
    entry->voiceChannel[voice] = int16_t(channel);
    return channel < 0 ? -1 : 0;
}

}  // namespace

void openAudio() {
    // audioOpen stays false unless every step succeeds; each failure undoes the steps before it.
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
    // The hooks read the device's format, so they are installed only after Mix_OpenAudio.
    installMixerHooks();
    platform.audioOpen = true;
}

void closeAudio() {
    if (!platform.audioOpen) return;
    // Follow-ups are cleared and the hooks removed before halting, so stopping every channel hands
    // nothing over.
    removeMixerHooks();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    platform.audioOpen = false;
}

void freeSoundEntry(HandleEntry& entry) {
    if (entry.chunk == nullptr) return;
    // Follow-ups naming this chunk go first, so the mixer thread never starts or compares a freed
    // chunk.
    forgetFollowUpsOf(entry.chunk);
    for (int voice = 0; voice < entry.maxOverlap; ++voice) {
        if (voicePlaying(entry, voice)) haltChannel(entry.voiceChannel[voice]);
    }
    Mix_FreeChunk(entry.chunk);
    entry.chunk = nullptr;
}

int loadSound(const char* path, int maxOverlap) {
    char name[kMaxFilePath];
    if (!platform.audioOpen || rehearsing() || !gameFilePath(path, name, sizeof name)) return -1;
    SDL_RWops* file = SDL_RWFromFile(name, "rb");
    if (file == nullptr) return -1;
    // The 1 makes the loader close the file, whether or not loading succeeds.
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
    return startPlay(handle, playType, 0);
}

int playSoundFadingIn(int handle, int playType, int fadeInMs) {
    return startPlay(handle, playType, fadeInMs);
}

int playSoundAfter(int handle, int playType, int precedingHandle) {
    if (rehearsing()) return 0;
    HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    const HandleEntry* before = findHandle(precedingHandle, HandleKind::kSound);
    if (entry == nullptr) return -1;
    // A successor follows the predecessor's most recently started voice.
    const int beforeVoice = before != nullptr ? lastVoice(*before) : 0;
    // Without a sounding predecessor the sound simply starts at once.
    if (before == nullptr || !voicePlaying(*before, beforeVoice)) {
        return startPlay(handle, playType, 0);
    }
    const int channel = before->voiceChannel[beforeVoice];
    const int voice = takeVoice(*entry);
    // The sound is queued on the predecessor's channel, and its voice records that channel so
    // stopSound and fadeOutSound reach it once it sounds.
    setFollowUp(channel, before->chunk, entry->chunk, loopsFor(playType));
    entry->voiceChannel[voice] = int16_t(channel);
    return 0;
}

int stopSound(int handle) {
    if (rehearsing()) return 0;
    HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    if (entry == nullptr) return -1;
    for (int voice = 0; voice < entry->maxOverlap; ++voice) {
        if (voicePlaying(*entry, voice)) haltChannel(entry->voiceChannel[voice]);
    }
    return 0;
}

int fadeOutSound(int handle, int fadeMs) {
    if (rehearsing()) return 0;
    HandleEntry* entry = findHandle(handle, HandleKind::kSound);
    if (entry == nullptr) return -1;
    for (int voice = 0; voice < entry->maxOverlap; ++voice) {
        // Each sounding voice fades on its own channel, which also drops any queued follow-up
        // there.
        if (voicePlaying(*entry, voice)) fadeOutChannel(entry->voiceChannel[voice], fadeMs);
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
    // Maps 0..255 onto the mixer's 0..128 range; example: 128 * 128 / 255 = 64.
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
