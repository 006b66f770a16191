// The part of the sound layer that runs inside SDL_mixer's thread: a play handing over to the
// next on the same channel, per-sample gain ramps for fades, and the recording of the mix.
//
// SDL_mixer calls these hooks with the audio device locked, and every Mix_* call of the game
// thread that changes a channel takes the same lock, so a hook never sees a channel half changed.
// The few values the game thread sets outside that lock are atomics. A ramp stays on its channel
// for the whole play (taking it off at full gain could race with a fade-out being set).
#include <algorithm>
#include <atomic>

#include "platform/platform_internal.h"

namespace {

constexpr int32_t kUnityGain = 1 << 16;

struct ChannelHooks {
    // The hand-over: `next` starts the moment the play of `before` ends by itself.
    std::atomic<Mix_Chunk*> before{nullptr};
    std::atomic<Mix_Chunk*> next{nullptr};
    std::atomic<int> loops{0};
    // The ramp: the gain moves toward its target by `step` per sample frame.
    std::atomic<bool> ramped{false};  // our ramp effect is registered on the channel
    std::atomic<int32_t> gain{kUnityGain};
    std::atomic<int32_t> target{kUnityGain};
    std::atomic<int32_t> step{0};
};

ChannelHooks channelHooks[kMixerChannels];

struct MixFormat {
    int frequency = 44100;
    int channels = 2;
    bool rampable = false;  // 16-bit samples, which the ramp multiplies
};
MixFormat mixFormat;

// The headless recording of the mix (interleaved 16-bit stereo frames).
struct Recording {
    int16_t* frames = nullptr;
    int capacity = 0;
    std::atomic<int> recorded{0};
};
Recording recording;

bool validChannel(int channel) {
    return channel >= 0 && channel < kMixerChannels;
}

int32_t stepFor(int ms) {
    const int64_t frames = std::max<int64_t>(1, int64_t(ms) * mixFormat.frequency / 1000);
    return int32_t(std::max<int64_t>(1, kUnityGain / frames));
}

// Runs when any channel stops: a play that ended by itself hands over to its follow-up. A
// halted play still counts as playing while this runs, so halting never starts the next.
void SDLCALL channelFinished(int channel) {
    if (!validChannel(channel)) return;
    ChannelHooks& hooks = channelHooks[channel];
    Mix_Chunk* next = hooks.next.load();
    if (next == nullptr) return;
    if (!Mix_Playing(channel) && Mix_GetChunk(channel) == hooks.before.load()) {
        Mix_PlayChannel(channel, next, hooks.loops.load());
    }
    // Cleared only after the next play started, so the game thread never sees neither playing.
    hooks.next.compare_exchange_strong(next, nullptr);
}

void SDLCALL applyRamp(int channel, void* stream, int len, void* /*user*/) {
    ChannelHooks& hooks = channelHooks[channel];
    int32_t gain = hooks.gain.load(std::memory_order_relaxed);
    const int32_t target = hooks.target.load(std::memory_order_relaxed);
    const int32_t step = hooks.step.load(std::memory_order_relaxed);
    auto* sample = static_cast<int16_t*>(stream);
    const int frames = len / int(sizeof(int16_t)) / mixFormat.channels;
    for (int frame = 0; frame < frames; ++frame) {
        gain = gain < target ? std::min(gain + step, target) : std::max(gain - step, target);
        for (int c = 0; c < mixFormat.channels; ++c, ++sample) {
            *sample = int16_t((int32_t(*sample) * gain) >> 16);
        }
    }
    hooks.gain.store(gain, std::memory_order_relaxed);
}

void SDLCALL rampRemoved(int channel, void* /*user*/) {
    channelHooks[channel].ramped = false;
}

// A channel that already ramps keeps its gain and turns toward the new target from there.
void attachRamp(int channel, int32_t gain, int32_t target, int32_t step) {
    ChannelHooks& hooks = channelHooks[channel];
    hooks.step = step;
    hooks.target = target;
    if (hooks.ramped) return;
    hooks.gain = gain;
    hooks.ramped = true;
    if (Mix_RegisterEffect(channel, applyRamp, rampRemoved, nullptr) == 0) hooks.ramped = false;
}

// After every mix: channels whose fade has reached silence stop, and headless runs record.
void SDLCALL afterMix(void* /*user*/, Uint8* stream, int len) {
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        const ChannelHooks& hooks = channelHooks[channel];
        if (hooks.ramped && hooks.target == 0 && hooks.gain == 0 && Mix_Playing(channel)) {
            Mix_HaltChannel(channel);
        }
    }
    if (recording.frames == nullptr || mixFormat.channels < 2) return;
    const auto* mixed = reinterpret_cast<const int16_t*>(stream);
    const int frames = len / int(sizeof(int16_t)) / mixFormat.channels;
    int at = recording.recorded.load();
    for (int frame = 0; frame < frames && at < recording.capacity; ++frame, ++at) {
        recording.frames[2 * at] = mixed[frame * mixFormat.channels];
        recording.frames[2 * at + 1] = mixed[frame * mixFormat.channels + 1];
    }
    recording.recorded = at;
}

}  // namespace

