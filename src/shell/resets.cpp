#include "shell/resets.h"

#include <algorithm>
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_spawn.h"
#include "input/input.h"
#include "player/shots.h"
#include "shell/game_globals.h"
#include "stages/stage_rules.h"
#include "world/effects/effects.h"
#include "world/scoring/items.h"
#include "world/effects/wrecks.h"
#include "world/missiles/missiles.h"

void newGameReset() {
    ShipState& ship = game.ship;
    ship.playerX = 0.0;
    ship.playerY = 0.0;
    ship.tiltFrame = 22;
    ship.playerMarginX = 16;
    ship.playerMarginY = 16;
    ship.playerHitRadius = 12;
    ship.playerAlive = 1;
    ship.blinkTimer = 0;

    game.play.values = GameValues{};
    game.play.livesShown = 3;
    game.play.smallBonusCount = 0;
    game.play.largeBonusCount = 0;

    clearHoldCounters();
}

void stageStartReset() {
    ShipState& ship = game.ship;
    ship.deathTimer = 0;
    ship.deathExplosionTimer = 0;
    ship.blinkTimer = 0;
    ship.playerAlive = 1;
    ship.shipShadowScale = kStageShipShadowScale;
    ship.shipShadowOffset = kStageShipShadowOffset;

    GameProgress& play = game.play;
    if (play.continueUsed == 0 && play.retryStage == 1) play.values = play.stageStartSnapshot;
    play.stageStartSnapshot = play.values;
    play.livesShown = play.values.livesStock;
}

// The tables are reset in the order enemies, missiles, enemy parts, player shots, enemy
// bullets, wrecks, then effects, pop-ups and items are zeroed; the screen shake goes last.
void resetEntityTables() {
    game.map.stageEndCounter = 0;
    game.enemyTables.stageTargetsRemaining = game.map.stageTargetsLeft;
    game.map.layer5OnTop = 0;  // stage content raises it again when its scene needs it
    resetAllEnemies();
    resetEnemyLayerCounts();
    resetMissiles();
    resetAllParts();
    resetShots();
    resetAllBullets();
    clearWrecks();
    clearEffects();
    resetItems();
    resetStageSharedState();
    game.shake = ShakeState{};
}
