/*
 * Tests item pickups, the two item slot ranges, power-up ageing, medal drift and score popups, on
 * the ScoreTest fixture's fresh state and default balance. Items are placed with spawnItem and run
 * one frame at a time on a single slot with updateItem, the same per-slot call the game frame
 * makes. Results are read from game values, the item and popup tables and the sound play requests.
 * The pickup cases spawn on the ship, so the first frame collects the item.
 */
#include "world/scoring/items.h"

#include "score_fixture.h"
#include "world/effects/popups.h"
#include "world/scoring/sound_slots.h"

namespace {

// The weapons, bombs and counts an item changes.
struct Loadout {
    // Kind and level of the left weapon (index 0) and of the right one (index 1).
    int16_t leftKind, leftLevel, rightKind, rightLevel;
    int16_t bombs;
};

struct PickupCase {
    const char* name;
    int itemKind;
    Loadout before;
    Loadout saved;  // the weapons held at the last death (bombs unused)
    Loadout after;
    int32_t score;
    int16_t rank;
    int popupKind;  // -1 none
    // The sound index expected to have a play request once the item is taken.
    int sound;
};

// Writes the weapons and bombs into game values; currentLoadout reads them back in the same field
// order.
void setLoadout(const Loadout& l) {
    GameValues& v = game.play.values;
    v.weaponKind[0] = l.leftKind;
    v.weaponLevel[0] = l.leftLevel;
    v.weaponKind[1] = l.rightKind;
    v.weaponLevel[1] = l.rightLevel;
    v.bombs = l.bombs;
}

Loadout currentLoadout() {
    const GameValues& v = game.play.values;
    return {v.weaponKind[0], v.weaponLevel[0], v.weaponKind[1], v.weaponLevel[1], v.bombs};
}

// Scans the popup table in slot order and returns the kind of the first slot in use, or -1 when
// all are free.
int firstPopupKind() {
    for (const InfoPopup& popup : game.itemTables.popups)
        if (popup.state != kSlotFree) return popup.popupKind;
    return -1;
}

// Runs frames of one item slot as the game frame does.
void runItem(int slot, int frames) {
    for (int i = 0; i < frames; ++i)
        updateItem(slot);
}

}  // namespace

TEST_F(ScoreTest, TakingAnItemChangesWeaponsBombsAndScore) {
    // Item 1 raises the left level from 2 to 3 and sets rank 45; at level 5 a sixth power-up adds
    // 5000 points instead; a bomb at ten bombs adds 100 points. The recovery rows take the saved
    // kinds with the higher of each pair of levels, and with every level 0 the weapons come back
    // as kind 0, level 1.
    const PickupCase cases[] = {
        {"green left", 1, {0, 2, 0, 0, 3}, {}, {1, 3, 0, 0, 3}, 0, 45, 2, kPowerUpSound},
        {"first right", 3, {0, 0, 0, 0, 3}, {}, {0, 0, 0, 1, 3}, 0, 45, 0, kPowerUpSound},
        {"sixth power-up", 2, {2, 5, 0, 0, 3}, {}, {2, 5, 0, 0, 3}, 5000, 0, 5, kPowerUpSound},
        {"bomb", 6, {0, 0, 0, 0, 3}, {}, {0, 0, 0, 0, 4}, 0, 0, -1, kBombItemSound},
        {"bomb at ten", 6, {0, 0, 0, 0, 10}, {}, {0, 0, 0, 0, 10}, 100, 0, 6, kBombItemSound},
        {"recovery", 9, {0, 1, 0, 2, 3}, {1, 3, 2, 1, 0}, {1, 3, 2, 2, 3}, 0, 0, -1, kPowerUpSound},
        {"empty recovery",
         9,
         {2, 0, 1, 0, 3},
         {2, 0, 1, 0, 0},
         {0, 1, 0, 1, 3},
         0,
         0,
         -1,
         kPowerUpSound},
    };
    for (const PickupCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame();
        setLoadout(c.before);
        GameValues& v = game.play.values;
        v.savedWeaponKind[0] = c.saved.leftKind;
        v.savedWeaponLevel[0] = c.saved.leftLevel;
        v.savedWeaponKind[1] = c.saved.rightKind;
        v.savedWeaponLevel[1] = c.saved.rightLevel;
        // Mode 2 puts the item in the range that begins at kLowItemSlots, so that is the slot this
        // case runs.
        spawnItem(game.ship.playerX, game.ship.playerY, 2, c.itemKind);
        runItem(kLowItemSlots, 1);

        const Loadout after = currentLoadout();
        EXPECT_EQ(after.leftKind, c.after.leftKind);
        EXPECT_EQ(after.leftLevel, c.after.leftLevel);
        EXPECT_EQ(after.rightKind, c.after.rightKind);
        EXPECT_EQ(after.rightLevel, c.after.rightLevel);
        EXPECT_EQ(after.bombs, c.after.bombs);
        EXPECT_EQ(v.score, c.score);
        EXPECT_EQ(v.rank, c.rank);
        EXPECT_EQ(firstPopupKind(), c.popupKind);
        EXPECT_EQ(game.sound.sePlayRequest[c.sound], 1);
        // Taking the item frees its slot in the same frame.
        EXPECT_EQ(game.itemTables.items[kLowItemSlots].state, kSlotFree);
    }
}

TEST_F(ScoreTest, MedalsAreCountedForTheTally) {
    spawnItem(game.ship.playerX, game.ship.playerY, 1, kItemSmallBonus);
    spawnItem(game.ship.playerX, game.ship.playerY, 1, kItemLargeBonus);
    // With the scroll stopped the medals do not drift off the ship before the frame takes them.
    game.map.scrollSpeed = 0.0;
    runItem(0, 1);
    runItem(1, 1);
    EXPECT_EQ(game.play.smallBonusCount, 1);
    EXPECT_EQ(game.play.largeBonusCount, 1);
    EXPECT_EQ(game.sound.sePlayRequest[kBonusItemSound], 1);
}

