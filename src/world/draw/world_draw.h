// Drawing world records onto the 640 x 480 surface: sprites in the game's blend modes,
// enemies with their parts and hit flash, and beam quads.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// Blend modes as the records store them.
constexpr int16_t kRecordBlendNormal = 0;
constexpr int16_t kRecordBlendAdditive = 1;
constexpr int16_t kRecordBlendAlpha = 2;

// The sprite centred on the world point, scaled, turned by angle units, with the colour key;
// blendMode 1 adds and 2 blends at strength blendParam. Leaves the blend opaque afterwards.
void drawWorldSprite(int32_t image, double x, double y, double scale, double angle,
                     int16_t blendMode, int blendParam, bool mirror);

// The image stretched from a start to an end point, halfWidth to each side of the line at
// angle (its direction in angle units): beams and trails. Uses the current blend mode.
void drawWorldQuad(int32_t image, double startX, double startY, double endX, double endY,
                   double angle, double halfWidth);

// A beam: the quad additive at the strength its alpha value gives (2 |alpha| - 254, at most
// 255); nothing while that is 0 or less. The caller adds the muzzle and head sprites.
void drawBeam(int32_t image, double startX, double startY, double endX, double endY, double angle,
              double width, int alphaValue);

// Red channel multiplier of the hit flash's green and blue: 255 at full health, falling to 0.
int hitFlashTint(int32_t hitPoints, int32_t maxHitPoints);

// One enemy's draw step: its parts under it, its image, the hit flash and the parts over it.
// Sets onScreen and fades hitFlash, which the hit tests and the next flash rely on.
void drawEnemy(Enemy& enemy);
// One part of the enemy that is drawing it.
void drawPart(EnemyPart& part, const Enemy& owner);
