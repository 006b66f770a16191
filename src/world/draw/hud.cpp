// The HUD: stock icons, score lines, the fade and the pause menu over the game frame.
#include "world/draw/hud.h"

#include <algorithm>
#include <iterator>

#include "shell/game_globals.h"
#include "platform/platform.h"
#include "stages/ending/staff_roll.h"
#include "world/scoring/result_tally.h"
#include "world/draw/text.h"

namespace {

// Ship icons stack down from the right end of the surface and bomb icons from the left, the first
// at y 4 and each next one 16 lower, so the third icon sits at y 36.
constexpr int kShipIconX = 596;
constexpr int kBombIconX = 4;
constexpr int kIconTop = 4;
constexpr int kIconStep = 16;

// Row and column are handed to drawTextLarge, where the surface x is 630 minus the row, so each
// next choice is 36 further along x and the five choices use rows 240 to 384; the dimming strength
// is 128 out of 255.
constexpr int kPauseDim = 128;
constexpr int kPauseColumn = 160;
constexpr int kPauseTitleRow = 160;
constexpr int kFirstChoiceRow = 240;
constexpr int kChoiceRowStep = 36;
constexpr int kDifficultyRow = 480;
constexpr const char* kPauseChoices[] = {"RESUME", "RESTART", "SAVE", "LOAD", "QUIT"};
constexpr const char* kDifficultyNames[] = {"EASY", "NORMAL", "HARD", "INSANE"};
constexpr int kDifficulties = 4;

struct HudIcons {
    int32_t ship;
    int32_t bomb;
};
HudIcons icons = {};

// The count is capped at kMaxHudIcons; a count of zero or less draws nothing because the loop
// never runs.
void drawIconColumn(int x, int count, int32_t icon) {
    const int shown = std::min(count, kMaxHudIcons);
    for (int i = 0; i < shown; ++i)
        drawImage(x, kIconTop + kIconStep * i, icon, 1);
}

void fillBlack(int x1, int y1, int x2, int y2) {
    drawBox(x1, y1, x2, y2, makeColor(0, 0, 0), 1);
}

// The black box covers the whole 640 x 480 surface at the given strength; the blend is then set
// back to opaque so later drawing is not dimmed as well.
void drawDimmedSurface(int alpha) {
    setBlendMode(kBlendAlpha, alpha);
    fillBlack(0, 0, 640, 480);
    setBlendMode(kBlendOpaque, 0);
}

// Difficulty comes from save slots too; an unknown one shows no name.
int difficultyIndex() {
    const int16_t difficulty = game.play.difficulty;
    return difficulty >= 0 && difficulty < kDifficulties ? difficulty : -1;
}

void drawStatusLines() {
    const GameProgress& play = game.play;
    // The ship column shows livesShown - 1 icons, so a livesShown of 1 shows no ship icon.
    drawIconColumn(kShipIconX, play.livesShown - 1, icons.ship);
    drawIconColumn(kBombIconX, play.values.bombs, icons.bomb);

    const int64_t score = play.values.score;
    drawTextSmall(3, 2, "SCORE");
    drawNumberSmall(score, 3, 2, 13);
    const int difficulty = difficultyIndex();
    // The hi-score line shows the larger of the stored record and the current score, so it climbs
    // with the score once the record is passed; an unknown difficulty stores 0 and so shows the
    // score itself.
    const int64_t stored = difficulty < 0 ? 0 : game.records.hiScore[difficulty];
    drawTextSmall(200, 2, "HI-SCORE");
    drawNumberSmall(std::max(stored, score), 200, 2, 16);
    drawTextSmall(400, 2, "FPS+");
    drawNumberSmall(game.present.fpsValue + 1, 400, 2, 6);
}

// The chosen item stays lit until a confirm, then blinks every two frames until it acts.
void drawPauseMenu(int pauseWait) {
    drawDimmedSurface(kPauseDim);
    drawTextLarge(kPauseTitleRow, kPauseColumn, "PAUSE", false);
    for (int item = 0; item < static_cast<int>(std::size(kPauseChoices)); ++item) {
        // Only the chosen item can be lit: with pauseWait at 0 or 1 it is lit, at 2 or 3 dark, at
        // 4 or 5 lit again, and it stays lit while pauseWait is 0.
        const bool lit = item == game.scene.pauseCursor && (pauseWait / 2) % 2 == 0;
        drawTextLarge(kFirstChoiceRow + kChoiceRowStep * item, kPauseColumn, kPauseChoices[item],
                      lit);
    }
    const int difficulty = difficultyIndex();
    if (difficulty >= 0) {
        drawTextLarge(kDifficultyRow, kPauseColumn, kDifficultyNames[difficulty], true);
    }
}

bool statusShown() {
    // The status lines show in control mode 0, and also during the stage-end flight while the
    // player is still alive.
    const bool stageEndFlight = game.map.stageEndCounter != 0 && game.ship.playerAlive;
    return game.ship.controlMode == 0 || stageEndFlight;
}

}  // namespace

void setHudIcons(int32_t shipIcon, int32_t bombIcon) {
    icons = {shipIcon, bombIcon};
}

// A positive shake offset blacks out a strip of that width on the near edge, and a negative one
// does the same on the far edge: shakeX -3 fills x 637 to 640.
void drawShakeBorders() {
    const int32_t sx = game.shake.shakeX;
    const int32_t sy = game.shake.shakeY;
    if (sx > 0) fillBlack(0, 0, sx, 480);
    if (sx < 0) fillBlack(640 + sx, 0, 640, 480);
    if (sy > 0) fillBlack(0, 0, 640, sy);
    if (sy < 0) fillBlack(0, 480 + sy, 640, 480);
}

void drawHud(int pauseWait) {
    // The screen fade is drawn after the status lines, staff roll and tally so it darkens all of
    // them, while the pause menu comes last and dims the surface again on its own.
    if (statusShown()) drawStatusLines();
    // The ending's scrolling lines and the stage-end tally are drawn here, under the fade.
    drawStaffRoll();
    drawResultTally();
    if (game.scene.screenFade > 0) drawDimmedSurface(game.scene.screenFade);
    if (game.scene.paused) drawPauseMenu(pauseWait);
}
