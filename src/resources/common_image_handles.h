// Handles of the common images, loaded once per display pass, grouped by what draws them.
#pragma once

#include <cstdint>

// Each array holds the cells of one sheet in cut order; a row of a two-dimensional array is
// one file of a family loaded the same way. A file that fails to load leaves -1 handles, which
// draw nothing.
struct CommonImages {
    // Ship, pods, exhaust and the HUD stock icons.
    int32_t shipFrames[9];
    int32_t shipBankFrames[5];
    int32_t podFrames[3][4];
    int32_t shipJet[12];
    int32_t bezelImage;
    int32_t cursorImage;
    int32_t livesIcon;
    int32_t bombIcon;

    // Bitmap fonts.
    int32_t fontLarge[96];
    int32_t fontSmall[96];
    int32_t fontLarge2[96];
    int32_t fontSmall2[96];

    // Main gun, pods, lasers, homing missiles and the bomb.
    int32_t mainShot[8];
    int32_t mainShotParticles[4];
    int32_t mainShotNarrow[8];
    int32_t mainShotNarrowParticles[4];
    int32_t bombBlast[12];
    int32_t bombExplosion[4];
    int32_t laserMuzzle[4];
    int32_t laserHit[4];
    int32_t laserGlow[4];
    int32_t homing[12];
    int32_t homingParticles[4];
    int32_t laserMuzzle2[4];
    int32_t laserHit2[4];
    int32_t laserGlow2[4];
    int32_t afterimage[6];
    int32_t homingLarge[12];
    int32_t mainShotSecond[8];
    int32_t mainShotSecondParticles[4];
    int32_t flame[8];
    int32_t blade[6];
    int32_t laserBeam;
    int32_t laserBeam2;

    // Explosions, smoke, sparks and hit flashes.
    int32_t blasts[4][12];  // bak0..bak3, large to small
    int32_t bossDeathFlash;
    int32_t smallBlasts[3][6];  // bak5..bak7
    int32_t shells[4];          // yakkyou1..4, one picture each
    int32_t sparks[12];
    int32_t wallBlasts[3][12];   // bakkaabe, bakkaabe2, bakkaabe3
    int32_t smokes[3][6];        // bak13..bak15
    int32_t smallSmokes[2][6];   // bak16, bak17
    int32_t debrisBlasts[2][6];  // bak19, bak20
    int32_t bossDeathBand[6];
    int32_t bitEffects[2][6];  // biteff, biteff2
    int32_t homingTrail[8];
    int32_t bombThunder[4];
    int32_t hitEffects[2][6];  // hiteff_b, hiteff

    // Pop-ups, items, wrecks and the shadow chips of the map.
    int32_t levelPopups[5][2];
    int32_t pts5000Popup[2];
    int32_t pts100Popup[2];
    int32_t items[10][4];  // item0..item5, bomb, small bonus, large bonus, recover
    int32_t wreckSmall[4];
    int32_t wreckMedium[4];
    int32_t wreckLarge[4];
    int32_t wreckHuge;
    int32_t wreckGiant;
    int32_t shipWreck;
    int32_t wallWreck40;
    int32_t wallWreck80;
    int32_t shadowChips[256];
};
