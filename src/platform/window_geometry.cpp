/*
 * Pure integer geometry with no display calls. fitShape letterboxes a shape into an output.
 * placeWindow reuses fitShape to shrink an oversized window into the desktop's usable area, less
 * the frame, and centres it. judgeFullScreen compares the real size against the assumed size,
 * allowing a grace time.
 */
#include "platform/window_geometry.h"

#include <cstdint>

ScreenRect fitShape(int outW, int outH, int shapeW, int shapeH) {
    // Any non-positive size returns the whole output unchanged, which also keeps the divisions
    // below from dividing by zero.
    if (outW <= 0 || outH <= 0 || shapeW <= 0 || shapeH <= 0) return {0, 0, outW, outH};
    int w = outW;
    // Full width is tried first, with 64-bit products against overflow: output 1920x1080 and shape
    // 4:3 give h = 2560, which is too tall, so w = 1080*4/3 = 1440, centred at x = 240.
    int h = int(int64_t(outW) * shapeH / shapeW);
    if (h > outH) {
        h = outH;
        w = int(int64_t(outH) * shapeW / shapeH);
    }
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

ScreenRect placeWindow(const ScreenRect& usable, const WindowBorders& borders, int width,
                       int height) {
    const int roomW = usable.w - borders.left - borders.right;
    const int roomH = usable.h - borders.top - borders.bottom;
    // With no room inside the frame, or a non-positive request, the asked size is kept at the
    // frame's top-left corner, uncentred.
    if (roomW <= 0 || roomH <= 0 || width <= 0 || height <= 0) {
        return {usable.x + borders.left, usable.y + borders.top, width, height};
    }
    ScreenRect inside = {0, 0, width, height};
    if (width > roomW || height > roomH) inside = fitShape(roomW, roomH, width, height);
    return {usable.x + borders.left + (roomW - inside.w) / 2,
            usable.y + borders.top + (roomH - inside.h) / 2, inside.w, inside.h};
}

FullScreenVerdict judgeFullScreen(int assumedW, int assumedH, int realW, int realH,
                                  int32_t msSinceRequest) {
    // An exact match is granted whatever the elapsed time; otherwise only the time decides.
    if (realW == assumedW && realH == assumedH) return FullScreenVerdict::kGranted;
    return msSinceRequest < kFullScreenGraceMs ? FullScreenVerdict::kWaiting
                                               : FullScreenVerdict::kRefused;
}
