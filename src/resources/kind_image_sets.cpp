/*
 * Declares every enemy, part, bullet, missile, laser and dust image load as constant tables, each
 * entry naming a table, a row, a starting column and a sheet. The lists fall into two shared sets
 * chosen by stage range, one list loaded once per game, one list for each of stages 1 to 11, and
 * four stage-10 lists picked by difficulty. The public getters hand these out as pointer-and-count
 * lists and return an empty list for out-of-range input. The loader resolves each entry to table
 * cells. forEachKindImageSheet walks all lists so a caller can visit each sheet that has a path.
 */
#include "resources/kind_image_sets.h"

#include <iterator>

#include "resources/image_manifest.h"

namespace {

// Short aliases for the enemy, part and bullet table values used in most entries; the other tables
// are spelled out in full.
constexpr KindImageTable E = KindImageTable::Enemy;
constexpr KindImageTable P = KindImageTable::Part;
constexpr KindImageTable B = KindImageTable::Bullet;

// A single-frame sheet: count, columns and rows are all 1, and w and h pass through as given.
constexpr ImageSheet one(const char* path, int16_t w, int16_t h) {
    return {path, 1, 1, 1, w, h};
}

// A sheet cut into a grid; kJet below, for example, has 16 frames on 2 columns by 8 rows.
// releaseList frees count cells from an entry's column. The tables start each following entry in a
// row after the previous entry's frames, so an entry's count decides where the next one may begin.
constexpr ImageSheet cut(const char* path, int16_t count, int16_t cols, int16_t rows, int16_t w,
                         int16_t h) {
    return {path, count, cols, rows, w, h};
}

// The null path makes visitLoads skip entries using it. releaseList still frees one cell at such
// an entry, since its count of 0 is raised to 1.
constexpr ImageSheet kNone = {nullptr, 0, 0, 0, 0, 0};

// Files loaded from more than one list keep one size here so that every load agrees.
constexpr ImageSheet kVehicleSmall = one("data/enemy/standard1/teki01.bmp", 64, 64);
// Shared by enemy row 1 column 1 in the once-per-game list and by column 1 of stage 1's enemy rows
// 29 and 32. kVehicleSmall fills columns 0 and 2 of those same rows.
constexpr ImageSheet kVehicleLarge = one("data/enemy/standard1/teki01_02.bmp", 96, 96);
// Cover sheets for part row 0 columns 0 and 1 in the once-per-game list, repeated in stage 1's
// part row 34.
constexpr ImageSheet kVehicleCover = one("data/enemy/standard1/part01_00.bmp", 48, 48);
constexpr ImageSheet kVehicleCoverLarge = one("data/enemy/standard1/part01_02_00.bmp", 64, 64);
// Four frames, loaded at part row 23 once per game and at part row 28 in stages 1, 3 and 8.
constexpr ImageSheet kTracks = cut("data/enemy/cata.bmp", 4, 2, 2, 96, 32);
// Sixteen frames, so loading at column 0, as part rows 20 and 22 do, fills all of columns 0..15.
constexpr ImageSheet kJet = cut("data/enemy/jet.bmp", 16, 2, 8, 128, 32);
// Four frames loaded at column 12 of bullet rows 1, 2 and 3 and of stage 5's row 16. It occupies
// columns 12..15 after the 12-frame shot sheets in columns 0..11.
constexpr ImageSheet kTail = cut("data/bullet/standard1/tail_r.png", 4, 1, 4, 96, 32);
// Each dust sheet goes to row 0 of the dust table, its only row, in stages 2, 3 and 8. Other
// stages leave that row empty after releaseStageImages.
constexpr ImageSheet kDust2 = cut("data/effect/stage02/hokori.png", 6, 3, 2, 128, 128);
constexpr ImageSheet kDust3 = cut("data/effect/stage03/hokori.png", 6, 3, 2, 128, 128);
constexpr ImageSheet kDust8 = cut("data/enemy/stage08/hokori.png", 6, 3, 2, 128, 128);
// Stage 3 sheets reused by stage 6 at enemy row 25 and part row 29. kS3SmallGunOpen starts at
// column 1, after the single-frame gun in column 0.
constexpr ImageSheet kS3Small = cut("data/enemy/stage03/teki25.bmp", 2, 2, 1, 64, 64);
constexpr ImageSheet kS3SmallGun = one("data/enemy/stage03/part25_00.bmp", 64, 64);
constexpr ImageSheet kS3SmallGunOpen = cut("data/enemy/stage03/part25_01.bmp", 4, 2, 2, 64, 64);
// The crawler and its dead form fill enemy row 29 columns 0 and 1 in both stage 3 and stage 9.
constexpr ImageSheet kS3Crawler = one("data/enemy/stage03/teki29.bmp", 96, 96);
constexpr ImageSheet kS3CrawlerDead = one("data/enemy/stage03/teki29death.bmp", 96, 96);
// Stage 6 sheets reused by stage 8: the hover at enemy row 32 and the two-frame pod at part row
// 33.
constexpr ImageSheet kS6Hover = one("data/enemy/stage06/teki32.bmp", 128, 128);
constexpr ImageSheet kS6Pod = cut("data/enemy/stage06/part32.bmp", 2, 2, 1, 32, 32);
// Cloud and smoke sheets that stages 6 and 7 both put in part row 34 columns 0..3; stage 7 adds
// more from column 4.
constexpr ImageSheet kCloudBg = one("data/enemy/stage06/cloudbg.bmp", 256, 256);
constexpr ImageSheet kSmoke = one("data/enemy/stage06/smoke.png", 128, 128);
constexpr ImageSheet kCloud = one("data/enemy/stage06/cloud.png", 256, 256);
constexpr ImageSheet kCloud2 = one("data/enemy/stage06/cloud2.png", 256, 256);
// Loaded at enemy row 34 column 0 in stage 7 and at enemy row 25 column 0 in stage 11.
constexpr ImageSheet kEarth = one("data/enemy/stage07/earth.png", 512, 512);
// Five frames. At part row 30 column 6 in stage 4 it covers columns 6..10, which is why that row's
// next entry sits at column 11. Stage 7 puts it at part row 34 column 7.
constexpr ImageSheet kBigJet = cut("data/enemy/stage07/jet.bmp", 5, 1, 5, 224, 64);
// Stage 5 loads this one sheet into both enemy rows 28 and 29.
constexpr ImageSheet kTrain = cut("data/enemy/stage05/train.bmp", 5, 1, 5, 160, 64);
// Bullet rows 16 and 17 of stages 9 and 10 share these two sheets.
constexpr ImageSheet kS9Shot = cut("data/bullet/stage09/b16.png", 12, 4, 3, 64, 64);
constexpr ImageSheet kS9Orb = cut("data/bullet/stage09/b17.PNG", 4, 2, 2, 96, 96);
// Four frames, used at four places in stage 10: enemy row 24 column 3, enemy rows 26 and 30 column
// 0, and part row 24 column 0. In part row 24 it spans columns 0..3, and the next entry starts at
// 4.
constexpr ImageSheet kFinalCore = cut("data/enemy/stage10/boss_core.bmp", 4, 2, 2, 96, 96);

// Shared set 0, loaded for stages 1 to 6. It and set 1 write many of the same cells, but not all.
// Enemy row 13 columns 1..2, part row 5 column 4 and part row 8 appear only here, which is why the
// loader frees a set through that set's own list before loading the other. In enemy row 22 only
// column 5 is swapped between sets; columns 0, 3, 8, 9 and 12 of that row come from the
// once-per-game list.
constexpr KindImageLoad kSharedFirstSet[] = {
    {E, 5, 0, one("data/enemy/standard1/teki05.bmp", 192, 192)},
    {E, 7, 0, one("data/enemy/standard1/teki07.bmp", 192, 160)},
    {E, 13, 0, one("data/enemy/standard1/teki13.bmp", 64, 64)},
    {E, 13, 1, one("data/enemy/standard1/teki13_02.bmp", 96, 64)},
    {E, 13, 2, one("data/enemy/standard1/teki13_03.bmp", 128, 96)},
    {P, 3, 0, cut("data/enemy/standard1/part05_00.bmp", 2, 1, 2, 160, 128)},
    {P, 5, 0, cut("data/enemy/standard1/part07_00.bmp", 4, 2, 2, 64, 64)},
    {P, 5, 4, one("data/enemy/standard1/part07_01.bmp", 64, 64)},
    {P, 8, 0, one("data/enemy/standard1/part13_00.bmp", 32, 32)},
    {P, 8, 1, one("data/enemy/standard1/part13_02.bmp", 48, 48)},
    {P, 8, 2, one("data/enemy/standard1/part13_03.bmp", 64, 64)},
    {E, 22, 5, one("data/enemy/standard1/zangai/teki05.bmp", 192, 192)},
};

// Shared set 1, loaded for stage 7 and later. Here part row 3 spans columns 0..1 with two frames
// and then columns 2..5 with four, whereas set 0 fills only columns 0..1 of that row.
constexpr KindImageLoad kSharedSecondSet[] = {
    {E, 5, 0, one("data/enemy/standard2/teki05.bmp", 192, 192)},
    {E, 7, 0, one("data/enemy/standard2/teki07.bmp", 192, 160)},
    {E, 13, 0, one("data/enemy/standard2/teki13.bmp", 48, 48)},
    {P, 3, 0, cut("data/enemy/standard2/part05_00.bmp", 2, 1, 2, 192, 96)},
    {P, 3, 2, cut("data/enemy/standard2/part05_01.bmp", 4, 2, 2, 32, 32)},
    {P, 5, 0, one("data/enemy/standard2/part07_00.bmp", 64, 64)},
    {P, 5, 1, cut("data/enemy/standard2/part07_01.bmp", 2, 1, 2, 64, 64)},
    {E, 22, 5, one("data/enemy/standard2/zangai/teki05.bmp", 192, 192)},
};

// Loaded right after the first shared set that follows releaseEnemyImages, and kept across later
// set swaps; only releaseEnemyImages frees it. Bullet rows 0..7 and 10..13 hold 12-frame sheets in
// columns 0..11, some with four more frames from column 12. Bullet rows 8 and 9 hold 4-frame laser
// sheets at columns 0, 4 and 8, and at 0 and 8. Every enemy, part and bullet row here lies below
// the stage rows, so releaseStageImages leaves it alone.
constexpr KindImageLoad kSharedOncePerGame[] = {
    {P, 20, 0, kJet},
    {P, 21, 0, one("data/enemy/zencho.png", 128, 128)},
    {P, 22, 0, kJet},
    {P, 23, 0, kTracks},
    {E, 0, 0, one("data/enemy/standard1/teki00.bmp", 64, 64)},
    {E, 1, 0, kVehicleSmall},
    {E, 1, 1, kVehicleLarge},
    {E, 1, 2, kVehicleSmall},
    {E, 1, 3, one("data/enemy/standard1/teki01_03.bmp", 96, 96)},
    {E, 1, 4, one("data/enemy/standard1/teki01_04.bmp", 48, 48)},
    {E, 1, 5, one("data/enemy/standard1/teki01_05.bmp", 96, 96)},
    {E, 2, 0, one("data/enemy/standard1/teki02.bmp", 64, 64)},
    {E, 3, 0, one("data/enemy/standard1/teki03.bmp", 128, 192)},
    {E, 6, 0, one("data/enemy/standard1/teki06.bmp", 128, 128)},
    {E, 8, 0, one("data/enemy/standard1/teki08.bmp", 48, 48)},
    {E, 9, 0, one("data/enemy/standard1/teki09.bmp", 64, 64)},
    {E, 10, 0, one("data/enemy/standard1/teki10.bmp", 128, 128)},
    {E, 11, 0, one("data/enemy/standard1/teki11.bmp", 192, 192)},
    {E, 12, 0, one("data/enemy/standard1/teki12.bmp", 48, 48)},
    {E, 4, 0, one("data/enemy/standard1/teki04.bmp", 64, 64)},
    {E, 4, 1, one("data/enemy/standard1/teki04_2.bmp", 80, 80)},
    {E, 14, 0, cut("data/enemy/standard1/teki14.bmp", 6, 3, 2, 96, 128)},
    {E, 15, 0, cut("data/enemy/standard1/teki15.bmp", 6, 3, 2, 32, 32)},
    {E, 22, 0, one("data/enemy/standard1/zangai/teki00.bmp", 64, 64)},
    {E, 22, 3, one("data/enemy/standard1/zangai/teki03.bmp", 128, 192)},
    {E, 22, 8, one("data/enemy/standard1/zangai/teki08.bmp", 48, 48)},
    {E, 22, 9, one("data/enemy/standard1/zangai/teki09.bmp", 64, 64)},
    {E, 22, 12, one("data/enemy/standard1/zangai/teki12.bmp", 48, 48)},
    {KindImageTable::MissileSheet, 0, 0, cut("data/enemy/standard1/fly00.bmp", 8, 4, 2, 32, 32)},
    {KindImageTable::MissileSheet, 1, 0, cut("data/enemy/standard1/fly01.bmp", 8, 4, 2, 32, 32)},
    {P, 0, 0, kVehicleCover},
    {P, 0, 1, kVehicleCoverLarge},
    {P, 0, 2, cut("data/enemy/standard1/part01_03_00.bmp", 4, 2, 2, 64, 64)},
    {P, 0, 6, one("data/enemy/standard1/part01_04_00.bmp", 48, 48)},
    {P, 0, 7, one("data/enemy/standard1/part01_05_00.bmp", 64, 64)},
    {P, 1, 0, one("data/enemy/standard1/part03_00.bmp", 48, 48)},
    {P, 1, 1, one("data/enemy/standard1/teki02shadow.bmp", 64, 64)},
    {P, 2, 0, one("data/enemy/standard1/part04_00.bmp", 48, 48)},
    {P, 2, 1, one("data/enemy/standard1/part09_00.bmp", 32, 32)},
    {P, 2, 2, one("data/enemy/standard1/part04_02.bmp", 80, 48)},
    {P, 4, 0, cut("data/enemy/standard1/part06_00.bmp", 4, 2, 2, 64, 64)},
    {P, 4, 4, one("data/enemy/standard1/part06_01.bmp", 64, 64)},
    {P, 6, 0, cut("data/enemy/standard1/part10_00.bmp", 4, 2, 2, 96, 64)},
    {P, 6, 4, cut("data/enemy/standard1/part10_01.bmp", 4, 2, 2, 96, 96)},
    {P, 6, 8, one("data/enemy/standard1/part10_02.bmp", 64, 64)},
    {P, 7, 0, cut("data/enemy/standard1/part11_00.bmp", 4, 2, 2, 96, 64)},
    {P, 7, 4, one("data/enemy/standard1/part11_01.bmp", 64, 64)},
    {P, 7, 5, cut("data/enemy/standard1/part11_02.bmp", 6, 3, 2, 32, 64)},
    {B, 0, 0, cut("data/bullet/standard1/b0.bmp", 12, 4, 3, 32, 32)},
    {B, 1, 0, cut("data/bullet/standard1/b1.bmp", 12, 4, 3, 40, 40)},
    {B, 2, 0, cut("data/bullet/standard1/b2.bmp", 12, 4, 3, 48, 48)},
    {B, 3, 0, cut("data/bullet/standard1/b3.bmp", 12, 4, 3, 64, 64)},
    {B, 4, 0, cut("data/bullet/standard1/b4.bmp", 12, 4, 3, 40, 40)},
    {B, 5, 0, cut("data/bullet/standard1/b5.bmp", 12, 4, 3, 48, 48)},
    {B, 6, 0, cut("data/bullet/standard1/b6.bmp", 12, 4, 3, 64, 64)},
    {B, 7, 0, cut("data/bullet/standard1/b07.bmp", 12, 4, 3, 96, 96)},
    {B, 10, 0, cut("data/bullet/standard1/b10.PNG", 12, 4, 3, 48, 48)},
    {B, 11, 0, cut("data/bullet/standard1/b11.bmp", 12, 4, 3, 32, 32)},
    {B, 12, 0, cut("data/bullet/standard1/b12.bmp", 12, 4, 3, 40, 40)},
    {B, 13, 0, cut("data/bullet/standard1/b13.bmp", 12, 4, 3, 40, 40)},
    {B, 1, 12, kTail},
    {B, 2, 12, kTail},
    {B, 3, 12, kTail},
    {B, 6, 12, cut("data/bullet/standard1/railEff_.bmp", 4, 1, 4, 192, 32)},
    {B, 7, 13, one("data/enemy/standard1/rail_before_0.png", 1024, 16)},
    {B, 7, 14, one("data/enemy/standard1/rail_before.png", 1024, 16)},
    {B, 8, 0, cut("data/bullet/standard1/laser01.bmp", 4, 2, 2, 96, 96)},
    {B, 8, 4, cut("data/bullet/standard1/laser02.bmp", 4, 2, 2, 96, 96)},
    {B, 8, 8, cut("data/bullet/standard1/laser03.bmp", 4, 2, 2, 96, 96)},
    {B, 9, 0, cut("data/bullet/standard1/laser01maz.bmp", 4, 2, 2, 96, 96)},
    {B, 9, 8, cut("data/bullet/standard1/laser01hit.bmp", 4, 2, 2, 192, 96)},
    {B, 10, 12, cut("data/bullet/standard1/missilekemu.png", 4, 1, 4, 96, 32)},
    {KindImageTable::EnemyLaser, 0, 0, one("data/bullet/standard1/laser1.bmp", 64, 32)},
    {KindImageTable::EnemyLaser, 1, 0, one("data/bullet/standard1/laser2.bmp", 64, 32)},
};

// Stage 1 list. The kNone entries at enemy rows 26, 27 and 31 load nothing but name cells that
// releaseList would free. Enemy rows 29 and 32 and part row 34 repeat vehicle and cover sheets
// that the once-per-game list puts in enemy row 1 and part row 0. Part row 30 has a 10-frame sheet
// at column 4 covering columns 4..13.
constexpr KindImageLoad kStage1[] = {
    {E, 24, 0, one("data/enemy/stage01/boss.bmp", 256, 256)},
    {E, 24, 1, one("data/enemy/stage01/boss_death.bmp", 256, 256)},
    {E, 25, 0, one("data/enemy/stage01/bokan.bmp", 640, 256)},
    {E, 26, 0, kNone},
    {E, 27, 0, kNone},
    {E, 28, 0, cut("data/enemy/stage01/teki28.bmp", 2, 2, 1, 224, 224)},
    {E, 29, 0, kVehicleSmall},
    {E, 29, 1, kVehicleLarge},
    {E, 29, 2, kVehicleSmall},
    {E, 30, 0, one("data/enemy/stage01/chuboss.bmp", 256, 704)},
    {E, 31, 0, kNone},
    {E, 32, 0, kVehicleSmall},
    {E, 32, 1, kVehicleLarge},
    {E, 32, 2, kVehicleSmall},
    {P, 24, 0, one("data/enemy/stage01/bossparts01.bmp", 128, 128)},
    {P, 24, 1, one("data/enemy/stage01/bossparts02.bmp", 128, 32)},
    {P, 25, 0, cut("data/enemy/stage01/bossparts03.bmp", 2, 1, 2, 320, 128)},
    {P, 25, 2, one("data/enemy/stage01/bossparts04.bmp", 96, 48)},
    {P, 26, 0, one("data/enemy/stage01/bossparts05.bmp", 192, 224)},
    {P, 26, 1, one("data/enemy/stage01/bossparts05_death.bmp", 192, 224)},
    {P, 26, 2, cut("data/enemy/stage01/bossparts06.bmp", 4, 2, 2, 64, 64)},
    {P, 26, 6, cut("data/enemy/stage01/bossparts07.bmp", 4, 2, 2, 64, 64)},
    {P, 27, 0, one("data/enemy/stage01/bossparts01.bmp", 128, 128)},
    {P, 27, 1, one("data/enemy/stage01/bossparts02.bmp", 128, 32)},
    {P, 28, 0, kTracks},
    {P, 29, 0, one("data/enemy/stage01/part28_1.bmp", 64, 64)},
    {P, 29, 1, cut("data/enemy/stage01/part28_2.bmp", 2, 2, 1, 96, 96)},
    {P, 29, 3, one("data/enemy/stage01/teki28_kage.bmp", 224, 224)},
    {P, 30, 0, cut("data/enemy/stage01/chubosspart01.bmp", 2, 1, 2, 96, 64)},
    {P, 30, 2, cut("data/enemy/stage01/chubosspart02.bmp", 2, 1, 2, 128, 64)},
    {P, 30, 4, cut("data/enemy/stage01/chubosspart03.bmp", 10, 2, 5, 64, 64)},
    {P, 31, 0, cut("data/enemy/stage01/chubosspart04.bmp", 5, 1, 5, 128, 64)},
    {P, 32, 0, cut("data/enemy/stage01/bokan_parts.bmp", 4, 2, 2, 48, 64)},
    {P, 33, 0, one("data/enemy/stage01/chuboss_death.bmp", 256, 416)},
    {P, 33, 1, one("data/enemy/stage01/chuboss_death2.bmp", 256, 288)},
    {P, 34, 0, kVehicleCover},
    {P, 34, 1, kVehicleCoverLarge},
    {B, 16, 0, cut("data/bullet/stage01/b16.bmp", 12, 4, 3, 64, 64)},
};

// Stage 2 list. It has no bullet row 16, so that row stays empty after releaseStageImages, and it
// is one of three stages that fill the dust row. Part row 27 stacks a 4-frame sheet at columns
// 0..3 and a 6-frame sheet at 4..9.
constexpr KindImageLoad kStage2[] = {
    {E, 24, 0, one("data/enemy/stage02/boss.bmp", 384, 384)},
    {E, 24, 1, one("data/enemy/stage02/boss_death.bmp", 384, 384)},
    {E, 25, 0, one("data/enemy/stage02/teki25.bmp", 128, 128)},
    {E, 26, 0, kNone},
    {E, 27, 0, kNone},
    {E, 28, 0, one("data/enemy/stage02/asiato.png", 64, 64)},
    {P, 24, 0, cut("data/enemy/stage02/bossparts01.bmp", 4, 2, 2, 192, 128)},
    {P, 25, 0, cut("data/enemy/stage02/bossparts02.bmp", 6, 3, 2, 64, 64)},
    {P, 26, 0, cut("data/enemy/stage02/bossparts03.bmp", 2, 2, 1, 64, 64)},
    {P, 27, 0, cut("data/enemy/stage02/bossparts04.bmp", 4, 2, 2, 64, 64)},
    {P, 27, 4, cut("data/enemy/stage02/bossparts05.bmp", 6, 3, 2, 64, 64)},
    {P, 28, 0, one("data/enemy/stage02/bossparts06.bmp", 128, 128)},
    {P, 28, 1, one("data/enemy/stage02/bossparts07.bmp", 96, 96)},
    {P, 28, 2, cut("data/enemy/stage02/bossparts08.bmp", 4, 2, 2, 32, 32)},
    {P, 28, 6, cut("data/enemy/stage02/bossparts09.bmp", 4, 2, 2, 64, 64)},
    {P, 29, 0, one("data/enemy/stage02/part25_1.bmp", 64, 64)},
    {KindImageTable::DustSheet, 0, 0, kDust2},
};

// Stage 3 list. Part row 27 places one frame at column 0, four at 1..4 and nine at 5..13. The
// loader places the bullet row 16 sheet by table, row and column alone, whatever folder its path
// names.
constexpr KindImageLoad kStage3[] = {
    {E, 24, 0, one("data/enemy/stage03/boss.bmp", 320, 320)},
    {E, 24, 1, one("data/enemy/stage03/boss_death.bmp", 320, 320)},
    {E, 25, 0, kS3Small},
    {E, 26, 0, kNone},
    {E, 27, 0, kNone},
    {E, 28, 0, one("data/enemy/stage03/teki28.bmp", 128, 128)},
    {E, 29, 0, kS3Crawler},
    {E, 29, 1, kS3CrawlerDead},
    {E, 30, 0, one("data/enemy/stage03/cover.bmp", 256, 256)},
    {E, 31, 0, one("data/enemy/stage03/under.bmp", 256, 256)},
    {P, 24, 0, one("data/enemy/stage03/bossparts01.bmp", 128, 128)},
    {P, 24, 1, one("data/enemy/stage03/bossparts01_death.bmp", 128, 128)},
    {P, 25, 0, cut("data/enemy/stage03/bossparts02.bmp", 6, 3, 2, 64, 64)},
    {P, 26, 0, one("data/enemy/stage03/bossparts03.bmp", 128, 128)},
    {P, 26, 1, cut("data/enemy/stage03/bossparts04.bmp", 2, 2, 1, 128, 320)},
    {P, 27, 0, one("data/enemy/stage03/bossparts05.bmp", 96, 96)},
    {P, 27, 1, cut("data/enemy/stage03/bossparts06.bmp", 4, 2, 2, 64, 64)},
    {P, 27, 5, cut("data/enemy/stage03/bossparts07.bmp", 9, 3, 3, 32, 32)},
    {P, 28, 0, kTracks},
    {P, 29, 0, kS3SmallGun},
    {P, 29, 1, kS3SmallGunOpen},
    {P, 30, 0, cut("data/enemy/stage03/part28_00.bmp", 4, 2, 2, 96, 64)},
    {P, 31, 0, one("data/enemy/stage03/part29_00.bmp", 64, 64)},
    {P, 31, 1, one("data/enemy/stage03/part29_01.bmp", 64, 64)},
    {B, 16, 0, cut("data/enemy/stage03/ion.png", 12, 3, 4, 32, 32)},
    {KindImageTable::DustSheet, 0, 0, kDust3},
};

// Stage 4 list. Enemy row 26 lists kNone at column 0 and a real sheet at column 4. Part row 28
// loads bosspart03 at column 5 with the same size as part row 27 column 0. Part row 30 runs over
// columns 0..1, 2, 3..4 and 5, then kBigJet over 6..10 and a single frame at 11.
constexpr KindImageLoad kStage4[] = {
    {E, 24, 0, one("data/enemy/stage04/boss1.bmp", 384, 384)},
    {E, 24, 1, one("data/enemy/stage04/boss1_death.bmp", 384, 384)},
    {E, 25, 0, one("data/enemy/stage04/boss2.bmp", 384, 384)},
    {E, 26, 0, kNone},
    {E, 26, 4, one("data/enemy/stage04/kage.bmp", 384, 384)},
    {E, 27, 0, kNone},
    {E, 28, 0, one("data/enemy/stage04/teki28.bmp", 96, 96)},
    {E, 28, 1, one("data/enemy/stage04/teki28_2.bmp", 96, 96)},
    {E, 29, 0, one("data/enemy/stage04/teki29.bmp", 128, 128)},
    {E, 29, 1, one("data/enemy/stage04/teki29_death.bmp", 128, 128)},
    {E, 30, 0, cut("data/enemy/stage04/teki30.bmp", 2, 1, 2, 480, 160)},
    {P, 24, 0, cut("data/enemy/stage04/part28_00.bmp", 2, 1, 2, 20, 11)},
    {P, 24, 2, cut("data/enemy/stage04/part28_01.bmp", 4, 2, 2, 48, 48)},
    {P, 24, 6, one("data/enemy/stage04/part28_02.bmp", 64, 64)},
    {P, 25, 0, cut("data/enemy/stage04/part29_0.bmp", 6, 2, 3, 64, 64)},
    {P, 25, 6, one("data/enemy/stage04/part30_00.bmp", 64, 64)},
    {P, 25, 7, cut("data/enemy/stage04/part30_01.bmp", 2, 1, 2, 48, 48)},
    {P, 25, 9, cut("data/enemy/stage04/part30_02.bmp", 2, 1, 2, 16, 16)},
    {P, 26, 0, one("data/enemy/stage04/bosspart00.bmp", 128, 128)},
    {P, 26, 1, cut("data/enemy/stage04/bosspart01.bmp", 4, 2, 2, 64, 64)},
    {P, 26, 5, cut("data/enemy/stage04/bosspart02.bmp", 4, 1, 4, 64, 32)},
    {P, 27, 0, cut("data/enemy/stage04/bosspart03.bmp", 2, 1, 2, 96, 96)},
    {P, 27, 2, cut("data/enemy/stage04/bosspart04.bmp", 2, 1, 2, 48, 48)},
    {P, 27, 4, one("data/enemy/stage04/bosspart05.bmp", 64, 64)},
    {P, 27, 5, cut("data/enemy/stage04/bosspart06.bmp", 4, 1, 4, 96, 32)},
    {P, 28, 0, one("data/enemy/stage04/bosspart07.bmp", 128, 128)},
    {P, 28, 1, cut("data/enemy/stage04/bosspart08.bmp", 2, 1, 2, 416, 160)},
    {P, 28, 3, one("data/enemy/stage04/bosspart09.bmp", 96, 96)},
    {P, 28, 4, one("data/enemy/stage04/bosspart10.bmp", 96, 96)},
    {P, 28, 5, cut("data/enemy/stage04/bosspart03.bmp", 2, 1, 2, 96, 96)},
    {P, 29, 0, cut("data/enemy/stage04/boss2part00.bmp", 2, 1, 2, 192, 192)},
    {P, 30, 0, cut("data/enemy/stage04/boss2part01.bmp", 2, 1, 2, 192, 192)},
    {P, 30, 2, one("data/enemy/stage04/boss2part02.bmp", 96, 96)},
    {P, 30, 3, cut("data/enemy/stage04/boss2part03.bmp", 2, 2, 1, 64, 64)},
    {P, 30, 5, one("data/enemy/stage04/boss2part04.bmp", 96, 96)},
    {P, 30, 6, kBigJet},
    {P, 30, 11, one("data/enemy/stage04/boss2part05.bmp", 128, 128)},
    {P, 31, 0, cut("data/enemy/stage04/fune.png", 8, 2, 4, 288, 160)},
    {B, 16, 0, cut("data/enemy/stage04/ion.png", 4, 2, 2, 128, 128)},
};

// Stage 5 list. Entries need not be grouped by table: part row 24 column 0 sits among the enemy
// rows. Part row 24 has four frames at 1..4 followed by kNone at 5, 6 and 7, and part row 28 ends
// the same way at 7..9. Bullet row 16 puts kTail at column 12 after a 12-frame sheet.
constexpr KindImageLoad kStage5[] = {
    {E, 24, 0, one("data/enemy/stage05/boss.bmp", 384, 256)},
    {E, 24, 1, one("data/enemy/stage05/boss_death.bmp", 384, 256)},
    {P, 24, 0, one("data/enemy/stage05/bosspart00.bmp", 128, 128)},
    {E, 25, 0, one("data/enemy/stage05/teki25.bmp", 96, 96)},
    {E, 26, 0, kNone},
    {E, 27, 0, kNone},
    {E, 28, 0, kTrain},
    {E, 29, 0, kTrain},
    {P, 24, 1, cut("data/enemy/stage05/bosspart01.bmp", 4, 1, 4, 160, 64)},
    {P, 24, 5, kNone},
    {P, 24, 6, kNone},
    {P, 24, 7, kNone},
    {P, 25, 0, cut("data/enemy/stage05/bosspart02.bmp", 4, 2, 2, 48, 48)},
    {P, 25, 4, cut("data/enemy/stage05/bosspart03.bmp", 6, 2, 3, 48, 48)},
    {P, 26, 0, cut("data/enemy/stage05/bosspart04.bmp", 6, 2, 3, 64, 32)},
    {P, 26, 6, cut("data/enemy/stage05/bosspart05.bmp", 6, 2, 3, 32, 32)},
    {P, 27, 0, one("data/enemy/stage05/part25_00.bmp", 64, 64)},
    {P, 27, 1, one("data/enemy/stage05/part25_01.bmp", 64, 64)},
    {P, 27, 2, one("data/enemy/stage05/part25_02.bmp", 64, 64)},
    {P, 28, 0, cut("data/enemy/stage05/trainpart0.bmp", 2, 2, 1, 48, 48)},
    {P, 28, 2, cut("data/enemy/stage05/trainpart1.bmp", 4, 2, 2, 32, 32)},
    {P, 28, 6, one("data/enemy/stage05/trainpart2.bmp", 64, 64)},
    {P, 28, 7, kNone},
    {P, 28, 8, kNone},
    {P, 28, 9, kNone},
    {B, 16, 0, cut("data/bullet/stage05/b16.bmp", 12, 4, 3, 128, 128)},
    {B, 16, 12, kTail},
};

// Stage 6 list, the last stage to use shared set 0. Part row 25 holds one frame at column 0 and a
// 14-frame sheet over columns 1..14. Bullet row 16 loads the standard b13 file at the same size as
// once-per-game bullet row 13, this time into a stage row.
constexpr KindImageLoad kStage6[] = {
    {E, 24, 0, one("data/enemy/stage06/boss.bmp", 448, 448)},
    {E, 24, 1, one("data/enemy/stage06/boss_death.bmp", 448, 448)},
    {E, 25, 0, kS3Small},
    {E, 26, 0, kNone},
    {E, 27, 0, kNone},
    {E, 28, 0, one("data/enemy/stage06/teki28.bmp", 96, 96)},
    {E, 29, 0, one("data/enemy/stage06/teki29.bmp", 96, 96)},
    {E, 30, 0, kNone},
    {E, 31, 0, kNone},
    {E, 32, 0, kS6Hover},
    {E, 33, 0, kNone},
    {E, 34, 0, one("data/enemy/stage06/cloud0.png", 256, 256)},
    {P, 24, 0, cut("data/enemy/stage06/bossparts01.bmp", 2, 1, 2, 192, 96)},
    {P, 24, 2, cut("data/enemy/stage06/jet.bmp", 4, 2, 2, 128, 32)},
    {P, 24, 6, kNone},
    {P, 24, 7, kNone},
    {P, 24, 8, kNone},
    {P, 25, 0, one("data/enemy/stage06/bossparts02.bmp", 128, 128)},
    {P, 25, 1, cut("data/enemy/stage06/bossparts03.bmp", 14, 7, 2, 96, 96)},
    {P, 26, 0, cut("data/enemy/stage06/bossparts04.bmp", 4, 4, 1, 192, 672)},
    {P, 26, 4, cut("data/enemy/stage06/bossparts05.bmp", 6, 3, 2, 48, 48)},
    {P, 27, 0, cut("data/enemy/stage06/bossparts06.bmp", 6, 3, 2, 48, 48)},
    {P, 28, 0, cut("data/enemy/stage06/bossparts07.bmp", 4, 2, 2, 96, 96)},
    {P, 28, 4, cut("data/enemy/stage06/bossparts08.bmp", 6, 3, 2, 96, 96)},
    {P, 28, 10, cut("data/enemy/stage06/bossparts09.bmp", 4, 2, 2, 96, 96)},
    {P, 29, 0, kS3SmallGun},
    {P, 29, 1, kS3SmallGunOpen},
    {P, 30, 0, cut("data/enemy/stage06/part28_00.bmp", 4, 2, 2, 96, 64)},
    {P, 31, 0, cut("data/enemy/stage06/parts29_0.bmp", 2, 1, 2, 64, 32)},
    {P, 32, 0, cut("data/enemy/stage06/lift.bmp", 2, 2, 1, 480, 480)},
    {P, 32, 2, cut("data/enemy/stage06/lift2.bmp", 4, 1, 4, 480, 240)},
    {P, 33, 0, kS6Pod},
    {P, 34, 0, kCloudBg},
    {P, 34, 1, kSmoke},
    {P, 34, 2, kCloud},
    {P, 34, 3, kCloud2},
    {B, 16, 0, cut("data/bullet/standard1/b13.bmp", 12, 4, 3, 40, 40)},
};

// Stage 7 list; from here on the stages use shared set 1. Part rows 28 and 29 each take 15 frames
// in columns 0..14 and a death frame at 15, the row's last column. Part row 30 packs 3, 3, 3 and 6
// frames into columns 0..14, and part row 31 fits two 8-frame beams into 0..15.
constexpr KindImageLoad kStage7[] = {
    {E, 24, 0, one("data/enemy/stage07/boss.bmp", 448, 448)},
    {E, 24, 1, one("data/enemy/stage07/boss_death.bmp", 448, 448)},
    {E, 24, 2, cut("data/enemy/stage07/shot2.png", 12, 3, 4, 32, 32)},
    {E, 25, 0, one("data/enemy/stage07/mob.bmp", 64, 64)},
    {E, 25, 1, one("data/enemy/stage07/mob2.bmp", 64, 64)},
    {E, 25, 2, one("data/enemy/stage07/mob3.bmp", 96, 96)},
    {E, 25, 3, cut("data/enemy/stage07/mob_bs.bmp", 2, 2, 1, 48, 128)},
    {E, 26, 0, kNone},
    {E, 27, 0, kNone},
    {E, 28, 0, cut("data/enemy/stage07/btlsp_s.bmp", 2, 2, 1, 128, 320)},
    {E, 29, 0, cut("data/enemy/stage07/btlsp_m.bmp", 2, 2, 1, 160, 480)},
    {E, 30, 0, cut("data/enemy/stage07/btlsp_l.bmp", 2, 2, 1, 256, 768)},
    {E, 31, 0, cut("data/enemy/stage07/bak_0.png", 8, 4, 2, 96, 96)},
    {E, 31, 8, cut("data/enemy/stage07/bak_1.png", 8, 4, 2, 48, 48)},
    {E, 32, 0, cut("data/enemy/stage07/bak_2.png", 8, 4, 2, 32, 32)},
    {E, 32, 8, cut("data/enemy/stage07/shot1.png", 8, 4, 2, 32, 32)},
    {E, 33, 0, kNone},
    {E, 34, 0, kEarth},
    {E, 34, 1, one("data/enemy/stage07/cloud.png", 256, 256)},
    {E, 34, 2, one("data/enemy/stage07/cloud2.png", 256, 256)},
    {E, 34, 3, one("data/enemy/stage07/cloud3.png", 256, 256)},
    {E, 34, 4, one("data/enemy/stage07/cloud4.png", 256, 256)},
    {E, 34, 5, one("data/enemy/stage07/cloud5.png", 256, 256)},
    {E, 34, 6, kNone},
    {P, 24, 0, one("data/enemy/stage07/bossparts01.bmp", 128, 128)},
    {P, 24, 1, cut("data/enemy/stage07/bossparts02.bmp", 4, 2, 2, 32, 64)},
    {P, 24, 5, cut("data/enemy/stage07/bossparts03.bmp", 4, 2, 2, 32, 32)},
    {P, 24, 9, one("data/enemy/stage07/bossparts04.bmp", 64, 64)},
    {P, 24, 10, one("data/enemy/stage07/bossparts05.bmp", 64, 64)},
    {P, 25, 0, cut("data/enemy/stage07/btlsp_s_death.bmp", 4, 2, 2, 128, 160)},
    {P, 25, 4, cut("data/enemy/stage07/btlsp_m_death.bmp", 4, 2, 2, 160, 240)},
    {P, 25, 8, cut("data/enemy/stage07/btlsp_l_death.bmp", 4, 2, 2, 256, 384)},
    {P, 26, 0, one("data/enemy/stage07/btlsp_s_part1.bmp", 64, 64)},
    {P, 26, 1, one("data/enemy/stage07/btlsp_m_part1.bmp", 96, 96)},
    {P, 26, 2, one("data/enemy/stage07/btlsp_l_part1.bmp", 128, 128)},
    {P, 27, 0, cut("data/enemy/stage07/btlsp_m_part2.bmp", 9, 3, 3, 32, 32)},
    {P, 28, 0, cut("data/enemy/stage07/btlsp_ms_part0.bmp", 15, 5, 3, 32, 32)},
    {P, 28, 15, one("data/enemy/stage07/btlsp_ms_part0_death.bmp", 32, 32)},
    {P, 29, 0, cut("data/enemy/stage07/btlsp_l_part0.bmp", 15, 5, 3, 64, 64)},
    {P, 29, 15, one("data/enemy/stage07/btlsp_l_part0_death.bmp", 64, 64)},
    {P, 30, 0, cut("data/enemy/stage07/mob_booster.bmp", 3, 1, 3, 80, 48)},
    {P, 30, 3, cut("data/enemy/stage07/mob_booster2.bmp", 3, 1, 3, 64, 32)},
    {P, 30, 6, cut("data/enemy/stage07/mob_booster3.bmp", 3, 1, 3, 48, 24)},
    {P, 30, 9, cut("data/enemy/stage07/mob_jet.bmp", 6, 2, 3, 80, 32)},
    {P, 31, 0, cut("data/enemy/stage07/beam.png", 8, 1, 8, 640, 20)},
    {P, 31, 8, cut("data/enemy/stage07/beam2.png", 8, 1, 8, 640, 16)},
    {P, 32, 0, cut("data/enemy/stage07/beam3.png", 8, 1, 8, 640, 10)},
    {P, 34, 0, kCloudBg},
    {P, 34, 1, kSmoke},
    {P, 34, 2, kCloud},
    {P, 34, 3, kCloud2},
    {P, 34, 4, cut("data/enemy/stage07/booster.bmp", 3, 1, 3, 192, 96)},
    {P, 34, 7, kBigJet},
};

// Stage 8 list. Enemy row 25 fills columns 0..6 with single frames. Part row 27 has a 4-frame
// sheet at 7..10 before single frames at 11 and 12. Part row 34 runs 2, 6 and 6 frames over
// columns 0..13. The dust row gets kDust8.
constexpr KindImageLoad kStage8[] = {
    {E, 24, 0, one("data/enemy/stage08/boss.bmp", 384, 384)},
    {E, 24, 1, one("data/enemy/stage08/boss_death.bmp", 384, 384)},
    {E, 25, 0, one("data/enemy/stage08/iwa_l.bmp", 192, 192)},
    {E, 25, 1, one("data/enemy/stage08/iwa_m.bmp", 128, 128)},
    {E, 25, 2, one("data/enemy/stage08/iwa_s1.bmp", 64, 64)},
    {E, 25, 3, one("data/enemy/stage08/iwa_s2.bmp", 64, 64)},
    {E, 25, 4, one("data/enemy/stage08/iwa_s3.bmp", 64, 64)},
    {E, 25, 5, one("data/enemy/stage08/iwa_sm1.bmp", 96, 96)},
    {E, 25, 6, one("data/enemy/stage08/iwa_sm2.bmp", 96, 96)},
    {E, 26, 0, kNone},
    {E, 27, 0, kNone},
    {E, 28, 0, cut("data/enemy/stage08/teki28.bmp", 4, 2, 2, 32, 32)},
    {E, 29, 0, one("data/enemy/stage08/teki29.bmp", 96, 96)},
    {E, 32, 0, kS6Hover},
    {E, 33, 0, kNone},
    {E, 34, 0, kNone},
    {P, 24, 0, one("data/enemy/stage08/bossparts01.bmp", 192, 192)},
    {P, 24, 1, one("data/enemy/stage08/bossparts01_death.bmp", 192, 192)},
    {P, 24, 2, one("data/enemy/stage08/bossparts01_2.bmp", 128, 128)},
    {P, 24, 3, one("data/enemy/stage08/bossparts01_2_death.bmp", 128, 128)},
    {P, 25, 0, cut("data/enemy/stage08/bossparts02.bmp", 6, 3, 2, 64, 64)},
    {P, 25, 6, cut("data/enemy/stage08/bossparts02_2.bmp", 6, 3, 2, 64, 64)},
    {P, 26, 0, cut("data/enemy/stage08/bossparts03.bmp", 3, 3, 1, 128, 128)},
    {P, 27, 0, one("data/enemy/stage08/bossparts04.bmp", 96, 96)},
    {P, 27, 1, one("data/enemy/stage08/bossparts05.bmp", 96, 96)},
    {P, 27, 2, one("data/enemy/stage08/bossparts06.bmp", 96, 96)},
    {P, 27, 3, one("data/enemy/stage08/bossparts07.bmp", 96, 96)},
    {P, 27, 4, cut("data/enemy/stage08/bossparts08.bmp", 2, 1, 2, 192, 128)},
    {P, 27, 6, one("data/enemy/stage08/bossparts09.bmp", 96, 96)},
    {P, 27, 7, cut("data/enemy/stage08/bossparts10.bmp", 4, 2, 2, 64, 64)},
    {P, 27, 11, one("data/enemy/stage08/bossparts07_2.bmp", 96, 96)},
    {P, 27, 12, one("data/enemy/stage08/bossparts06_2.bmp", 96, 96)},
    {P, 28, 0, kTracks},
    {P, 29, 0, cut("data/enemy/stage08/part29.bmp", 8, 4, 2, 32, 32)},
    {P, 33, 0, kS6Pod},
    {P, 34, 0, cut("data/enemy/stage08/bossparts11.bmp", 2, 1, 2, 64, 64)},
    {P, 34, 2, cut("data/enemy/stage08/iwa2.bmp", 6, 2, 3, 64, 64)},
    {P, 34, 8, cut("data/enemy/stage08/iwa3.bmp", 6, 2, 3, 32, 32)},
    {KindImageTable::DustSheet, 0, 0, kDust8},
};

// Stage 9 list. Part row 24 takes 12 frames at columns 0..11 and 4 at 12..15, using the whole row.
// Enemy row 24 has only column 0 here, unlike stages 1 to 8, which add a death sheet at column 1.
constexpr KindImageLoad kStage9[] = {
    {E, 24, 0, one("data/enemy/stage09/boss.bmp", 384, 384)},
    {E, 25, 0, cut("data/enemy/stage09/teki25.bmp", 2, 2, 1, 64, 64)},
    {E, 26, 0, kNone},
    {E, 27, 0, kNone},
    {E, 28, 0, one("data/enemy/stage09/teki28.bmp", 96, 96)},
    {E, 29, 0, kS3Crawler},
    {E, 29, 1, kS3CrawlerDead},
    {E, 30, 0, one("data/enemy/stage09/teki30.bmp", 128, 128)},
    {E, 31, 0, one("data/enemy/stage09/teki31.bmp", 128, 128)},
    {P, 24, 0, cut("data/enemy/stage09/bosspart0.bmp", 12, 2, 6, 32, 32)},
    {P, 24, 12, cut("data/enemy/stage09/bosspart1.bmp", 4, 2, 2, 64, 64)},
    {P, 25, 0, cut("data/enemy/stage09/bosspart2.bmp", 2, 1, 2, 256, 128)},
    {P, 25, 2, one("data/enemy/stage09/bosspart3.bmp", 128, 128)},
    {P, 26, 0, cut("data/enemy/stage09/part28_01.bmp", 5, 5, 1, 32, 64)},
    {P, 26, 5, cut("data/enemy/stage09/part28_02.bmp", 4, 2, 2, 64, 64)},
    {P, 27, 0, cut("data/enemy/stage09/part30.bmp", 2, 1, 2, 128, 64)},
    {P, 29, 0, one("data/enemy/stage09/part25_00.bmp", 64, 64)},
    {P, 29, 1, cut("data/enemy/stage09/part25_01.bmp", 4, 2, 2, 64, 64)},
    {P, 31, 0, one("data/enemy/stage09/part29_00.bmp", 64, 64)},
    {P, 31, 1, one("data/enemy/stage09/part29_01.bmp", 64, 64)},
    {B, 16, 0, kS9Shot},
    {B, 17, 0, kS9Orb},
};

// Stage 10 list. loadStageImages loads it before the difficulty list that
// stageDifficultyImageLoads returns for this stage only. Part row 24 runs kFinalCore over columns
// 0..3, then six frames at 4..9 and six at 10..15. Bullet row 18 has a 12-frame sheet plus a tail
// at column 12.
constexpr KindImageLoad kStage10[] = {
    {E, 24, 0, one("data/enemy/stage10/boss_dodai.bmp", 480, 480)},
    {E, 24, 1, one("data/enemy/stage10/boss_dodai_zangai.bmp", 480, 480)},
    {E, 24, 2, one("data/enemy/stage10/boss.bmp", 384, 384)},
    {E, 24, 3, kFinalCore},
    {E, 25, 0, cut("data/enemy/stage10/teki25.bmp", 8, 2, 4, 32, 32)},
    {E, 26, 0, kFinalCore},
    {E, 27, 0, kNone},
    {E, 28, 0, one("data/enemy/stage10/teki28.bmp", 96, 96)},
    {E, 29, 0, one("data/enemy/stage10/teki29.bmp", 96, 96)},
    {E, 30, 0, kFinalCore},
    {E, 31, 0, kNone},
    {P, 24, 0, kFinalCore},
    {P, 24, 4, cut("data/enemy/stage10/bosspart01.bmp", 6, 2, 3, 32, 32)},
    {P, 24, 10, cut("data/enemy/stage10/bosspart02.bmp", 6, 3, 2, 32, 48)},
    {P, 25, 0, cut("data/enemy/stage10/bosspart03.bmp", 6, 2, 3, 64, 64)},
    {P, 26, 0, cut("data/enemy/stage10/bosspart04.bmp", 6, 2, 3, 32, 32)},
    {P, 26, 6, kNone},
    {P, 26, 7, cut("data/enemy/stage10/boss_core_fly.bmp", 2, 1, 2, 160, 80)},
    {P, 26, 9, one("data/enemy/stage10/fire.png", 128, 128)},
    {P, 26, 10, one("data/enemy/stage10/red.bmp", 64, 64)},
    {P, 26, 11, one("data/enemy/stage10/white.bmp", 64, 64)},
    {P, 27, 0, one("data/enemy/stage10/boss_core_fly.bmp", 160, 160)},
    {P, 27, 1, cut("data/enemy/stage10/boss2part01.bmp", 2, 1, 2, 360, 240)},
    {P, 27, 3, kNone},
    {P, 27, 4, one("data/enemy/stage10/boss2part02.bmp", 96, 96)},
    {P, 27, 5, one("data/enemy/stage10/boss2part03.bmp", 96, 96)},
    {P, 27, 6, one("data/enemy/stage10/boss2part04.bmp", 96, 96)},
    {P, 27, 7, cut("data/enemy/stage10/boss2part05.bmp", 4, 2, 2, 32, 32)},
    {P, 27, 11, one("data/enemy/stage10/boss2part06.bmp", 96, 96)},
    {P, 27, 12, cut("data/enemy/stage10/boss2part07.bmp", 4, 2, 2, 32, 32)},
    {B, 16, 0, kS9Shot},
    {B, 17, 0, kS9Orb},
    {B, 18, 0, cut("data/bullet/stage10/b18.png", 12, 4, 3, 64, 64)},
    {B, 18, 12, cut("data/bullet/stage10/tail_b.png", 4, 1, 4, 96, 32)},
    {B, 19, 0, cut("data/bullet/stage10/b19.png", 12, 4, 3, 48, 48)},
    {B, 20, 0, cut("data/bullet/stage10/ion.png", 12, 3, 4, 32, 32)},
};

// The final boss's attack forms: four single loads of one picture fill P32[0..3].
#define KORVANTH_ATTACK_LOADS(dir)                                         \
    {P, 32, 0, one("data/enemy/stage10/" dir "/atk.bmp", 128, 128)},       \
        {P, 32, 1, one("data/enemy/stage10/" dir "/atk.bmp", 128, 128)},   \
        {P, 32, 2, one("data/enemy/stage10/" dir "/atk.bmp", 128, 128)}, { \
        P, 32, 3, one("data/enemy/stage10/" dir "/atk.bmp", 128, 128)      \
    }

// Difficulty 0 list for stage 10. The macro makes four single-frame loads of one file into part
// row 32 columns 0..3. Each difficulty list then adds its own part row (28 here, 29, 30 and 31 in
// the others) and bullet rows from 21. All these rows lie at or above the stage rows, so
// releaseStageImages frees them with the stage.
constexpr KindImageLoad kStage10Easy[] = {
    KORVANTH_ATTACK_LOADS("easy"),
    {P, 28, 0, one("data/enemy/stage10/easy/bosspart01.bmp", 128, 128)},
    {P, 28, 1, cut("data/enemy/stage10/easy/bosspart02.bmp", 2, 1, 2, 96, 48)},
    {B, 21, 0, cut("data/bullet/stage10/easy/b21.bmp", 12, 4, 3, 64, 32)},
    {B, 21, 12, cut("data/bullet/stage10/easy/tail_b.png", 4, 1, 4, 96, 32)},
    {B, 22, 0, cut("data/bullet/stage10/easy/b22.png", 12, 4, 3, 48, 48)},
    {B, 23, 0, cut("data/bullet/stage10/easy/b23.bmp", 12, 4, 3, 32, 32)},
    {B, 23, 12, cut("data/bullet/stage10/easy/tail_b.png", 4, 1, 4, 96, 32)},
};

// Difficulty 1 list: part row 29 and bullet rows 21, 22 and 24, with no bullet row 23.
constexpr KindImageLoad kStage10Normal[] = {
    KORVANTH_ATTACK_LOADS("normal"),
    {P, 29, 0, cut("data/enemy/stage10/normal/bosspart01.bmp", 2, 1, 2, 704, 64)},
    {B, 21, 0, cut("data/bullet/stage10/normal/b21.bmp", 12, 4, 3, 64, 32)},
    {B, 21, 12, cut("data/bullet/stage10/normal/tail_b.png", 4, 1, 4, 96, 32)},
    {B, 22, 0, cut("data/bullet/stage10/normal/b22.png", 12, 4, 3, 48, 48)},
    {B, 24, 0, cut("data/bullet/stage10/normal/b24.png", 4, 2, 2, 96, 96)},
    {B, 24, 12, cut("data/bullet/stage10/normal/tail_b.png", 4, 1, 4, 96, 32)},
};

// Difficulty 2 list: part row 30 columns 0..6 and bullet rows 21..23.
constexpr KindImageLoad kStage10Hard[] = {
    KORVANTH_ATTACK_LOADS("hard"),
    {P, 30, 0, one("data/enemy/stage10/hard/bosspart01L.bmp", 96, 96)},
    {P, 30, 1, one("data/enemy/stage10/hard/bosspart02L.bmp", 96, 96)},
    {P, 30, 2, one("data/enemy/stage10/hard/bosspart03L.bmp", 96, 96)},
    {P, 30, 3, one("data/enemy/stage10/hard/bosspart01R.bmp", 96, 96)},
    {P, 30, 4, one("data/enemy/stage10/hard/bosspart02R.bmp", 96, 96)},
    {P, 30, 5, one("data/enemy/stage10/hard/bosspart03R.bmp", 96, 96)},
    {P, 30, 6, one("data/enemy/stage10/hard/bosspart00.bmp", 128, 128)},
    {B, 21, 0, cut("data/bullet/stage10/hard/b21.bmp", 12, 4, 3, 64, 32)},
    {B, 21, 12, cut("data/bullet/stage10/hard/tail_b.png", 4, 1, 4, 96, 32)},
    {B, 22, 0, cut("data/bullet/stage10/hard/b22.png", 12, 4, 3, 48, 48)},
    {B, 23, 0, cut("data/bullet/stage10/hard/b23.png", 12, 4, 3, 64, 64)},
    {B, 23, 12, cut("data/bullet/stage10/hard/tail_b.png", 4, 1, 4, 96, 32)},
};

// Difficulty 3 list: part row 31 columns 0..3 and bullet rows 21..24, with each tail sheet at
// column 12.
constexpr KindImageLoad kStage10Insane[] = {
    KORVANTH_ATTACK_LOADS("insane"),
    {P, 31, 0, one("data/enemy/stage10/insane/bosspart01.bmp", 128, 128)},
    {P, 31, 1, one("data/enemy/stage10/insane/bosspart02.bmp", 128, 128)},
    {P, 31, 2, one("data/enemy/stage10/insane/bosspart03.bmp", 128, 128)},
    {P, 31, 3, one("data/enemy/stage10/insane/bosspart04.bmp", 128, 128)},
    {B, 21, 0, cut("data/bullet/stage10/insane/b21.bmp", 12, 4, 3, 64, 32)},
    {B, 21, 12, cut("data/bullet/stage10/insane/tail_b.png", 4, 1, 4, 96, 32)},
    {B, 22, 0, cut("data/bullet/stage10/insane/b22.png", 12, 4, 3, 48, 48)},
    {B, 23, 0, cut("data/bullet/stage10/insane/b23.png", 12, 4, 3, 64, 64)},
    {B, 23, 12, cut("data/bullet/stage10/insane/tail_b.png", 4, 1, 4, 96, 32)},
    {B, 24, 0, cut("data/bullet/stage10/insane/b24.png", 4, 2, 2, 96, 96)},
    {B, 24, 12, cut("data/bullet/stage10/insane/tail_b.png", 4, 1, 4, 96, 32)},
};

#undef KORVANTH_ATTACK_LOADS

// Stage 11 list, the last in kStageLists. It loads no bullet rows. Enemy row 25 puts kEarth at
// column 0 and five single frames at columns 1..5.
constexpr KindImageLoad kStage11[] = {
    {E, 24, 0, one("data/enemy/stage11/black.bmp", 640, 480)},
    {E, 25, 0, kEarth},
    {E, 25, 1, one("data/enemy/stage11/bokan1.bmp", 160, 64)},
    {E, 25, 2, one("data/enemy/stage11/bokan2.bmp", 224, 88)},
    {E, 25, 3, one("data/enemy/stage11/bokan3.bmp", 288, 112)},
    {E, 25, 4, one("data/enemy/stage11/bokan4.bmp", 352, 136)},
    {E, 25, 5, one("data/enemy/stage11/bokan5.bmp", 448, 176)},
    {E, 26, 0, one("data/enemy/stage11/bokan.bmp", 640, 256)},
    {E, 27, 0, cut("data/enemy/stage11/bakugeki.png", 8, 4, 2, 128, 128)},
    {P, 24, 0, cut("data/enemy/stage11/jet.bmp", 6, 1, 6, 224, 32)},
};

// N is the array's length, deduced by the compiler, so each list's count always matches its table.
// Being constexpr, it lets the list tables below be built as constants.
template <int16_t N>
constexpr KindImageLoadList listOf(const KindImageLoad (&loads)[N]) {
    return {loads, N};
}

// Indexed by stage - 1: entry 0 is stage 1 and entry 10 is stage 11.
constexpr KindImageLoadList kStageLists[] = {
    listOf(kStage1), listOf(kStage2),  listOf(kStage3),  listOf(kStage4),
    listOf(kStage5), listOf(kStage6),  listOf(kStage7),  listOf(kStage8),
    listOf(kStage9), listOf(kStage10), listOf(kStage11),
};

// Indexed by the difficulty value: 0 is the easy list, then normal, hard and insane at 1, 2 and 3.
constexpr KindImageLoadList kStage10DifficultyLists[kDifficultyCount] = {
    listOf(kStage10Easy), listOf(kStage10Normal), listOf(kStage10Hard), listOf(kStage10Insane)};

// Returned for any out-of-range request; its zero count makes loadList and releaseList do nothing.
constexpr KindImageLoadList kEmpty = {nullptr, 0};
// The only stage for which stageDifficultyImageLoads returns a list.
constexpr int kFinalStage = 10;

// Calls visit once for each entry with a path. kNone entries are skipped, and a sheet used by
// several entries, such as kJet, is visited once per use.
void visitLoads(KindImageLoadList list, ImageSheetVisitor visit, void* user) {
    for (int16_t i = 0; i < list.count; ++i) {
        if (list.loads[i].sheet.path != nullptr) visit(list.loads[i].sheet, user);
    }
}

}  // namespace

