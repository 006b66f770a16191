/*
 * Runs the item pop-ups in game.itemTables.popups. spawnPopup puts a kind and position into the
 * first free slot in the spawned state. On its next step, updatePopup sets the size and frame,
 * flips the frame every third frame and frees the pop-up after 160 frames. drawPopup shows only
 * active pop-ups that are on screen, and updatePopups does both steps for every slot each frame.
 */
#include "world/effects/popups.h"

#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "world/scoring/item_images.h"
#include "world/math/visibility.h"

namespace {

constexpr int32_t kPopupLifetime = 160;
constexpr int32_t kFlickerPeriod = 3;
// Half the length of the turned pictures: the level pictures are 96 long, the points 112.
constexpr int16_t kLevelPopupSize = 48;
constexpr int16_t kPointsPopupSize = 56;

}  // namespace

void spawnPopup(int popupKind, double x, double y) {
    // An unknown kind is dropped before any slot is touched.
    if (popupKind < 0 || popupKind >= kPopupKinds) return;
    for (InfoPopup& popup : game.itemTables.popups) {
        if (popup.state != kSlotFree) continue;
        popup = InfoPopup{};
        popup.state = kSlotSpawned;
        popup.popupKind = static_cast<int16_t>(popupKind);
        popup.x = x;
        popup.y = y;
        return;
    }
}

void updatePopup(int slot) {
    if (slot < 0 || slot >= kPopupSlots) return;
    InfoPopup& popup = game.itemTables.popups[slot];
    if (popup.state == kSlotFree) return;
    if (popup.state == kSlotSpawned) {
        // Kinds below kPopupPts5000 are the level pictures; the rest show points.
        popup.size = popup.popupKind < kPopupPts5000 ? kLevelPopupSize : kPointsPopupSize;
        popup.frame = 0;
        popup.state = kSlotActive;
    }
    popup.age += 1;
    // The frame flips between 0 and 1, becoming 1 at age 3 and 0 again at age 6, which makes the
    // pop-up flicker.
    if (popup.age % kFlickerPeriod == 0) popup.frame ^= 1;
    if (popup.age >= kPopupLifetime) popup.state = kSlotFree;
}

void drawPopup(int slot) {
    if (slot < 0 || slot >= kPopupSlots) return;
    const InfoPopup& popup = game.itemTables.popups[slot];
    // The half-length set at activation serves as the cull margin, so a pop-up in the spawned
    // state is never drawn.
    if (popup.state != kSlotActive || isOffscreen(popup.x, popup.y, popup.size, -1)) return;
    drawImageRotated(toScreenX(popup.x), toScreenY(popup.y), 1.0, 0.0,
                     popupImage(popup.popupKind, popup.frame), 1, 0);
}

void updatePopups() {
    for (int slot = 0; slot < kPopupSlots; ++slot) {
        updatePopup(slot);
        drawPopup(slot);
    }
}
