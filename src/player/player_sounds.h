// The sound-effect slots the ship and its weapons request.
#pragma once

enum PlayerSound : int {
    kSoundDeath = 7,
    kSoundMainShot = 8,
    kSoundMissile = 9,
    kSoundGreenLaser = 10,
    kSoundBlueLaser = 11,  // looped while a BLUE beam lives
    kSoundBomb = 12,
    kSoundBlast = 24,
};