// The loader passes 0 for stages below 7 and 1 from stage 7 on; any other value gives the empty
// list.
KindImageLoadList sharedSetImageLoads(int set) {
    if (set == 0) return listOf(kSharedFirstSet);
    if (set == 1) return listOf(kSharedSecondSet);
    return kEmpty;
}

KindImageLoadList sharedOncePerGameImageLoads() {
    return listOf(kSharedOncePerGame);
}

KindImageLoadList stageImageLoads(int stage) {
    // Stage 1 maps to index 0. Stage 0, negative stages and any stage past the table's size (12
    // and up with eleven lists) give the empty list. The bound follows the table's length, so a
    // new stage table only needs adding to kStageLists.
    if (stage < 1 || stage > static_cast<int>(std::size(kStageLists))) return kEmpty;
    return kStageLists[stage - 1];
}

KindImageLoadList stageDifficultyImageLoads(int stage, int difficulty) {
    // Example: stage 10 with difficulty 2 returns kStage10Hard. Stage 9, or difficulty 4, returns
    // the empty list, so the second load in loadStageImages does nothing.
    if (stage != kFinalStage || difficulty < 0 || difficulty >= kDifficultyCount) return kEmpty;
    return kStage10DifficultyLists[difficulty];
}

// Visits the lists in a fixed order: set 0, set 1, the once-per-game list, stages 1 to 11, then
// all four difficulty lists. Unlike loading, this does not depend on the current stage, set or
// difficulty.
void forEachKindImageSheet(ImageSheetVisitor visit, void* user) {
    visitLoads(sharedSetImageLoads(0), visit, user);
    visitLoads(sharedSetImageLoads(1), visit, user);
    visitLoads(sharedOncePerGameImageLoads(), visit, user);
    for (const KindImageLoadList& list : kStageLists)
        visitLoads(list, visit, user);
    for (const KindImageLoadList& list : kStage10DifficultyLists)
        visitLoads(list, visit, user);
}
