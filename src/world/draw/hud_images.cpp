#include "resources/common_image_handles.h"
#include "shell/game_globals.h"
#include "world/draw/hud.h"
#include "world/draw/text.h"

void lendCommonImagesToHud() {
    const CommonImages& common = game.images.common;
    // "font2.png" is the plain large set, "font.png" the highlighted one.
    setFontSheets(common.fontLarge2, common.fontLarge, common.fontSmall);
    setHudIcons(common.livesIcon, common.bombIcon);
}

void forgetHudImages() {
    setFontSheets(nullptr, nullptr, nullptr);
    setHudIcons(-1, -1);
}