void installMixerHooks() {
    Uint16 format = 0;
    Mix_QuerySpec(&mixFormat.frequency, &format, &mixFormat.channels);
    mixFormat.rampable = format == AUDIO_S16SYS && mixFormat.channels > 0;
    for (ChannelHooks& hooks : channelHooks) {
        hooks.next = nullptr;
        hooks.ramped = false;
    }
    Mix_ChannelFinished(channelFinished);
    Mix_SetPostMix(afterMix, nullptr);
}

void removeMixerHooks() {
    for (int channel = 0; channel < kMixerChannels; ++channel)
        setFollowUp(channel, nullptr, nullptr, 0);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
}

void setFollowUp(int channel, Mix_Chunk* before, Mix_Chunk* next, int loops) {
    if (!validChannel(channel)) return;
    ChannelHooks& hooks = channelHooks[channel];
    hooks.next = nullptr;  // the old follow-up goes before the new one is described
    hooks.before = before;
    hooks.loops = loops;
    hooks.next = next;
}

bool followUpPending(int channel) {
    return validChannel(channel) && channelHooks[channel].next.load() != nullptr;
}

void forgetFollowUpsOf(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        const ChannelHooks& hooks = channelHooks[channel];
        if (hooks.before.load() == chunk || hooks.next.load() == chunk) {
            setFollowUp(channel, nullptr, nullptr, 0);
        }
    }
}

void prepareChannel(int channel, int fadeInMs) {
    if (!validChannel(channel)) return;
    if (channelHooks[channel].ramped) Mix_UnregisterEffect(channel, applyRamp);
    if (fadeInMs > 0 && mixFormat.rampable) attachRamp(channel, 0, kUnityGain, stepFor(fadeInMs));
}

void fadeOutChannel(int channel, int ms) {
    if (!validChannel(channel)) return;
    setFollowUp(channel, nullptr, nullptr, 0);
    if (mixFormat.rampable) {
        attachRamp(channel, kUnityGain, 0, stepFor(ms));
    } else {
        Mix_FadeOutChannel(channel, ms);
    }
}

// ---- headless recording -------------------------------------------------------------------

void headlessRecordSound(int16_t* frames, int maxFrames) {
    // Setting the post-mix hook again takes the device lock, so the mixer sees the new
    // recording whole.
    if (platform.audioOpen) Mix_SetPostMix(nullptr, nullptr);
    recording.frames = maxFrames > 0 ? frames : nullptr;
    recording.capacity = std::max(0, maxFrames);
    recording.recorded = 0;
    if (platform.audioOpen) Mix_SetPostMix(afterMix, nullptr);
}

int headlessSoundFramesRecorded() {
    return recording.recorded.load();
}
