// The scenes of the bullet viewer: each fires or places bullets, frame by frame, over stage 1.
#pragma once

// What the ship does in a scene: it always blinks (it shows and cannot be hurt).
struct SceneShip {
    double x, y;
    bool fires;  // holds its fire with lasers on both pods
};

struct BulletScene {
    const char* name;
    SceneShip ship;
    void (*script)(int frame);  // runs before each game frame, from frame 1
    int savedFrames[6];         // ascending; 0 ends the list
};

extern const BulletScene kBulletScenes[];
extern const int kBulletSceneCount;
