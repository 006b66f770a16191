// Image handles of the ship, its pods and exhaust, and every weapon sprite, cut from the common
// picture list.
#pragma once

constexpr int kShipFrames = 14;  // 0..8 banking, 9..13 the landing frames of the ending

struct PlayerImages {
    int ship[kShipFrames];
    int pod[3][4];  // by weapon kind
    int jet[12];
    int mainShot[8];
    int fanShot[8];
    int shotSpark[4];
    int bomb[12];
    int missile[12];  // 0..7 flight, 8..11 hit spark
    int trail[6];
    // [0] GREEN, [1] BLUE
    int laserMuzzle[2][4];
    int laserHead[2][4];
    int laserSparkle[2][4];
    int laserBeam[2];
};

extern PlayerImages playerImages;

// Loaded with the common images of a display pass; released with them.
void loadPlayerImages();
void releasePlayerImages();
