// The display screen: window or full screen, resolution, aspect, SCREEN MODE and CONTROL MODE.
// Window mode and resolution need a new display pass; the others apply from the next frame.
#include "menus/menu_text.h"
#include "menus/title_menu.h"
#include "shell/game_globals.h"

namespace {

enum DisplayItem { kWindowMode, kResolution, kAspect, kScreenMode, kControlMode, kReturn, kCount };
constexpr MenuItem kDisplayItems[kCount] = {{"WINDOW MODE", 322},  {"RESOLUTION", 358},
                                            {"ASPECT RATIO", 394}, {"SCREEN MODE", 430},
                                            {"CONTROL MODE", 466}, {"RETURN", 502}};
constexpr int kValueY = 295;
constexpr int kPanelTo = 424;
constexpr int kAspectRatios = 3;
constexpr const char* kAspectTexts[kAspectRatios] = {"4:3", "16:10", "16:9"};

// A left or right press (no repeat) on an item.
void changeItem(int item, int step) {
    Options& o = game.options;
    switch (item) {
        case kWindowMode:
            o.windowed = !o.windowed;
            break;
        case kResolution:
            o.largeScreen = !o.largeScreen;
            if (!o.largeScreen) o.aspectRatio = 0;
            break;
        case kAspect:
            o.aspectRatio = static_cast<int16_t>(wrapStep(o.aspectRatio, step, kAspectRatios));
            if (o.aspectRatio != 0) o.largeScreen = 1;
            break;
        case kScreenMode:
            o.verticalScreen = !o.verticalScreen;
            if (o.verticalScreen) o.verticalControl = 1;
            break;
        case kControlMode:
            if (!o.verticalScreen) o.verticalControl = !o.verticalControl;
            break;
        default:
            break;
    }
}

const char* valueText(int item) {
    const Options& o = game.options;
    switch (item) {
        case kWindowMode:
            return o.windowed ? "ON" : "OFF";
        case kResolution:
            return o.largeScreen ? "1024*768" : "640*480";
        case kAspect:
            return kAspectTexts[wrapStep(o.aspectRatio, 0, kAspectRatios)];
        case kScreenMode:
            return o.verticalScreen ? "VERTICAL" : "SIDE";
        case kControlMode:
            return o.verticalControl ? "VERTICAL" : "SIDE";
        default:
            return "";
    }
}

}  // namespace

void runDisplayScreen(TitleMenu& menu) {
    MenuSettings& settings = game.menu;
    if (settings.displayCursorAfterRestart != 0) {
        menu.cursor = settings.displayCursorAfterRestart;
        settings.displayCursorAfterRestart = 0;
    }
    // Both directions are read before CONTROL MODE can change: the press that turns it must
    // not also move the cursor under the new mode.
    const int step = menu.confirmCounter == 0 ? leftRightStep(false) : 0;
    const int16_t item = menu.cursor;
    if (stepItemList(menu, kCount, 1u << kReturn) == kReturn) openScreen(menu, kConfigScreen, 0);
    if (step != 0) changeItem(item, step);

    const Options& o = game.options;
    if (o.windowed != menu.windowedAtEntry || o.largeScreen != menu.largeScreenAtEntry) {
        game.scene.displayRestart = 1;
        settings.displayCursorAfterRestart = menu.cursor;
    }
    if (!screenStillShown(menu)) return;
    drawItemList(menu, "DISPLAY", kDisplayItems, kCount, kItemY, kPanelTo);
    for (int i = 0; i < kReturn; ++i)
        drawMenuText(kDisplayItems[i].column, kValueY, valueText(i),
                     itemLit(i == menu.cursor, menu.confirmCounter));
}
