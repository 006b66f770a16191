// Stage 3's machines, rust and teal: the runway boss's hull, engine block, front armour and
// sponson guns, the small craft and its belly gun, the hovering gunboat and its broad turret,
// the ion crawler's coil gun, and the hangar bay with its blast cover.
#pragma once

#include "enemies/look.h"

namespace enemies {

void paintRunwayBoss(Cell& cell);
void paintRunwayBossEngine(Cell& cell);
// Frame 0 shut, frame 1 split open over the core.
void paintRunwayBossArmour(Cell& cell);
// Frames: idle, lamps lit, muzzle flash, recoil.
void paintSponsonGun(Cell& cell);
// Frame 1 with the engines brighter.
void paintSmallCraft(Cell& cell);
// `firstStep` of four opening steps: 0 shut; the frames go on from it.
void paintCraftGun(Cell& cell, int firstStep);
void paintGunboat(Cell& cell);
// Frames: idle, lamps lit, muzzle flash, recoil.
void paintGunboatTurret(Cell& cell);
void paintCrawler(Cell& cell);
void paintCoilGun(Cell& cell, bool lit);
void paintHangarCover(Cell& cell);
void paintHangarBay(Cell& cell);

}  // namespace enemies
