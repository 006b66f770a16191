#include "world/scoring/item_pickup.h"

#include <algorithm>

#include "audio/sound.h"
#include "shell/game_globals.h"
#include "world/effects/popups.h"
#include "world/scoring/rank.h"
#include "world/scoring/score.h"
#include "world/scoring/sound_slots.h"

namespace {

constexpr int16_t kMaxWeaponLevel = 5;
constexpr int16_t kRankPerPowerUp = 45;
constexpr int32_t kFullWeaponPoints = 5000;
constexpr int16_t kMaxBombs = 10;
constexpr int32_t kFullBombsPoints = 100;
constexpr int16_t kPodFlash = 255;
constexpr int16_t kFullLaserCharge = 128;

// A beam running at full charge is let go, so that a beam of the new level can start.
void restartPodLasers(int pod) {
    for (int16_t& charge : game.ship.weapons.laserCharge[pod]) {
        if (charge == kFullLaserCharge) charge = kFullLaserCharge - 1;
    }
}

// Kind 0..2 arms the left pod, 3..5 the right one, with RED, GREEN or BLUE.
void takePowerUp(const Item& item) {
    const int pod = item.itemKind < kItemRightRed ? 0 : 1;
    const int16_t kind = static_cast<int16_t>(item.itemKind % 3);
    GameValues& values = game.play.values;
    if (values.weaponKind[pod] != kind) game.ship.optionFlash[pod] = kPodFlash;
    values.weaponKind[pod] = kind;
    int16_t& level = values.weaponLevel[pod];
    if (level >= kMaxWeaponLevel) {
        addScore(kFullWeaponPoints, true);
        spawnPopup(kPopupPts5000, item.x, item.y);
    } else {
        level += 1;
        raiseRank(kRankPerPowerUp);
        restartPodLasers(pod);
        spawnPopup(kPopupLevel1 + level - 1, item.x, item.y);
    }
    requestEffect(kPowerUpSound);
}

void takeBomb(const Item& item) {
    int16_t& bombs = game.play.values.bombs;
    if (bombs >= kMaxBombs) {
        addScore(kFullBombsPoints, true);
        spawnPopup(kPopupPts100, item.x, item.y);
    } else {
        bombs += 1;
    }
    requestEffect(kBombItemSound);
}

// The weapons held at the last death come back, never weaker than the current ones; with
// nothing to give back both pods get RED at level 1.
void takeRecovery() {
    GameValues& values = game.play.values;
    for (int pod = 0; pod < 2; ++pod) {
        values.weaponLevel[pod] = std::max(values.weaponLevel[pod], values.savedWeaponLevel[pod]);
        values.weaponKind[pod] = values.savedWeaponKind[pod];
    }
    if (values.weaponLevel[0] == 0 && values.weaponLevel[1] == 0) {
        for (int pod = 0; pod < 2; ++pod) {
            values.weaponLevel[pod] = 1;
            values.weaponKind[pod] = 0;
        }
    }
    requestEffect(kPowerUpSound);
}

}  // namespace

void collectItem(const Item& item) {
    switch (item.itemKind) {
        case kItemBomb:
            takeBomb(item);
            break;
        case kItemSmallBonus:
            game.play.smallBonusCount += 1;
            requestEffect(kBonusItemSound);
            break;
        case kItemLargeBonus:
            game.play.largeBonusCount += 1;
            requestEffect(kBonusItemSound);
            break;
        case kItemRecovery:
            takeRecovery();
            break;
        default:
            takePowerUp(item);
            break;
    }
}
