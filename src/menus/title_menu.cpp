// The title menu: the scene between games. Its own per-frame loop shows the title picture and
// runs the current screen; it returns with a game set up or with the request to stop.
#include "menus/title_menu.h"
#include "audio/sound.h"
#include "input/buttons.h"
#include "input/input.h"
#include "menus/menu_text.h"
#include "menus/menus.h"
#include "persist/replay_files.h"
#include "platform/platform.h"
#include "shell/game_globals.h"
#include "shell/presentation.h"
#include "world/math/random.h"

namespace {

// The intro starts here only when the title opens during a screen fade. The timer counts down one
// per frame once that fade has reached 0.
constexpr int32_t kAnimatedIntro = 620;
constexpr int32_t kBackgroundFrom = 601;  // the backdrop shows once the intro timer is below
constexpr int32_t kSlideFrom = 580;       // the menu slides in once the timer is below
constexpr int32_t kLogoFadeUntil = 600;
// The slide grows by kSlideStep from 0, so it needs 24 frames to reach 192.
constexpr int16_t kMenuSlideDone = 192;
constexpr int16_t kSlideStep = 8;
constexpr int32_t kAlphaStep = 8;
// The counter stops at 8, so it cannot overflow; 8 is enough for the test against kItemsFromFrame.
constexpr int16_t kFramesOnScreenCap = 8;
constexpr int16_t kItemsFromFrame = 2;
// Once the cursor has stayed put this many frames on the main screen, the demo replay starts.
constexpr int16_t kDemoAfterIdleFrames = 2400;
constexpr int kLogoX = 540;
constexpr int kLogoY = 240;
constexpr int kTitleMusicSet = 0;

// The order must match kMainItems, because stepItemList returns the item's index.
enum MainItem { kNewGame, kContinue, kReplay, kPractice, kConfig, kQuit, kMainItemCount };
constexpr MenuItem kMainItems[kMainItemCount] = {{"NEW GAME", 250}, {"CONTINUE", 286},
                                                 {"REPLAY", 322},   {"PRACTICE", 358},
                                                 {"CONFIG", 394},   {"QUIT", 430}};
constexpr int kMainItemY = 64;
constexpr int kMainPanelTo = 214;  // past the ship of the title picture

constexpr int kDifficultyItemCount = 5;  // EASY .. INSANE, RETURN
constexpr MenuItem kDifficultyItems[kDifficultyItemCount] = {
    {"EASY", 322}, {"NORMAL", 358}, {"HARD", 394}, {"INSANE", 430}, {"RETURN", 466}};
constexpr int kDifficultyReturn = 4;
constexpr int kDifficultyPanelTo = 214;

// Setting startGame ends the loop in runTitleMenu, which then returns result 0. Stage 0 records
// that no game was chosen.
void endProgram(TitleMenu& menu) {
    game.scene.stageLoopEnd = 1;
    game.play.stage = 0;
    menu.result = 0;
    menu.startGame = true;
}

// A game that starts from a save slot of the first stage holding the new-game values can be
// recorded like a new game: its replay plays back from the same start.
bool startsLikeANewGame() {
    return game.play.stage == 1 && game.play.values == GameValues{};
}

// playMode 3 is set before the dialog opens. If the dialog could not be presented, the program
// ends. A cancel stays on the main screen.
void continueFromSlot(TitleMenu& menu) {
    game.play.playMode = 3;
    bool cancelled = true;
    const uint8_t presented = pauseLoadDialog(cancelled);
    menu.escape.armed = false;  // an Escape that cancelled the dialog does not end the program
    if (!presented) return endProgram(menu);
    if (cancelled) return;
    // A save holding a fresh first-stage game runs as mode 0, like a new game.
    if (startsLikeANewGame()) game.play.playMode = 0;
    menu.startGame = true;
}

void watchReplay(TitleMenu& menu) {
    game.play.playMode = 1;
    bool cancelled = true;
    // The browser's result decides the outcome: not presented ends the program, and cancelled
    // stays on the main screen. A chosen replay always starts from stage 1.
    const uint8_t presented = replayBrowser(cancelled);
    menu.escape.armed = false;
    if (!presented) return endProgram(menu);
    if (cancelled) return;
    game.play.stage = 1;
    menu.startGame = true;
}

void startDemo(TitleMenu& menu) {
    // idleFrames is cleared even when the demo fails to load, so the next attempt waits another
    // full 2400 frames.
    menu.idleFrames = 0;
    if (readDemoReplay() != ReplayRead::kLoaded) return;
    game.play.playMode = 2;
    game.play.stage = 1;
    menu.startGame = true;
}

void actOnMainItem(TitleMenu& menu, int item) {
    switch (item) {
        case kNewGame:
            game.play.playMode = 0;
            // The difficulty screen opens on the difficulty chosen last time.
            openScreen(menu, kDifficultyScreen, game.menu.lastDifficultyCursor);
            break;
        case kContinue:
            continueFromSlot(menu);
            break;
        case kReplay:
            watchReplay(menu);
            break;
        case kPractice:
            game.play.playMode = 3;
            game.play.practiceMode = 1;
            openScreen(menu, kDifficultyScreen, game.menu.lastDifficultyCursor);
            break;
        case kConfig:
            openScreen(menu, kConfigScreen, 0);
            break;
        case kQuit:
            endProgram(menu);
            break;
    }
}

void runMainScreen(TitleMenu& menu) {
    const int16_t before = menu.cursor;
    const int item = stepItemList(menu, kMainItemCount);
    // Any cursor movement restarts the idle count; otherwise the count grows by one per frame.
    menu.idleFrames = menu.cursor != before ? 0 : static_cast<int16_t>(menu.idleFrames + 1);
    if (item >= 0) actOnMainItem(menu, item);
    // The demo only starts when no game was chosen this frame, so a real choice wins over the
    // demo.
    if (menu.idleFrames == kDemoAfterIdleFrames && !menu.startGame) startDemo(menu);
    // After openScreen or a chosen game, nothing is drawn this frame. The next screen draws from
    // its own first frame.
    if (!screenStillShown(menu) || menu.startGame) return;
    drawItemList(menu, nullptr, kMainItems, kMainItemCount, kMainItemY, kMainPanelTo);
}

void runDifficultyScreen(TitleMenu& menu) {
    const int item = stepItemList(menu, kDifficultyItemCount);
    if (item == kDifficultyReturn) {
        openScreen(menu, kMainScreen, 0);
    } else if (item >= 0) {
        // Items 0..3 are the difficulties themselves, so the index is stored as the difficulty.
        game.play.difficulty = static_cast<int16_t>(item);
        game.menu.lastDifficultyCursor = static_cast<int16_t>(item);
        // Practice set playMode 3 on the main screen, and new game set 0. The difficulty screen
        // tells them apart only by this value.
        if (game.play.playMode != 0) {
            openScreen(menu, kPracticeScreen, 0);
        } else {
            game.play.stage = 1;
            menu.startGame = true;
        }
    }
    if (!screenStillShown(menu) || menu.startGame) return;
    drawItemList(menu, game.play.playMode != 0 ? "PRACTICE" : "NEW GAME", kDifficultyItems,
                 kDifficultyItemCount, kItemY, kDifficultyPanelTo);
}

using ScreenStep = void (*)(TitleMenu&);
// Indexed by TitleScreen value, so the order must follow the enum.
constexpr ScreenStep kScreens[kTitleScreenCount] = {
    runMainScreen,      runDifficultyScreen, runPracticeScreen, runConfigScreen,
    runKeyConfigScreen, runSoundScreen,      runDisplayScreen,  runPadConfigScreen,
    runDataResetScreen, runResetNoticeScreen};

// The first screen: the display screen after a display restart, the reset notice after a data
// reset, else the main screen.
int16_t firstScreen() {
    // resetAllData sets both flags; checking the reset notice first shows it instead of the
    // display screen.
    if (game.scene.dataResetNotice) return kResetNoticeScreen;
    if (game.scene.displayRestart != 0) return kDisplayScreen;
    return kMainScreen;
}

TitleMenu enterTitle() {
    TitleMenu menu{};
    menu.titleScreen = firstScreen();
    game.scene.displayRestart = 0;
    game.scene.dataResetNotice = 0;
    // Result 1 means a game was set up. endProgram is the only place that changes it, to 0.
    menu.result = 1;
    game.scene.stageLoopEnd = 0;
    game.scene.sceneFrame = 0;
    menu.logoImage = loadImage("data/titlelogo.png");
    menu.backImage = loadImage("data/titleback.bmp");
    menu.dialogImage = loadImage("data/dialog_sav.png");
    // An entry during a screen fade plays the intro. Otherwise the timer is 0 and the slide is
    // done, so the backdrop and items appear at once.
    const bool animated = game.scene.screenFade > 0;
    menu.introTimer = animated ? kAnimatedIntro : 0;
    menu.menuSlide = animated ? 0 : kMenuSlideDone;
    menu.windowedAtEntry = game.options.windowed;
    menu.largeScreenAtEntry = game.options.largeScreen;
    menu.escape = freshKey(kKeyEscape);
    // Each title entry restarts the random sequence from seed 1.
    seedRandom(1);
    game.play.playMode = 0;
    game.play.practiceMode = 0;
    loadMusicSet(kTitleMusicSet);
    playMusic(0);
    return menu;
}

// The value rises by step without passing target: (188, 192, 8) gives 192.
int32_t stepToward(int32_t value, int32_t target, int32_t step) {
    return value + step <= target ? value + step : target;
}

void drawBackdropAndLogo(TitleMenu& menu) {
    // backgroundAlpha starts at 0 from the value-initialized menu. Once the slide is done, it
    // rises 8 per frame and reaches 255 after 32 frames.
    if (menu.introTimer < kBackgroundFrom) {
        if (menu.backgroundAlpha < 255) setBlendMode(kBlendAlpha, menu.backgroundAlpha);
        drawImage(0, 0, menu.backImage, 0);
        setBlendMode(kBlendOpaque, 0);
    }
    if (menu.introTimer < kSlideFrom)
        menu.menuSlide =
            static_cast<int16_t>(stepToward(menu.menuSlide, kMenuSlideDone, kSlideStep));
    if (menu.menuSlide == kMenuSlideDone)
        menu.backgroundAlpha = stepToward(menu.backgroundAlpha, 255, kAlphaStep);

    if (menu.introTimer >= kLogoFadeUntil) {
        // The logo fades in as the timer falls. With a fade of 0, timer 620 gives l = 20 and alpha
        // 255 / 5 = 51. Timer 610 gives 85, and timer 600 gives 255. A remaining fade adds fade /
        // 8 to l, which keeps the logo dimmer.
        const double l = menu.introTimer + game.scene.screenFade / 8 - kLogoFadeUntil;
        const int alpha = static_cast<int>(255 / (0.2 * l + 1));
        if (alpha >= 1) {
            setBlendMode(kBlendAlpha, alpha);
            drawImageRotated(kLogoX, kLogoY, 1.0, 0.0, menu.logoImage, 1, 0);
            setBlendMode(kBlendOpaque, 0);
        }
    }
    // Below 601 the logo is drawn fully opaque on top of the backdrop.
    if (menu.introTimer < kBackgroundFrom)
        drawImageRotated(kLogoX, kLogoY, 1.0, 0.0, menu.logoImage, 1, 0);
}

void runTitleFrame(TitleMenu& menu) {
    SceneControl& scene = game.scene;
    // The intro waits for the screen fade to finish before counting down.
    if (scene.screenFade == 0 && menu.introTimer > 0) --menu.introTimer;
    menu.screenAtFrameStart = menu.titleScreen;
    scene.screenshotBlocked = 0;
    // The second argument is false only while the key configuration screen runs.
    readInput(false, menu.titleScreen != kKeyConfigScreen);

    drawBackdropAndLogo(menu);
    // A screen runs only when the slide is complete and it has been shown for at least two frames.
    // This keeps a confirm from the previous screen from acting on the new one.
    if (menu.framesOnScreen >= kItemsFromFrame && menu.menuSlide == kMenuSlideDone) {
        kScreens[menu.titleScreen](menu);
        if (menu.titleScreen != kMainScreen) menu.idleFrames = 0;
    }
    if (scene.screenFade > 0) {
        dimFrame(scene.screenFade);
        // The fade falls by 8 per frame and stops at 0.
        scene.screenFade = static_cast<int16_t>(scene.screenFade > 8 ? scene.screenFade - 8 : 0);
    }
    drawWriteReport();

    updateSounds();
    const bool presented = presentFrame();
    const bool escape = freshKeyPressed(menu.escape);
    // Three things end the title menu with result 0: a failed present, a fresh Escape, or a
    // display restart of 1. resetAllData requests that restart.
    if (!presented || escape || scene.displayRestart == 1) endProgram(menu);

    scene.sceneFrame = advanceFrameCounter(scene.sceneFrame);
    if (menu.framesOnScreen < kFramesOnScreenCap) ++menu.framesOnScreen;
    // A new screen restarts its frame count, so it waits two frames again before taking input.
    if (menu.titleScreen != menu.screenAtFrameStart) {
        menu.framesOnScreen = 0;
        scene.sceneFrame = 0;
    }
}

}  // namespace

// Runs frames until a game is set up or a stop is requested, then frees the three images, clears
// the fade and stops the music. It returns 1 to start the game and 0 to stop.
uint8_t runTitleMenu() {
    TitleMenu menu = enterTitle();
    while (!menu.startGame)
        runTitleFrame(menu);
    releaseHandle(menu.logoImage);
    releaseHandle(menu.backImage);
    releaseHandle(menu.dialogImage);
    game.scene.screenFade = 0;
    stopMusic();
    return menu.result;
}
