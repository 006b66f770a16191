// The result panel of the stage end: loaded at most once per stage entry.
#include "resources/image_state.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "platform/platform.h"

void loadResultImage() {
    ImageState& images = game.images;
    if (images.resultImageLoaded) return;
    images.resultImage = loadImage("data/result.bmp");
    images.resultImageLoaded = 1;
}

void releaseResultImage() {
    ImageState& images = game.images;
    if (images.resultImageLoaded) releaseHandle(images.resultImage);
    images.resultImage = 0;
    images.resultImageLoaded = 0;
}
