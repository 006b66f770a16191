// endingview: plays the ending headless as a game reaches it (a new game on NORMAL whose tenth
// stage is counted as cleared on its first frames) and saves chosen frames of the ending, and
// one of the "GAME END" screen after it, as PNG files. It prints when the carrier took the ship
// away, when the staff roll ended and how long the ending ran.
//
//     endingview GAME_DIR OUT_DIR [ENDING_FRAME...]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "platform/headless.h"
#include "platform/keycodes.h"
#include "shell/game_globals.h"
#include "shell/program.h"

namespace {

constexpr int kStageComplete = 100000;
constexpr int kEndingStage = 11;
constexpr int kCarrierKind = 26;
constexpr int kGameEndShotFrames = 60;  // presented frames into the "GAME END" screen
// Presented frame: Return skips the logo, then NEW GAME and NORMAL on the title.
constexpr int kTaps[] = {2, 170, 200};
constexpr int kFrameLimit = 6000;
constexpr int kJumpFrame = 5;  // of stage 1: the stage loop has set the stage up  // a run that never reaches the ending is given up

struct View {
    std::string outDir;
    std::vector<int> endingShots;
    size_t nextShot = 0;
    int endingFrames = 0;
    int carrierLeftAt = 0;
    int gameEndFrames = 0;
    bool carrierSeen = false;
    bool jumped = false;
};

bool carrierPresent() {
    for (const Enemy& e : enemies)
        if (e.state != 0 && e.kind == kCarrierKind) return true;
    return false;
}

void save(const View& view, const char* name, int frame) {
    char file[64];
    std::snprintf(file, sizeof file, "/%s_%05d.png", name, frame);
    if (!headlessSavePresentedPng((view.outDir + file).c_str()))
        std::fprintf(stderr, "endingview: could not write %s%s\n", view.outDir.c_str(), file);
}

void watchEnding(View& view) {
    view.endingFrames += 1;
    const bool carrier = carrierPresent();
    view.carrierSeen = view.carrierSeen || carrier;
    if (view.carrierSeen && !carrier && view.carrierLeftAt == 0)
        view.carrierLeftAt = view.endingFrames;
    while (view.nextShot < view.endingShots.size() &&
           view.endingShots[view.nextShot] <= view.endingFrames) {
        if (view.endingShots[view.nextShot] == view.endingFrames)
            save(view, "ending", view.endingFrames);
        view.nextShot += 1;
    }
}

void onFrame(int frameIndex, void* user) {
    View& view = *static_cast<View*>(user);
    const int presented = frameIndex + 1;
    headlessReleaseAllKeys();
    for (int tap : kTaps)
        if (presented == tap) headlessSetKey(kKeyReturn, true);
    if (game.play.stage == 1 && !view.jumped && game.scene.activeScene == kSceneStage &&
        game.scene.sceneFrame == kJumpFrame) {
        view.jumped = true;
        game.play.stage = 10;
        game.play.stageClearCounter = kStageComplete;
        std::printf("endingview: a game started at frame %d, its tenth stage cleared\n", presented);
    }
    if (game.play.stage == kEndingStage) watchEnding(view);
    if (presented >= kFrameLimit) headlessCloseWindow();
    if (view.endingFrames > 0 && game.scene.activeScene == kSceneGameEnd) {
        view.gameEndFrames += 1;
        if (view.gameEndFrames == kGameEndShotFrames) {
            save(view, "gameend", kGameEndShotFrames);
            headlessCloseWindow();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: endingview GAME_DIR OUT_DIR [ENDING_FRAME...]\n");
        return 2;
    }
    View view;
    view.outDir = std::filesystem::absolute(argv[2]).string();
    std::filesystem::create_directories(view.outDir);
    for (int i = 3; i < argc; ++i)
        view.endingShots.push_back(std::atoi(argv[i]));
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "endingview: cannot enter %s\n", argv[1]);
        return 2;
    }
    enableHeadless(HeadlessConfig{});
    headlessSetFrameHook(onFrame, &view);
    runProgram();
    headlessSetFrameHook(nullptr, nullptr);
    std::printf("endingview: the carrier left at ending frame %d; the ending ran %d frames%s\n",
                view.carrierLeftAt, view.endingFrames,
                view.gameEndFrames > 0 ? " into the GAME END screen" : " and never ended");
    return view.gameEndFrames > 0 ? 0 : 1;
}
