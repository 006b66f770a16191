// The practice settings screen: stage, rank, both weapons and the bomb stock, then START.
#include <cstdio>

#include "menus/menu_text.h"
#include "menus/title_menu.h"
#include "shell/game_globals.h"

namespace {

// The order sets the cursor index, the column in kItemColumns and the bit in kConfirmable, so all
// three must change together.
enum PracticeItem {
    kStage,
    kRank,
    kLeftKind,
    kLeftLevel,
    kRightKind,
    kRightLevel,
    kBombStock,
    kStart,
    kReturn,
    kPracticeItemCount
};
constexpr int16_t kItemColumns[kPracticeItemCount] = {250, 286, 322, 358, 394, 430, 466, 502, 538};
constexpr int kPracticeY = 64;
constexpr int kPanelTo = 448;
// Only START (bit 7) and RETURN (bit 8) take a confirm. The value items change only with
// left/right.
constexpr uint32_t kConfirmable = (1u << kStart) | (1u << kReturn);
constexpr int kRanks = 100;
constexpr int kWeaponKinds = 3;
// Levels 0..5, where 0 is shown as disabled.
constexpr int kWeaponLevels = 6;
// Bomb stock 0..10.
constexpr int kBombChoices = 11;
// Rank 0..99 becomes a game rank of 0..990.
constexpr int kRankToGame = 10;

// The texts of the left (0) and right (1) weapon items.
struct WeaponTexts {
    // Indexed directly by practiceWeaponKind, which wrapping keeps in 0..2.
    const char* kinds[kWeaponKinds];
    // A format with one %d for levels 1..5.
    const char* levelFormat;
    const char* disabled;
};
constexpr WeaponTexts kWeaponTexts[2] = {
    {{"LEFT WEAPON KIND    RED", "LEFT WEAPON KIND  GREEN", "LEFT WEAPON KIND   BLUE"},
     "LEFT WEAPON     LEVEL %d",
     "LEFT WEAPON     DISABLE"},
    {{"RIGHT WEAPON KIND   RED", "RIGHT WEAPON KIND GREEN", "RIGHT WEAPON KIND  BLUE"},
     "RIGHT WEAPON    LEVEL %d",
     "RIGHT WEAPON    DISABLE"},
};

// Only stages already reached on the chosen difficulty can be chosen; with none reached yet
// (a fresh or reset game) the first stage is the one offered.
int reachedStages() {
    const int difficulty = game.play.difficulty;
    // A difficulty outside 0..3 counts as nothing reached.
    const int reached =
        difficulty >= 0 && difficulty < 4 ? game.records.highestStage[difficulty] : 0;
    // A record of 0 or 1 both give one stage, so the stage modulus is never below 1. A record of 4
    // allows indices 0..3.
    return reached > 1 ? reached : 1;
}

void changeItem(int item, int step) {
    MenuSettings& p = game.menu;
    // The lambda writes the wrapped value back into the setting. Example: practiceRank 0 with step
    // -1 becomes 99.
    auto wrap = [step](int16_t& value, int modulus) {
        value = static_cast<int16_t>(wrapStep(value, step, modulus));
    };
    switch (item) {
        case kStage:
            // An index left past a smaller range comes back inside on the next step: index 5 with
            // 3 stages and step +1 gives 0.
            wrap(p.practiceStageIndex, reachedStages());
            break;
        case kRank:
            wrap(p.practiceRank, kRanks);
            break;
        case kLeftKind:
            wrap(p.practiceWeaponKind[0], kWeaponKinds);
            break;
        case kLeftLevel:
            wrap(p.practiceWeaponLevel[0], kWeaponLevels);
            break;
        case kRightKind:
            wrap(p.practiceWeaponKind[1], kWeaponKinds);
            break;
        case kRightLevel:
            wrap(p.practiceWeaponLevel[1], kWeaponLevels);
            break;
        case kBombStock:
            wrap(p.practiceBombs, kBombChoices);
            break;
        // START and RETURN ignore left/right.
        default:
            break;
    }
}

void startPractice() {
    const MenuSettings& p = game.menu;
    GameProgress& play = game.play;
    // The stage is the index plus 1. The rank is scaled by 10, so practiceRank 42 gives 420.
    play.stage = static_cast<int16_t>(p.practiceStageIndex + 1);
    for (int pod = 0; pod < 2; ++pod) {
        play.values.weaponKind[pod] = p.practiceWeaponKind[pod];
        play.values.weaponLevel[pod] = p.practiceWeaponLevel[pod];
    }
    play.values.rank = static_cast<int16_t>(kRankToGame * p.practiceRank);
    play.values.bombs = p.practiceBombs;
}

// The practice values change only by wrapping inside their ranges, so each text fits its line.
void itemText(int item, char (&text)[32]) {
    const MenuSettings& p = game.menu;
    // Items that are not weapons get pod 1, which their cases never use.
    const int pod = item == kLeftKind || item == kLeftLevel ? 0 : 1;
    const WeaponTexts& weapon = kWeaponTexts[pod];
    switch (item) {
        case kStage:
            // %2d keeps one- and two-digit values in the same place on the line.
            std::snprintf(text, sizeof text, "STAGE                %2d", p.practiceStageIndex + 1);
            break;
        case kRank:
            std::snprintf(text, sizeof text, "RANK                 %2d", p.practiceRank);
            break;
        case kLeftKind:
        case kRightKind:
            std::snprintf(text, sizeof text, "%s", weapon.kinds[p.practiceWeaponKind[pod]]);
            break;
        case kLeftLevel:
        case kRightLevel:
            // Level 0 shows the DISABLE text. Other levels go through the level format.
            if (p.practiceWeaponLevel[pod] == 0) {
                std::snprintf(text, sizeof text, "%s", weapon.disabled);
            } else {
                std::snprintf(text, sizeof text, weapon.levelFormat, p.practiceWeaponLevel[pod]);
            }
            break;
        case kBombStock:
            std::snprintf(text, sizeof text, "BOMB STOCK           %2d", p.practiceBombs);
            break;
        default:
            // The default case covers only START and RETURN here.
            std::snprintf(text, sizeof text, "%s", item == kStart ? "START" : "RETURN");
            break;
    }
}

}  // namespace

void runPracticeScreen(TitleMenu& menu) {
    // Values change only while no confirm count runs, so they stay fixed while START blinks.
    if (menu.confirmCounter == 0) {
        const int step = leftRightStep(true);
        if (step != 0) changeItem(menu.cursor, step);
    }
    // stepItemList gives the cursor index on the frame the confirm count finishes, and -1
    // otherwise.
    const int item = stepItemList(menu, kPracticeItemCount, kConfirmable);
    if (item == kReturn) openScreen(menu, kDifficultyScreen, game.menu.lastDifficultyCursor);
    if (item == kStart) {
        startPractice();
        menu.startGame = true;
    }
    // Nothing is drawn on the frame the game starts.
    if (!screenStillShown(menu) || menu.startGame) return;
    drawMenuPanel(kItemColumns[0], kItemColumns[kPracticeItemCount - 1], kPracticeY, kPanelTo);
    for (int i = 0; i < kPracticeItemCount; ++i) {
        // 32 characters hold each line. snprintf cuts any longer text.
        char text[32];
        itemText(i, text);
        drawMenuText(kItemColumns[i], kPracticeY, text,
                     itemLit(i == menu.cursor, menu.confirmCounter));
    }
}
