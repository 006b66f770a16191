// The game-over screen and its "GAME END" form: score and high score, then SAVE REPLAY,
// CONTINUE and QUIT (or SAVE REPLAY and EXIT), over the last picture of the game.
#include <algorithm>

#include "audio/sound.h"
#include "input/buttons.h"
#include "input/input.h"
#include "menus/menu_model.h"
#include "menus/menu_text.h"
#include "menus/menus.h"
#include "persist/option_files.h"
#include "persist/replay_files.h"
#include "shell/game_globals.h"
#include "shell/presentation.h"
#include "world/draw/hud.h"

namespace {

enum GameOverItem { kSaveReplay = 0, kContinue = 1, kQuit = 2 };
constexpr int32_t kItemsShownFrom = 16;
constexpr int32_t kExitChosen = 992;
constexpr int32_t kScreenEnds = 1000;
constexpr int kGameOverMusicSet = 12;
constexpr int kBackdropDim = 160;
constexpr int kItemY = 80;
constexpr int kScoreDigits = 9;  // up to 10 digits

struct GameOverScreen {
    bool gameEnd;
    int16_t cursor;
    int16_t confirmCounter;
    int32_t screenFrames;
    bool replaySaveUnavailable;
    FreshKey escape;
    FreshKey reset;
};

int16_t itemCount(const GameOverScreen& s) {
    return s.gameEnd ? 2 : 3;
}

// The first item the cursor can reach. In playback only the way out is offered, so a confirm
// can never turn a replay into live play.
int16_t firstSelectable(const GameOverScreen& s) {
    if (game.play.playMode == 1) return static_cast<int16_t>(itemCount(s) - 1);
    return s.replaySaveUnavailable ? 1 : 0;
}

bool confirmPressedHere() {
    return confirmPressed() || padCounter(game.options.padConfig[kPadBomb]) == 1;
}

// A game over shows where the game was lost, dimmed; a game end has its last picture behind
// it already (the tally or the staff roll), so it shows on black.
void draw(const GameOverScreen& s) {
    if (!s.gameEnd) {
        drawWorld(0);
        dimFrame(kBackdropDim);
    }
    drawMenuText(90, s.gameEnd ? 179 : 169, s.gameEnd ? "GAME END" : "GAME OVER", true);
    const int32_t score = game.play.values.score;
    const int difficulty = std::clamp<int>(game.play.difficulty, 0, 3);
    drawMenuText(262, 90, "SCORE", false);
    drawMenuNumber(262, 208, score, kScoreDigits, false);
    drawMenuText(290, 90, "HI-SCORE", false);
    drawMenuNumber(290, 208, std::max(game.records.hiScore[difficulty], score), kScoreDigits,
                   false);
    if (s.screenFrames < kItemsShownFrom || s.screenFrames >= kExitChosen) return;
    auto lit = [&](int item) { return itemLit(item == s.cursor, s.confirmCounter); };
    drawMenuText(360, kItemY, "SAVE REPLAY", !s.replaySaveUnavailable && lit(kSaveReplay));
    if (s.gameEnd) {
        drawMenuText(400, kItemY, "EXIT", lit(1));
    } else {
        drawMenuText(400, kItemY, "CONTINUE", lit(kContinue));
        drawMenuText(440, kItemY, "QUIT", lit(kQuit));
    }
}

void act(GameOverScreen& s) {
    const bool exit = s.gameEnd ? s.cursor == 1 : s.cursor == kQuit;
    if (s.cursor == kSaveReplay) {
        if (s.replaySaveUnavailable) return;
        writeReplayFile();
        s.replaySaveUnavailable = true;
        s.cursor = 1;
    } else if (exit) {
        game.play.stage = 0;
        s.screenFrames = kExitChosen;
    } else {
        game.play.continueUsed = 1;
        game.scene.endReason = 3;
        s.screenFrames = kExitChosen;
    }
}

}  // namespace

uint8_t runGameOverScreen(bool gameEnd) {
    stopAllEffects();
    if (game.play.playMode == 2) {
        game.play.stage = 0;
        return 1;
    }
    const int difficulty = game.play.difficulty;
    if (game.play.playMode == 0 && difficulty >= 0 && difficulty < 4 &&
        game.play.values.score > game.records.hiScore[difficulty]) {
        saveHighScore();
    }
    if (!gameEnd) {
        loadMusicSet(kGameOverMusicSet);
        playMusic(0);
    }
    GameOverScreen s{gameEnd,
                     0,
                     0,
                     0,
                     game.play.playMode != 0,
                     freshKey(kKeyEscape),
                     freshKey(game.options.keyConfig[kKeyButtonReset])};
    s.cursor = firstSelectable(s);
    uint8_t presented = 1;
    while (s.screenFrames < kScreenEnds) {
        readInput(false, true);
        if (s.confirmCounter == 0)
            s.cursor = menuCursor(s.cursor, firstSelectable(s), itemCount(s));
        draw(s);
        if (s.screenFrames < kItemsShownFrom || s.screenFrames >= kExitChosen) ++s.screenFrames;
        drawWriteReport();
        updateSounds();
        presented = presentFrame();
        const bool itemsShown = s.screenFrames >= kItemsShownFrom && s.screenFrames < kExitChosen;
        if (s.confirmCounter == 0 && itemsShown && confirmPressedHere()) {
            startConfirm(s.confirmCounter);
        } else if (confirmCountActs(s.confirmCounter)) {
            act(s);
        }
        const bool escape = freshKeyPressed(s.escape);
        const bool reset = freshKeyPressed(s.reset);
        if (escape || reset || !presented) {
            game.play.stage = 0;
            return presented;
        }
    }
    return presented;
}
