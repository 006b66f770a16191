#include "world/scoring/result_tally.h"

#include <algorithm>
#include <cstdio>

#include "shell/game_globals.h"
#include "platform/platform.h"
#include "world/scoring/item_images.h"
#include "world/scoring/items_state.h"
#include "world/scoring/score.h"
#include "world/draw/text.h"

namespace {

constexpr int16_t kEndingStage = 11;
constexpr int16_t kLastStage = 10;  // only its tally pays for the lives left
constexpr int32_t kSmallMedalPoints = 5000;
constexpr int32_t kLargeMedalPoints = 50000;
constexpr int32_t kLifePoints = 100000;
constexpr int kFigureDigits = 10;

// One tally line: from `shownFrom` a picture and a " * count" text, from `paidAt` the bonus,
// added once at that frame, and its figure.
struct TallyLine {
    int32_t shownFrom;
    int32_t paidAt;
    int imageX, imageY;  // top-left on the drawing surface
    int countRow;
    int figureRow;
};

constexpr TallyLine kSmallMedalLine = {80, 120, 440, 160, 160, 190};
constexpr TallyLine kLargeMedalLine = {160, 200, 370, 160, 230, 260};
constexpr TallyLine kLivesLine = {240, 280, 316, 176, 290, 330};
constexpr int kCountCol = 200;
constexpr int kFigureCol = 140;

// The score and high score close the tally, 10 digits each; their column keeps the whole
// field on the 480-wide display.
constexpr int kScoreRow = 272;
constexpr int kHiScoreRow = 318;
constexpr int kScoreCol = 296;

void fixBonuses(ResultTally& tally) {
    const GameProgress& play = game.play;
    tally.smallBonus = play.smallBonusCount * kSmallMedalPoints;
    tally.largeBonus = play.largeBonusCount * kLargeMedalPoints;
    tally.livesBonus = std::max(play.values.livesStock - 1, 0) * kLifePoints;
}

void drawTallyLine(const TallyLine& line, int32_t counter, int32_t image, int count,
                   int32_t bonus) {
    if (counter < line.shownFrom) return;
    drawImage(line.imageX, line.imageY, image, 1);
    char text[24];
    std::snprintf(text, sizeof text, " * %d", count);
    drawTextLarge(line.countRow, kCountCol, text, false);
    if (counter >= line.paidAt)
        drawNumberLarge(bonus, kFigureCol, line.figureRow, kFigureDigits, false);
}

}  // namespace

void drawResultTally() {
    const GameProgress& play = game.play;
    const int32_t counter = play.stageClearCounter;
    if (play.stage == kEndingStage || counter < 1) return;

    ResultTally& tally = game.itemTables.tally;
    // The HUD may draw the same counter twice (a paused frame): bonuses are paid once.
    const bool newFrame = counter != tally.lastCounter;
    tally.lastCounter = counter;
    if (newFrame) {
        if (counter == 1) fixBonuses(tally);
        const bool extendsAllowed = play.stage < kLastStage;
        if (counter == kSmallMedalLine.paidAt) addScore(tally.smallBonus, extendsAllowed);
        if (counter == kLargeMedalLine.paidAt) addScore(tally.largeBonus, extendsAllowed);
        if (play.stage == kLastStage && counter == kLivesLine.paidAt)
            addScore(tally.livesBonus, false);
    }

    const int32_t panel = resultPanelImage();
    if (panel != -1) {
        drawImage(240, 120, panel, 1);
        char title[16];
        std::snprintf(title, sizeof title, "stage%2d", play.stage);
        drawTextLarge(100, 184, title, false);
    }
    drawTallyLine(kSmallMedalLine, counter, itemImage(kItemSmallBonus, 0), play.smallBonusCount,
                  tally.smallBonus);
    drawTallyLine(kLargeMedalLine, counter, itemImage(kItemLargeBonus, 0), play.largeBonusCount,
                  tally.largeBonus);
    if (play.stage == kLastStage) {
        drawTallyLine(kLivesLine, counter, lifeIconImage(), tally.livesBonus / kLifePoints,
                      tally.livesBonus);
    }
    const int32_t score = play.values.score;
    const int difficulty = std::clamp<int>(play.difficulty, 0, 3);
    drawNumberLarge(score, kScoreCol, kScoreRow, kFigureDigits, false);
    drawNumberLarge(std::max(game.records.hiScore[difficulty], score), kScoreCol, kHiScoreRow,
                    kFigureDigits, false);
}
