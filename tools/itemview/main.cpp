// itemview: draws every item kind circling, the pop-ups, and the stage-result tally headless
// over a plain ground and saves the frames as PNG files, to judge how they read.
//
//     itemview GAME_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "gallery.h"
#include "resources/images.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/draw/hud.h"
#include "world/scoring/items.h"
#include "world/math/trig_tables.h"
#include "world/effects/popups.h"
#include "world/scoring/result_tally.h"

namespace {

void drawGround() {
    drawBox(0, 0, 640, 480, makeColor(52, 60, 70), 1);
}

bool saveFrame(const std::string& outDir, const char* name) {
    flipScreen();
    const std::string path = outDir + "/" + name;
    if (!headlessSavePresentedPng(path.c_str())) {
        std::fprintf(stderr, "itemview: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// Every kind in a row across the field, left in flight long enough to spread their orbits.
bool drawItems(const std::string& outDir) {
    game.ship.playerX = -300.0;
    game.ship.playerY = 380.0;
    game.map.scrollSpeed = 0.0;
    for (int kind = 0; kind < kItemKinds; ++kind)
        spawnItem(-240.0 + 56.0 * kind, -200.0 + 40.0 * kind, kind % 2, kind);
    spawnPopup(kPopupLevel1 + 2, 160.0, -120.0);
    spawnPopup(kPopupPts5000, 200.0, -120.0);
    spawnPopup(kPopupPts100, 240.0, -120.0);
    for (int frame = 1; frame <= 24; ++frame) {
        game.scene.sceneFrame = frame;
        drawGround();
        updateLowItems();
        updateHighItems();
        updatePopups();
        if (frame < 24) flipScreen();
    }
    return saveFrame(outDir, "items.png");
}

bool drawTally(const std::string& outDir) {
    game.play.stage = 10;
    game.play.smallBonusCount = 12;
    game.play.largeBonusCount = 3;
    game.play.values.livesStock = 3;
    game.play.values.score = 1234560;
    game.records.hiScore[game.play.difficulty] = 5000000;
    loadResultImage();
    for (int32_t counter = 1; counter <= 300; ++counter) {
        game.play.stageClearCounter = counter;
        drawGround();
        drawResultTally();
        if (counter < 300) flipScreen();
    }
    return saveFrame(outDir, "tally.png");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outDir = openGallery(argc, argv, "itemview GAME_DIR OUT_DIR");
    if (outDir.empty()) return 1;
    lendCommonImagesToHud();

    const bool ok = drawItems(outDir) && drawTally(outDir);
    forgetHudImages();
    releaseCommonImages();
    endLibrary();
    return ok ? 0 : 1;
}
