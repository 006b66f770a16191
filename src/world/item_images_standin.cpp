// Stand-in until the common images have their loader: items, pop-ups and the tally panel
// draw nothing.
#include "world/item_images.h"

int32_t itemImage(int, int) {
    return -1;
}
int32_t popupImage(int, int) {
    return -1;
}
int32_t resultPanelImage() {
    return -1;
}
int32_t lifeIconImage() {
    return -1;
}
