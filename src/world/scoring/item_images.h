// The image handles the items, pop-ups and result tally draw with. A handle of -1 draws nothing.
#pragma once

#include <cstdint>

int32_t itemImage(int itemKind, int frame);    // 4 frames per kind
int32_t popupImage(int popupKind, int frame);  // 2 frames per kind
int32_t resultPanelImage();                    // "data/result.bmp", once loaded
int32_t lifeIconImage();                       // "data/jiki/zanki.bmp"
