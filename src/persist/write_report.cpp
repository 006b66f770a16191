#include "persist/write_report.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kShownFrames = 240;  // about four seconds

struct WriteReport {
    char text[48];
    int framesLeft;
};
WriteReport report = {};

// The name without its folders: the line must fit across the upright picture.
const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

void noteFailedWrite(const char* path) {
    std::fprintf(stderr, "korvanth: cannot write %s\n", path);
    std::snprintf(report.text, sizeof report.text, "NOT SAVED %s", baseName(path));
    report.framesLeft = kShownFrames;
}

const char* writeReportText() {
    return report.framesLeft > 0 ? report.text : nullptr;
}

void advanceWriteReport() {
    if (report.framesLeft > 0) --report.framesLeft;
}

void clearWriteReport() {
    report = {};
}