TEST_F(ScoreTest, ADeadShipTakesNothing) {
    game.ship.playerAlive = 0;
    spawnItem(game.ship.playerX, game.ship.playerY, 1, kItemBomb);
    runItem(0, 1);
    // Three is the fresh-state bomb count, so the dead ship took nothing and the item stays
    // active.
    EXPECT_EQ(game.play.values.bombs, 3);
    EXPECT_EQ(game.itemTables.items[0].state, kSlotActive);
}

TEST_F(ScoreTest, EachRangeTakesItsFirstFreeSlotAndDropsWhenFull) {
    // One spawn more than the low range holds: the extra is dropped rather than spilling into the
    // high range, whose first slot stays free.
    for (int i = 0; i < kLowItemSlots + 1; ++i)
        spawnItem(200.0, 0.0, 1, kItemBomb);
    EXPECT_EQ(game.itemTables.lowItemCount, kLowItemSlots);
    EXPECT_EQ(game.itemTables.items[kLowItemSlots].state, kSlotFree);
    // Mode 0 uses the high range; kItemKinds is not a valid kind and takes no slot, so only the
    // recovery item is there.
    spawnItem(200.0, 0.0, 0, kItemRecovery);
    spawnItem(200.0, 0.0, 0, kItemKinds);  // no such item
    EXPECT_EQ(game.itemTables.items[kLowItemSlots].itemKind, kItemRecovery);
    EXPECT_EQ(game.itemTables.highItemCount, kLowItemSlots + 1);
    EXPECT_EQ(game.itemTables.items[kLowItemSlots + 1].state, kSlotFree);
}

TEST_F(ScoreTest, PowerUpsChangeColourAfterBlinkingAndLeaveLate) {
    game.ship.playerX = 300.0;  // out of the orbit's way
    game.ship.playerY = 390.0;
    spawnItem(0.0, 0.0, 1, kItemRightRed + 2);
    // After 230 frames it is dimmed but keeps its kind; by 240 the kind has wrapped; at 1600 it is
    // still present and not leaving; within 200 more frames it is freed.
    runItem(0, 230);
    EXPECT_LT(game.itemTables.items[0].brightness, 255);
    EXPECT_EQ(game.itemTables.items[0].itemKind, kItemRightRed + 2);
    runItem(0, 10);
    EXPECT_EQ(game.itemTables.items[0].itemKind, kItemRightRed);  // wrapped from BLUE to RED
    runItem(0, 1600 - 240);
    EXPECT_EQ(game.itemTables.items[0].state, kSlotActive);
    EXPECT_EQ(game.itemTables.items[0].leaving, 0);
    runItem(0, 200);
    EXPECT_EQ(game.itemTables.items[0].state, kSlotFree);
}

TEST_F(ScoreTest, MedalsRideWithTheMapUntilTheyLeaveTheField) {
    game.map.scrollSpeed = -4.0;
    spawnItem(-300.0, 100.0, 1, kItemLargeBonus);
    runItem(0, 1);
    // At scroll speed -4 the medal moves with the map: one frame takes x from -300 to -304, and
    // twelve more reach -352.
    EXPECT_DOUBLE_EQ(game.itemTables.items[0].x, -304.0);
    runItem(0, 12);
    EXPECT_EQ(game.itemTables.items[0].state, kSlotActive);  // on the margin line
    runItem(0, 1);
    EXPECT_EQ(game.itemTables.items[0].state, kSlotFree);
}

TEST_F(ScoreTest, PopupsFlickerAndExpireAndTheTableHoldsTwentyFour) {
    // Twenty-five spawns into twenty-four slots, plus one of no valid kind: the surplus and the
    // bad kind are dropped, so every slot holds kPopupPts100.
    for (int i = 0; i < kPopupSlots + 1; ++i)
        spawnPopup(kPopupPts100, 0.0, 0.0);
    spawnPopup(kPopupKinds, 0.0, 0.0);
    for (const InfoPopup& popup : game.itemTables.popups)
        EXPECT_EQ(popup.popupKind, kPopupPts100);
    // The frame stays 0 for the first two updates and is 1 after the third; by 160 updates the
    // slot is free, with size left at 56.
    updatePopup(0);
    updatePopup(0);
    EXPECT_EQ(game.itemTables.popups[0].frame, 0);
    updatePopup(0);
    EXPECT_EQ(game.itemTables.popups[0].frame, 1);
    for (int i = 3; i < 160; ++i)
        updatePopup(0);
    EXPECT_EQ(game.itemTables.popups[0].state, kSlotFree);
    EXPECT_EQ(game.itemTables.popups[0].size, 56);
}

TEST_F(ScoreTest, APowerUpOfANewKindFlashesItsPodAndLetsAFullBeamGo) {
    // laserCharge[1] holds the right pod's charges; taking this item sets flash 255 on that pod
    // only, lowers green from 128 to 127 and leaves blue at 64.
    int16_t(&charges)[2] = game.ship.weapons.laserCharge[1];
    charges[kChargeGreen] = 128;
    charges[kChargeBlue] = 64;
    spawnItem(game.ship.playerX, game.ship.playerY, 1, kItemRightRed + 1);
    runItem(0, 1);
    EXPECT_EQ(game.ship.optionFlash[1], 255);
    EXPECT_EQ(game.ship.optionFlash[0], 0);
    EXPECT_EQ(charges[kChargeGreen], 127);
    EXPECT_EQ(charges[kChargeBlue], 64);
}
