// The falling wreck a destroyed aircraft leaves over ground, and the invisible music switch.
#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/kinds/kind_routines.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/effects/effects_explosions.h"
#include "world/math/random.h"
#include "world/math/stepping.h"

namespace {

constexpr double kGroundScale = 60.0;
constexpr int32_t kSmokeEvery = 6;
constexpr double kSmokeUntilScale = 80.0;

// The wrecks of the item carrier and the gunship are large.
bool largeWreck(const Enemy& e) {
    return e.imageIndex == 3 || e.imageIndex == 5;
}

// It falls: it shrinks toward the ground and its shadow closes in, smoking while high.
void fall(Enemy& e) {
    moveByHeading(e);
    if (e.speed < 3.6) e.speed = approach(e.speed, 0.125, 3.6);
    // The velocity of this frame was taken before the speed changed.
    e.scalePercent = approach(e.scalePercent, 0.8, kGroundScale);
    // A wreck of an enemy that cast no shadow casts none either.
    if (e.phase >= 0)
        e.shadowOffset = static_cast<int16_t>((e.scalePercent - kGroundScale) * e.phase / 40.0);
    if (e.scalePercent <= kGroundScale) e.state = 3;
    if (e.age % kSmokeEvery == 0 && e.scalePercent >= kSmokeUntilScale) {
        spawnEffect(largeWreck(e) ? 2 : 3, e.x, e.y, 0, 0.0, 1.0, 1, nextRandom() % 1024);
    }
}

bool isTrack(int track) {
    return track >= 0 && track < kMusicTracks;
}

// The cue is a track to play, or anything else to stop the music.
void switchMusic(Enemy& e) {
    if (isTrack(e.workShort) && game.ship.deathTimer == 0) {
        playMusic(e.workShort);
    } else {
        stopMusic();
    }
    e.state = 3;
}

// Waits for the track that played at its spawn to fade out, then switches.
void cueMusic(Enemy& e) {
    SoundState& sound = game.sound;
    const int16_t track = sound.currentTrack;
    if (track < 0 || track == e.workShort) {
        switchMusic(e);
        return;
    }
    if (!isTrack(e.phase)) return;
    if (track != e.phase) {
        e.state = 0;
        return;
    }
    sound.fadingTrack = static_cast<int16_t>(e.phase);
    fadeTrackStep(e.phase);
    if (sound.musicFade[e.phase] <= 0) switchMusic(e);
}

}  // namespace

void updateFallingWreck(Enemy& e) {
    if (e.state == 1) {
        e.state = 2;
        e.phase = e.shadowOffset;
    } else if (e.state == 2) {
        fall(e);
    } else if (e.state == 3) {
        if (largeWreck(e)) {
            explodeMedium(0, true, true, e.x, e.y);
        } else {
            explodeSmall(0, true, true, e.x, e.y);
        }
        e.state = 0;
    }
}

void updateMusicCue(Enemy& e) {
    if (e.state == 1) {
        e.state = 2;
        e.x = e.y = 0.0;
        e.hitClass = 0;
        e.visibleMargin = e.removeMargin = -1;
        e.workShort = e.imageIndex;
        e.imageIndex = -1;
        e.phase = game.sound.currentTrack;
    } else if (e.state == 2) {
        cueMusic(e);
    } else if (e.state == 3) {
        resetMusicFade();
        e.state = 0;
    }
}
