/*
 * Looks up image handles in game.images for items, pop-ups, the result panel and the life icon.
 * Most lookups return -1 for an unknown kind or frame, which callers draw as nothing.
 */
#include "world/scoring/item_images.h"

#include "shell/game_globals.h"
#include "world/scoring/items_state.h"

namespace {
constexpr int kItemFrames = 4;
constexpr int kPopupFrames = 2;
}  // namespace

int32_t itemImage(int itemKind, int frame) {
    if (itemKind < 0 || itemKind >= kItemKinds || frame < 0 || frame >= kItemFrames) return -1;
    return game.images.common.items[itemKind][frame];
}

int32_t popupImage(int popupKind, int frame) {
    if (frame < 0 || frame >= kPopupFrames) return -1;
    const CommonImages& images = game.images.common;
    // Kinds from kPopupLevel1 up to kPopupPts5000 index levelPopups by the kind itself.
    if (popupKind >= kPopupLevel1 && popupKind < kPopupPts5000)
        return images.levelPopups[popupKind][frame];
    if (popupKind == kPopupPts5000) return images.pts5000Popup[frame];
    if (popupKind == kPopupPts100) return images.pts100Popup[frame];
    return -1;
}

int32_t resultPanelImage() {
    // Returns -1 until the result image has been loaded, so nothing is drawn before then.
    return game.images.resultImageLoaded ? game.images.resultImage : -1;
}

int32_t lifeIconImage() {
    return game.images.common.livesIcon;
}
