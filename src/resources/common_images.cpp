// The common picture list (loaded once per display pass, in this order, repeated files
// included) and the single pictures that scenes load themselves.
#include "resources/image_manifest.h"

namespace {

// Builds an entry of one cell in a one-by-one grid, so the given width and height are the whole
// picture's; the cell loader sends such a sheet straight to loadImage without cutting.
constexpr ImageSheet single(const char* path, int16_t w, int16_t h) {
    return {path, 1, 1, 1, w, h};
}

// Entries read {path, count, cols, rows, cellW, cellH}, and in every entry count equals cols times
// rows; jiki_jet.bmp, for example, is 2 across by 6 down of 80x32 cells, a 160x192 file whose 12
// handles fill shipJet. Position matters: the common image loader pairs each entry with its own
// table by index, so reordering, adding or dropping one here without the same change there
// mismatches the rest. Repeats are separate loads: homing.png is cut once at 40x40 and once at
// 48x48, each cut giving its own handles.
constexpr ImageSheet kCommonImages[] = {
    {"data/jiki/jiki.BMP", 9, 1, 9, 96, 64},
    {"data/jiki/jiki2.BMP", 5, 1, 5, 96, 64},
    {"data/jiki/jikiop1.bmp", 4, 2, 2, 32, 32},
    {"data/jiki/jikiop2.bmp", 4, 2, 2, 32, 32},
    {"data/jiki/jikiop3.bmp", 4, 2, 2, 32, 32},
    {"data/jiki/jiki_jet.bmp", 12, 2, 6, 80, 32},
    single("data/deadspace.bmp", 320, 384),
    single("data/cursor.bmp", 38, 440),
    single("data/jiki/zanki.bmp", 16, 16),
    single("data/jiki/zanbomb.bmp", 16, 16),
    {"data/font.png", 96, 16, 6, 20, 20},
    {"data/font_small.png", 96, 16, 6, 16, 16},
    {"data/font2.png", 96, 16, 6, 20, 20},
    {"data/font_small2.png", 96, 16, 6, 20, 20},
    {"data/weapon/mainShot.png", 8, 4, 2, 96, 96},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40},
    {"data/weapon/mainShot01.png", 8, 4, 2, 48, 96},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40},
    {"data/weapon/bomb.png", 12, 4, 3, 512, 512},
    {"data/weapon/exp03.bmp", 4, 2, 2, 160, 160},
    {"data/weapon/lasermaz.bmp", 4, 2, 2, 96, 96},
    {"data/weapon/laserhit.bmp", 4, 2, 2, 192, 96},
    {"data/weapon/lasereff.bmp", 4, 2, 2, 96, 96},
    {"data/weapon/homing.png", 12, 4, 3, 40, 40},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40},
    {"data/weapon/lasermaz2.bmp", 4, 2, 2, 96, 96},
    {"data/weapon/laserhit2.bmp", 4, 2, 2, 96, 96},
    {"data/weapon/lasereff2.bmp", 4, 2, 2, 128, 96},
    {"data/weapon/zanzou.png", 6, 3, 2, 96, 32},
    {"data/weapon/homing.png", 12, 4, 3, 48, 48},
    {"data/weapon/mainShot.png", 8, 4, 2, 96, 96},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40},
    {"data/weapon/fire.bmp", 8, 2, 4, 32, 32},
    {"data/weapon/bladeR.bmp", 6, 2, 3, 192, 96},
    single("data/weapon/laser.bmp", 64, 32),
    single("data/weapon/laser2.bmp", 64, 32),
    {"data/effect/bak0.png", 12, 3, 4, 200, 200},
    {"data/effect/bak1.png", 12, 3, 4, 128, 128},
    {"data/effect/bak2.png", 12, 3, 4, 80, 80},
    {"data/effect/bak3.png", 12, 3, 4, 48, 48},
    single("data/effect/boss_death.png", 256, 256),
    {"data/effect/bak5.bmp", 6, 1, 6, 39, 39},
    {"data/effect/bak6.bmp", 6, 1, 6, 24, 24},
    {"data/effect/bak7.bmp", 6, 1, 6, 24, 24},
    single("data/effect/yakkyou1.bmp", 16, 16),
    single("data/effect/yakkyou2.bmp", 16, 16),
    single("data/effect/yakkyou3.bmp", 16, 16),
    single("data/effect/yakkyou4.bmp", 16, 16),
    {"data/effect/hibana.png", 12, 2, 6, 51, 26},
    {"data/effect/bakkaabe.png", 12, 3, 4, 96, 96},
    {"data/effect/bakkaabe2.png", 12, 3, 4, 64, 64},
    {"data/effect/bakkaabe3.png", 12, 3, 4, 48, 48},
    {"data/effect/bak13.bmp", 6, 3, 2, 96, 96},
    {"data/effect/bak14.bmp", 6, 3, 2, 64, 64},
    {"data/effect/bak15.bmp", 6, 3, 2, 48, 48},
    {"data/effect/bak16.png", 6, 3, 2, 24, 24},
    {"data/effect/bak17.png", 6, 3, 2, 24, 24},
    {"data/effect/bak19.png", 6, 3, 2, 64, 64},
    {"data/effect/bak20.png", 6, 3, 2, 48, 48},
    {"data/effect/boss_dead1.bmp", 6, 1, 6, 960, 80},
    {"data/effect/biteff.bmp", 6, 3, 2, 64, 32},
    {"data/effect/biteff2.bmp", 6, 3, 2, 64, 32},
    {"data/effect/homing_k.png", 8, 4, 2, 32, 32},
    {"data/effect/bombthunder.bmp", 4, 1, 4, 960, 256},
    {"data/effect/hiteff_b.bmp", 6, 3, 2, 64, 64},
    {"data/effect/hiteff.bmp", 6, 3, 2, 64, 64},
    {"data/info/level1.bmp", 2, 2, 1, 16, 96},
    {"data/info/level2.bmp", 2, 2, 1, 16, 96},
    {"data/info/level3.bmp", 2, 2, 1, 16, 96},
    {"data/info/level4.bmp", 2, 2, 1, 16, 96},
    {"data/info/level5.bmp", 2, 2, 1, 16, 96},
    {"data/info/pts5000.bmp", 2, 2, 1, 16, 112},
    {"data/info/pts100.bmp", 2, 2, 1, 16, 112},
    {"data/item/item0.bmp", 4, 2, 2, 64, 64},
    {"data/item/item1.bmp", 4, 2, 2, 64, 64},
    {"data/item/item2.bmp", 4, 2, 2, 64, 64},
    {"data/item/item3.bmp", 4, 2, 2, 64, 64},
    {"data/item/item4.bmp", 4, 2, 2, 64, 64},
    {"data/item/item5.bmp", 4, 2, 2, 64, 64},
    {"data/item/item_bomb.bmp", 4, 2, 2, 64, 64},
    {"data/item/item_bonus_s.bmp", 4, 2, 2, 64, 64},
    {"data/item/item_bonus_l.bmp", 4, 2, 2, 64, 64},
    {"data/item/item_recover.bmp", 4, 2, 2, 64, 64},
    {"data/zangai/zangai00.png", 4, 2, 2, 64, 64},
    {"data/zangai/zangai01.png", 4, 2, 2, 128, 128},
    {"data/zangai/zangai02.png", 4, 2, 2, 192, 192},
    single("data/zangai/zangai03.png", 256, 256),
    single("data/zangai/zangai04.png", 384, 384),
    single("data/jiki/zangai.png", 64, 64),
    single("data/zangai/kabe40.png", 40, 40),
    single("data/zangai/kabe80.png", 80, 80),
    {"data/map/shadow.bmp", 256, 16, 16, 32, 32},
};

// Sizes chosen for where the scenes place them: the start-up logo is centred and drawn
// turned, the title pictures fill or top the frame, the dialog and result panels sit under
// their text.
constexpr ImageSheet kSceneImages[] = {
    single("data/demo/logo.bmp", 448, 192), single("data/titleback.bmp", 640, 480),
    single("data/titlelogo.png", 176, 448), single("data/dialog_sav.png", 128, 320),
    single("data/result.bmp", 320, 360),
};

}  // namespace

// Visits each entry in array order, repeats included, passing user through untouched; the common
// image loader relies on this order and keeps its running index in user. The largest count here is
// shadow.bmp's 256, within the cell loader's 512-cell buffer.
void forEachCommonImageSheet(ImageSheetVisitor visit, void* user) {
    for (const ImageSheet& sheet : kCommonImages)
        visit(sheet, user);
}

// The same walk over the scene pictures, all single cells, each visited once in listed order.
void forEachSceneImageSheet(ImageSheetVisitor visit, void* user) {
    for (const ImageSheet& sheet : kSceneImages)
        visit(sheet, user);
}
