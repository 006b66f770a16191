// The arithmetic of the window and the full screen, kept apart from SDL so that it can be
// tested without a display: where the picture goes on the output, where a window fits on the
// desktop, and whether a full-screen request was granted.
#pragma once

#include <cstdint>

struct ScreenRect {
    int x, y, w, h;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct WindowBorders {
    int top, left, bottom, right;  // the frame the window manager draws around the window
    friend bool operator==(const WindowBorders&, const WindowBorders&) = default;
};

// The largest rectangle of proportions shapeW : shapeH centred in an output of outW x outH.
ScreenRect fitShape(int outW, int outH, int shapeW, int shapeH);

// The inside of a window of width x height placed in the usable area of the desktop (without
// panels), its frame included: as asked when it fits, else shrunk in proportion; centred.
ScreenRect placeWindow(const ScreenRect& usable, const WindowBorders& borders, int width,
                       int height);

enum class FullScreenVerdict : uint8_t { kGranted, kWaiting, kRefused };

// A window manager grants full screen by resizing the window, some time after the request; a
// display without one never does. The window's real size is compared with the size SDL assumes
// for it; after kFullScreenGraceMs the request counts as refused.
constexpr int32_t kFullScreenGraceMs = 1000;
FullScreenVerdict judgeFullScreen(int assumedW, int assumedH, int realW, int realH,
                                  int32_t msSinceRequest);
