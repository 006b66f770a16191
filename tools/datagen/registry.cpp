/*
 * Keeps the list of painters that static registrations append to, and answers which painter claims
 * a data path. Each PainterRegistration constructor pushes into a function-local static vector,
 * which is built on first use, so registrations in any file work whatever their initialisation
 * order. findPainter and duplicateClaims only read that list, so they give full answers only once
 * static initialisation is over.
 */
#include "registry.h"

#include <cstring>
#include <set>

namespace datagen {

namespace {

std::vector<Painter>& painters() {
    static std::vector<Painter> all;  // filled during static initialisation
    return all;
}

bool hasWildcard(const char* pattern) {
    return std::strchr(pattern, '*') != nullptr;
}

}  // namespace

PainterRegistration::PainterRegistration(const Painter& painter) {
    painters().push_back(painter);
}

// '*' tries every split, from an empty run up to the whole rest of the path; any other character
// must equal the path's. For "a*c" against "abc", '*' first tries "bc", which fails on 'c' against
// 'b', then "c", which matches.
bool matchesPattern(const char* pattern, const char* path) {
    if (*pattern == '\0') return *path == '\0';
    if (*pattern == '*') {
        for (const char* p = path;; ++p) {
            if (matchesPattern(pattern + 1, p)) return true;
            if (*p == '\0') return false;
        }
    }
    return *pattern == *path && matchesPattern(pattern + 1, path + 1);
}

const Painter* findPainter(const std::string& path) {
    const Painter* best = nullptr;
    size_t bestScore = 0;
    for (const Painter& p : painters()) {
        if (!matchesPattern(p.pattern, path.c_str())) continue;
        // An exact claim scores 1,000,000, above any pattern's length, so it always wins. Among
        // patterns, the longer text wins. Only a strictly higher score replaces `best`, so on a
        // tie the earlier entry in the list stays.
        const size_t score = hasWildcard(p.pattern) ? std::strlen(p.pattern) : 1'000'000;
        if (!best || score > bestScore) best = &p, bestScore = score;
    }
    return best;
}

// Compares pattern text only: a pattern registered three times appears twice in the result, and
// two different patterns that match the same path are not reported.
std::vector<std::string> duplicateClaims() {
    std::set<std::string> seen;
    std::vector<std::string> twice;
    for (const Painter& p : painters())
        if (!seen.insert(p.pattern).second) twice.push_back(p.pattern);
    return twice;
}

}  // namespace datagen
