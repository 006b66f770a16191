// The configuration list, the sound screen and the data reset with its notice.
#include "audio/sound.h"
#include "menus/menu_text.h"
#include "menus/title_menu.h"
#include "persist/data_reset.h"
#include "platform/platform.h"
#include "shell/game_globals.h"

namespace {

enum ConfigItem { kKeyConfig, kPadConfig, kSound, kDisplay, kDataReset, kReturn, kConfigCount };
constexpr MenuItem kConfigItems[kConfigCount] = {{"KEY CONFIG", 322}, {"PAD CONFIG", 358},
                                                 {"SOUND", 394},      {"DISPLAY", 430},
                                                 {"DATA RESET", 466}, {"RETURN", 502}};
constexpr int16_t kNoAnswer = 1;
constexpr int kPanelTo = 264;

enum SoundItem { kSeVolume, kMusicVolume, kSoundReturn, kSoundCount };
constexpr MenuItem kSoundItems[kSoundCount] = {
    {"SE VOLUME", 322}, {"MUSIC VOLUME", 358}, {"RETURN", 394}};
// The values stand clear of the longest label, "MUSIC VOLUME".
constexpr int kVolumeY = 280;
constexpr int kVolumeDigits = 3;
constexpr int kSoundPanelTo = 344;
constexpr int kTitleMusicSet = 0;
// The sample the SE volume plays at its new level: a pick-up, as loud as the game's effects.
constexpr int kSampleEffect = 4;

constexpr YesNoLayout kResetQuestion = {240, 80, "initialization", 299, 130, 335, 359, 200, 180};
// The notice centres its lines under the question's.
constexpr int kNoticeLineColumn = 327;
constexpr int kNoticeLineY = 178;
constexpr int kNoticeOkY = 226;

void returnToConfig(TitleMenu& menu) {
    openScreen(menu, kConfigScreen, 0);
}

int16_t steppedVolume(int16_t volume, int step) {
    const int next = volume + step;
    return static_cast<int16_t>(next < 0 ? 0 : next > 100 ? 100 : next);
}

void changeVolume(int item, int step) {
    Options& o = game.options;
    if (item == kSeVolume) {
        o.seVolume = steppedVolume(o.seVolume, step);
        applyEffectVolume(0);
        requestEffect(kSampleEffect);
    } else if (item == kMusicVolume) {
        o.musicVolume = steppedVolume(o.musicVolume, step);
        applyMusicVolume();
        // Music raised from silence starts the title tune, which silence had not loaded.
        if (game.sound.currentTrack < 0) {
            loadMusicSet(kTitleMusicSet);
            playMusic(0);
        }
    }
}

}  // namespace

void runConfigScreen(TitleMenu& menu) {
    switch (stepItemList(menu, kConfigCount)) {
        case kKeyConfig:
            openScreen(menu, kKeyConfigScreen, 0);
            break;
        case kPadConfig:
            openScreen(menu, kPadConfigScreen, 0);
            break;
        case kSound:
            openScreen(menu, kSoundScreen, 0);
            break;
        case kDisplay:
            menu.windowedAtEntry = game.options.windowed;
            menu.largeScreenAtEntry = game.options.largeScreen;
            openScreen(menu, kDisplayScreen, 0);
            break;
        case kDataReset:
            openScreen(menu, kDataResetScreen, kNoAnswer);
            break;
        case kReturn:
            openScreen(menu, kMainScreen, 0);
            break;
        default:
            break;
    }
    if (!screenStillShown(menu)) return;
    drawItemList(menu, "CONFIG", kConfigItems, kConfigCount, kItemY, kPanelTo);
}

void runSoundScreen(TitleMenu& menu) {
    if (menu.confirmCounter == 0) changeVolume(menu.cursor, leftRightStep(true));
    if (stepItemList(menu, kSoundCount, 1u << kSoundReturn) == kSoundReturn) returnToConfig(menu);
    if (!screenStillShown(menu)) return;
    drawItemList(menu, "SOUND", kSoundItems, kSoundCount, kItemY, kSoundPanelTo);
    const int16_t volumes[2] = {game.options.seVolume, game.options.musicVolume};
    for (int i = 0; i < 2; ++i) {
        drawMenuNumber(kSoundItems[i].column, kVolumeY, volumes[i], kVolumeDigits,
                       itemLit(i == menu.cursor, menu.confirmCounter));
    }
}

void runDataResetScreen(TitleMenu& menu) {
    const int answer = stepItemList(menu, 2);
    if (answer == 0) resetAllData();
    if (answer >= 0) returnToConfig(menu);
    if (!screenStillShown(menu)) return;
    drawYesNo(kResetQuestion, menu.dialogImage, menu.cursor, menu.confirmCounter);
}

// After a data reset the title opens here: the player sees that the reset happened before the
// configuration list comes back with every option at its default.
void runResetNoticeScreen(TitleMenu& menu) {
    if (stepItemList(menu, 1) == 0) returnToConfig(menu);
    if (!screenStillShown(menu)) return;
    drawImage(kResetQuestion.pictureX, kResetQuestion.pictureY, menu.dialogImage, 1);
    drawMenuText(kResetQuestion.questionColumn, kResetQuestion.questionY, "initialization", true);
    drawMenuText(kNoticeLineColumn, kNoticeLineY, "COMPLETE", true);
    drawMenuText(kResetQuestion.noColumn, kNoticeOkY, "OK", itemLit(true, menu.confirmCounter));
}
