// The per-table steps the game frame calls, each owned by the subsystem of its table. Each
// step updates its records and draws them in the same pass.
#pragma once

// Stage map and scroll.
void drawBackdropLayer(int layer);  // 0, 1
void drawMapLayer(int layer);       // 0 background tiles, 1 shadows, 2 terrain
void updateScroll();                // scroll, spawning from the map, the stage end

// Enemies: every used slot of one of the seven layers, and the enemy bullets.
void updateEnemyLayer(int layer);
void updateEnemyBullets();

// Effects, wrecks, items, pop-ups, missiles and the shadow passes.
void updateWrecks();
void updateEffectRange(int firstSlot, int lastSlot);
void updateLowItems();   // slots 0..15
void updateHighItems();  // slots 16..
void updatePopups();
void updateMissiles();
void drawShadowPass(int pass);  // 1, 2

// The player: shots, ship, pods, weapons and bombs.
bool updateShots();  // true while a shot still needs the looping shot sound
void drawPlayer();
void updatePlayer();           // pods and ship movement or auto-pilot
void updateDeathExplosion();   // the wreck explosions while the ship is lost
void updateCamera();           // the camera follows the ship
void updateWeapons();          // firing and bombs
void updatePlayerAnimation();  // tilt, exhaust and flame brightness
