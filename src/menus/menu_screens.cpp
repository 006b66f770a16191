// Pieces every title screen is made of: changing screens, the item list with its confirm, and
// the dialog picture with a YES / NO question.
#include "input/buttons.h"
#include "menus/menu_text.h"
#include "menus/title_menu.h"
#include "shell/game_globals.h"

void openScreen(TitleMenu& menu, int16_t screen, int16_t cursor) {
    menu.titleScreen = screen;
    menu.cursor = cursor;
}

int stepItemList(TitleMenu& menu, int16_t count, uint32_t confirmable) {
    if (menu.confirmCounter == 0) {
        menu.cursor = menuCursor(menu.cursor, 0, count);
        if (confirmPressed() && ((confirmable >> menu.cursor) & 1u))
            startConfirm(menu.confirmCounter);
        return -1;
    }
    return confirmCountActs(menu.confirmCounter) ? menu.cursor : -1;
}

void drawItemList(const TitleMenu& menu, const char* header, const MenuItem* items, int count,
                  int y, int panelTo) {
    const int firstColumn = header != nullptr ? kHeaderColumn : items[0].column;
    drawMenuPanel(firstColumn, items[count - 1].column, header != nullptr ? kHeaderY : y, panelTo);
    if (header != nullptr) drawMenuText(kHeaderColumn, kHeaderY, header, true);
    for (int i = 0; i < count; ++i) {
        drawMenuText(items[i].column, y, items[i].text,
                     itemLit(i == menu.cursor, menu.confirmCounter));
    }
}
