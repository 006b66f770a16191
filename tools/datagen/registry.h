// The painter registry: each painter claims a file path (or a pattern of paths) of the data
// tree and paints the sheet the manifest gives for it.
#pragma once

#include <string>
#include <vector>

#include "paint/sheet.h"

namespace datagen {

using PaintFunction = void (*)(paint::Sheet& sheet);

struct Painter {
    const char* pattern;  // a path as the game opens it; '*' matches any run of characters
    paint::Storage storage;
    paint::Output output;
    PaintFunction paint;
};

// Define one static registration per painter in the painter's own source file; the build
// collects every source under tools/datagen, so adding a painter edits nothing else:
//   const datagen::PainterRegistration shipPainter{
//       {"data/jiki/jiki.BMP", paint::Storage::turned, paint::Output::cutout, &paintShip}};
struct PainterRegistration {
    explicit PainterRegistration(const Painter& painter);
};

// The claim for `path`: an exact claim wins over patterns, a longer pattern over a shorter.
const Painter* findPainter(const std::string& path);
// Patterns claimed more than once (a build error: two painters for one picture).
std::vector<std::string> duplicateClaims();

bool matchesPattern(const char* pattern, const char* path);

}  // namespace datagen
