#include "shell/program.h"

#include "shell/platform/platform.h"

namespace {

// A still test card of coloured boxes, so that a window shows the layer is alive.
void drawTestCard() {
    struct Box {
        int x1, y1, x2, y2, r, g, b;
    };
    constexpr Box kBoxes[] = {
        {40, 40, 200, 200, 220, 40, 40},   {240, 40, 400, 200, 40, 200, 40},
        {440, 40, 600, 200, 40, 80, 220},  {40, 280, 600, 440, 200, 200, 200},
        {80, 320, 560, 400, 240, 200, 40},
    };
    for (const Box& box : kBoxes) {
        drawBox(box.x1, box.y1, box.x2, box.y2, makeColor(box.r, box.g, box.b), 1);
    }
}

}  // namespace

int runProgram() {
    setWindowMode(1);
    setLogFile(0);
    if (initLibrary() == -1) return -1;
    setWindowTitle("KORVANTH");
    setGraphMode(640, 480, 32, 60);
    while (processMessages() == 0) {
        clearDrawTarget();
        drawTestCard();
        flipScreen();
        delayMilliseconds(17);
    }
    endLibrary();
    return 0;
}
