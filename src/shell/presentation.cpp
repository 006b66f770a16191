#include "shell/presentation.h"

#include <cstdint>
#include <cstdlib>

#include "shell/game_globals.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {
// Sleeping is coarse; the last couple of milliseconds before the deadline are polled so the
// frame period stays exact without burning a core for the whole wait.
constexpr int kPollMarginMs = 2;

struct ScreenSize {
    int width, height;
};

ScreenSize screenSize() {
    if (game.options.largeScreen) return {1024, 768};
    return {640, 480};
}

// Copies the finished frameTarget picture onto the back buffer in the chosen screen mode.
void showFrameTarget() {
    const ScreenSize screen = screenSize();
    setDrawFilter(1);
    if (game.options.verticalScreen == 1) {
        const bool large = game.options.largeScreen;
        drawVerticalFrame(large ? 224 : 140, large ? 800 : 500, screen.height);
    } else {
        drawImageStretched(aspectX(0), 0, aspectX(screen.width), screen.height,
                           game.present.frameTarget, 1);
    }
    setDrawFilter(0);
}

// The millisecond clock wraps, so two readings are compared by their wrapped difference.
int32_t msBetween(int32_t earlier, int32_t later) {
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

void countFrameForFps() {
    PresentationState& p = game.present;
    p.fpsFrames += 1;
    const int32_t now = getMilliseconds();
    if (std::abs(static_cast<int64_t>(msBetween(p.fpsLastMs, now))) > 1000) {
        p.fpsLastMs = now;
        p.fpsValue = p.fpsFrames;
        p.fpsFrames = 0;
    }
}

// Waits until framePeriodMs have passed since the previous frame's wait ended. The headless
// clock only moves when told to, so there the whole wait is a delay.
void waitForFramePeriod() {
    PresentationState& p = game.present;
    const int pollMargin = isHeadless() ? 0 : kPollMarginMs;
    int32_t now = getMilliseconds();
    int32_t elapsed = msBetween(p.lastFrameMs, now);
    // A reading before the last frame's end cannot be waited out; it ends the wait.
    while (elapsed >= 0 && elapsed < p.framePeriodMs) {
        const int remaining = p.framePeriodMs - elapsed;
        if (remaining > pollMargin) delayMilliseconds(remaining - pollMargin);
        now = getMilliseconds();
        elapsed = msBetween(p.lastFrameMs, now);
    }
    p.lastFrameMs = now;
}
}  // namespace

bool presentFrame() {
    PresentationState& p = game.present;
    if (p.frameSkip != 0) return true;
    if (game.scene.displayRestart == 1) return false;

    if (p.frameTargetActive == 0) {
        takeScreenshot(false);
    } else {
        takeScreenshot(true);
        setDrawTarget(kBackBuffer);
        p.frameTargetActive = 0;
        showFrameTarget();
    }
    countFrameForFps();
    const bool keepGoing = processMessages() != -1;

    flipScreen();
    setDrawTarget(kBackBuffer);
    p.frameTargetActive = 0;
    clearDrawTarget();
    waitForFramePeriod();
    prepareFrameTarget();
    return keepGoing;
}

void prepareFrameTarget() {
    const Options& o = game.options;
    PresentationState& p = game.present;
    if (o.verticalScreen == 1 || o.largeScreen == 1 || o.aspectRatio != 0) {
        setDrawTarget(p.frameTarget);
        drawBox(0, 0, 640, 480, makeColor(0, 0, 0), 1);
        p.frameTargetActive = 1;
    } else if (p.frameTargetActive) {
        setDrawTarget(kBackBuffer);
        p.frameTargetActive = 0;
    }
}
