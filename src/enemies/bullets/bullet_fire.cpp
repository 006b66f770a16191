// Taking a bullet slot, tying a bullet to the part that carries it, and clearing the screen.
#include <cmath>

#include "enemies/bullets/bullet_steps.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "world/math/angles.h"
#include "world/math/visibility.h"

namespace {

constexpr int16_t kFiredState = 1;
constexpr int16_t kFlightFirstImage = 4;
constexpr int16_t kFiredVisibleMargin = 16;
constexpr int16_t kFiredHitRadius = 2;

EnemyBullet* firstFreeBullet() {
    for (EnemyBullet& bullet : enemyBullets) {
        if (bullet.state == 0) return &bullet;
    }
    return nullptr;
}

}  // namespace

EnemyBullet* fireBullet(int32_t kind, double x, double y, double speed, double angle,
                        int16_t margin) {
    if (kind < 0 || kind >= kBulletKinds) return nullptr;
    const auto heading = static_cast<int16_t>(wrapAngleF(std::trunc(angle)));
    // Enemies cannot shoot from outside the screen, unless the margin is negative.
    if (isOffscreenX(x, margin) || isOffscreenY(y, margin)) return nullptr;
    EnemyBullet* bullet = firstFreeBullet();
    if (bullet == nullptr) return nullptr;
    EnemyBullet& b = *bullet;
    initBullet(b);
    b.slotIndex = static_cast<int16_t>(bullet - enemyBullets);
    b.x = b.muzzleX = b.tailX = x;
    b.y = b.muzzleY = b.tailY = y;
    b.speed = b.startSpeed = speed;
    b.state = kFiredState;
    b.hitRadius[0] = kFiredHitRadius;
    b.kind = kind;
    b.trailRow = static_cast<int16_t>(kind);
    b.visibleMargin = kFiredVisibleMargin;
    b.direction = b.drawAngle = b.muzzleAngle = heading;
    b.animFrame = kFlightFirstImage;
    b.removeMargin = margin;
    b.tailPending = 1;
    return bullet;
}

void attachBulletToPart(EnemyBullet* bullet, const EnemyPart& part, double offsetX, double offsetY,
                        int32_t value) {
    if (bullet == nullptr) return;
    bullet->ownerPart = part.slotIndex;
    bullet->attachOffsetX = offsetX;
    bullet->attachOffsetY = offsetY;
    bullet->ownerPartSlot = part.slotIndex;
    bullet->ownerPartKind = part.kind;
    bullet->workInt1 = value;
}

const EnemyPart* bulletOwnerPart(const EnemyBullet& bullet) {
    if (bullet.ownerPart < 0 || bullet.ownerPart >= kPartSlots) return nullptr;
    return &enemyParts[bullet.ownerPart];
}

// A part slot that was freed and taken again by another part within one frame is active again
// by the time the bullets run; its kind tells it apart.
int16_t bulletPartAlive(EnemyBullet& bullet) {
    const EnemyPart* part = bulletOwnerPart(bullet);
    if (part == nullptr || part->state != 2 || part->slotIndex != bullet.ownerPartSlot ||
        part->kind != bullet.ownerPartKind) {
        bullet.state = 0;
    }
    return bullet.state;
}

void cancelEnemyBullets() {
    for (EnemyBullet& bullet : enemyBullets) {
        if (bulletIsCancellable(bullet)) bullet.state = 3;
    }
}
