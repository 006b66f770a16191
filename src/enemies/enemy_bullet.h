// The EnemyBullet record, the 256-slot bullet table and the bullet spawner.
#pragma once

#include <cstdint>

constexpr int kBulletSlots = 256;
constexpr int kBulletHitCircles = 8;
constexpr double kNoMark = -9999.0;

struct EnemyPart;

struct EnemyBullet {
    int16_t slotIndex = 0;
    int16_t ownerPart = -1;  // part slot the bullet is tied to; -1 = none
    int16_t ownerPartSlot = -1;
    int32_t ownerPartKind = -1;
    int16_t parentBullet = -1;  // bullet slot of the beam this one is a segment of
    double prevX = 0.0;
    double prevY = 0.0;
    double x = 0.0;
    double y = 0.0;
    double velocityX = 0.0;
    double velocityY = 0.0;
    int16_t hitRadius[kBulletHitCircles] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int16_t hitOffsetX[kBulletHitCircles] = {};
    int16_t hitOffsetY[kBulletHitCircles] = {};
    int16_t state = 0;  // 0 free, 1 fired, 2 flying, 3 dying
    int32_t age = 0;
    int32_t rankAtSpawn = 0;
    int32_t auxInt = 0;
    int32_t kind = 0;
    int16_t direction = 0;
    int16_t drawAngle = 0;
    int32_t animFrame = 0;  // negative: own image not drawn
    double speed = 0.0;
    double startSpeed = 0.0;
    int32_t workInt1 = 0;
    int32_t workInt2 = 0;
    int32_t workInt3 = 0;
    double workReal1 = 0.0;
    double workReal2 = 0.0;
    double workReal3 = 0.0;
    int16_t blendMode = 0;  // 0 normal, 1 additive, 2 alpha-blended
    int16_t blendParam = 255;
    double scalePercent = 100.0;
    uint8_t hitsPlayer = 1;
    int16_t removeMargin = 0;
    int16_t visibleMargin = 0;
    uint8_t tiedToPart = 0;
    double beamLength = 0.0;
    double workReal4 = 0.0;
    double workReal5 = 0.0;
    double attachOffsetX = 0.0;
    double attachOffsetY = 0.0;
    double markX = kNoMark;
    double markY = kNoMark;
    int16_t markImage = -1;
    int16_t markWidth = -1;
    double muzzleX = 0.0;
    double muzzleY = 0.0;
    int16_t muzzleAngle = 0;
    int16_t muzzleFrame = 0;
    double trailGrowth = 0.0;
    int16_t trailImage = 0;
    uint8_t tailPending = 0;
    double tailX = 0.0;
    double tailY = 0.0;
    int16_t trailWidth = 0;
    int16_t trailLength = 0;
    int16_t trailAlpha = 255;
    int16_t trailBlend = 2;
    int16_t trailRow = -1;
};

// Large, so it lives beside GameGlobals rather than inside it.
extern EnemyBullet enemyBullets[kBulletSlots];

// Bullet kinds 0..15 are shared by every stage; 16..24 belong to the current stage.
constexpr int32_t kSharedBulletKinds = 16;
constexpr int32_t kBulletKinds = 25;

void initBullet(EnemyBullet& bullet);
void resetAllBullets();

// Fires a bullet of a kind from (x, y) along the angle; its kind sets it up on its first update.
// nullptr when the muzzle is off screen by more than a non-negative margin, the table is full
// or the kind does not exist. A negative margin fires from anywhere and the bullet is never
// removed by the screen test.
EnemyBullet* fireBullet(int32_t kind, double x, double y, double speed, double angle,
                        int16_t margin);
// Ties a bullet (or nothing, for a refused fire) to the part that carries it: from then on the
// bullet ends when that part does. value goes to workInt1, the offsets to attachOffsetX/Y.
void attachBulletToPart(EnemyBullet* bullet, const EnemyPart& part, double offsetX, double offsetY,
                        int32_t value);
// A tied bullet's check: frees the bullet when its part is gone, no longer active or its slot
// now holds another part; returns the bullet's state.
int16_t bulletPartAlive(EnemyBullet& bullet);

// Every bullet drawn as it stands, nothing moved (the pause picture).
void drawEnemyBullets();
// Stage events clear the screen: every flying bullet that the bomb could cancel starts its
// end animation.
void cancelEnemyBullets();

// One of the bullet's circles overlaps the circle (cx, cy, radius); the bullet's movement of
// this frame is sampled so that a fast bullet cannot skip over the circle.
bool bulletHitsCircle(int16_t radius, double cx, double cy, const EnemyBullet& bullet);

// The shared animations of the kinds: flight images 4..7, end images 8..11 then free, and the
// streak of the beam-like kinds that grows behind the bullet and fades where it left.
void bulletFlightAnimation(EnemyBullet& bullet);
void bulletEndAnimation(EnemyBullet& bullet);
void updateBulletTrail(int16_t width, EnemyBullet& bullet, int16_t maxLength, int16_t fadeStep);
void shrinkBulletTrail(EnemyBullet& bullet);
