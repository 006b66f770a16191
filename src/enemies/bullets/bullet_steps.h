// The steps of the bullet table that its files share: the owner part, what the bomb may
// cancel, and drawing one bullet.
#pragma once

struct EnemyBullet;
struct EnemyPart;

// The part a bullet was tied to, or nullptr when it has none.
const EnemyPart* bulletOwnerPart(const EnemyBullet& bullet);
// A flying bullet that hurts the ship and is not a fixture of its part: the bomb blast and
// stage events end it.
bool bulletIsCancellable(const EnemyBullet& bullet);
// Trail, warning band, body and muzzle flash; changes nothing.
void drawEnemyBullet(const EnemyBullet& bullet);
