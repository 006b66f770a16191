#include "stage_checks.h"

#include <algorithm>
#include <vector>

#include "enemies/enemy_spawn.h"
#include "stages/stage_bosses.h"

namespace {

constexpr int kStopCode = 80;
constexpr int kTargetCode = 81;
constexpr int kStartCode = 83;
constexpr int kFirstCheckpointCode = 84;
constexpr int kFirstLoopCode = 92;  // 92/93 the first loop's ends, 94/95 the second's
constexpr int kScreenColumns = 20;
// Kinds a stage's code looks for in one layer, so the map must place them there.
struct PlacedInLayer {
    int stage;
    int32_t kind;
    int32_t code;
    const char* why;
};
constexpr PlacedInLayer kPlacedInLayer[] = {
    {1, 30, 190, "the mid-boss is placed with kind=190 (the layer the generators look in)"},
    {5, 28, 36, "a train's engine is placed with kind=36 (the layer its cars couple on in)"},
};
constexpr int kBossKind = 24;
constexpr int kDecorationLayer = 6;
constexpr int kCentreRow = 17;  // rows from here on lie on or below the field's centre line
// The stages whose bosses stand in their maps; the others are checked as theirs arrive.
constexpr int kStagesWithTheirCast[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kOrbitKeeperCode = 3;  // layer 0, stage kind 27

// A loop that a boss's fall lets go, rather than the stage end: stage 4's basin, which the
// floating fortress releases so that the chase reaches the second boss. The boss must come at
// or before the loop's last column; the stage targets may come after it.
struct BossLoop {
    int stage;
    int loop;
    int32_t bossKind;
};
constexpr BossLoop kBossLoops[] = {{4, 0, 24}};

const BossLoop* bossLoop(int stage, int loop) {
    for (const BossLoop& b : kBossLoops) {
        if (b.stage == stage && b.loop == loop) return &b;
    }
    return nullptr;
}

struct Loop {
    int first = -1;
    int last = -1;
    int line = 0;
};

struct Layout {
    int start = 0;
    int stop = -1;
    int stopLine = 0;
    int targets = 0;
    int firstCheckpoint = -1;
    int firstCheckpointLine = 0;
    Loop loops[2];
};

Layout layoutOf(const StageDraft& d) {
    Layout l;
    for (const Marker& m : d.markers) {
        if (m.code == kStopCode) {
            l.stop = m.column;
            l.stopLine = m.line;
        } else if (m.code == kTargetCode) {
            l.targets += 1;
        } else if (m.code == kStartCode) {
            l.start = m.column;
        } else if (m.code == kFirstCheckpointCode) {
            l.firstCheckpoint = m.column;
            l.firstCheckpointLine = m.line;
        } else if (m.code >= kFirstLoopCode && m.code < kFirstLoopCode + 4) {
            Loop& loop = l.loops[(m.code - kFirstLoopCode) / 2];
            ((m.code - kFirstLoopCode) % 2 == 0 ? loop.first : loop.last) = m.column;
            loop.line = m.line;
        }
    }
    return l;
}

bool fail(std::string& error, int line, const std::string& message) {
    error = "line " + std::to_string(line) + ": " + message;
    return false;
}

DecodedKindCode kindOf(const Placement& p) {
    return decodeKindCode(p.kindCode);
}

bool setsStageTarget(int stage, const Placement& p) {
    const StageBoss* boss = stageBoss(stage, kindOf(p).kind);
    // Stage 10's base is no target itself, but it always brings on its core and then the last
    // form, which is.
    if (stage == 10 && boss != nullptr && boss->enemyKind == 24) return true;
    return boss != nullptr && boss->stageTarget;
}

bool hasItsCast(int stage) {
    return std::find(std::begin(kStagesWithTheirCast), std::end(kStagesWithTheirCast), stage) !=
           std::end(kStagesWithTheirCast);
}

// A boss on or below the centre row would link to the second boss instance; one in the
// decoration layer could never be hit.
bool checkKinds(const StageDraft& d, std::string& error) {
    if (!hasItsCast(d.stage)) return true;
    for (const Placement& p : d.placements) {
        const DecodedKindCode k = kindOf(p);
        for (const PlacedInLayer& rule : kPlacedInLayer) {
            if (d.stage == rule.stage && k.kind == rule.kind && k.layer >= 0 &&
                p.kindCode != rule.code)
                return fail(error, p.line, rule.why);
        }
        if (stageBoss(d.stage, k.kind) == nullptr) continue;
        if (k.layer == kDecorationLayer)
            return fail(error, p.line, "a boss cannot stand in the decoration layer (code 1000+)");
        if (k.kind == kBossKind && p.row >= kCentreRow)
            return fail(error, p.line, "the boss starts above the centre row (row 16 or less)");
    }
    return true;
}

bool bossBeforeLoopEnd(const StageDraft& d, const Loop& loop, const BossLoop& b,
                       std::string& error) {
    for (const Placement& p : d.placements) {
        if (kindOf(p).kind == b.bossKind && kindOf(p).layer >= 0 && p.column <= loop.last)
            return true;
    }
    return fail(error, loop.line,
                "the boss whose fall lets this loop go is placed at or before its last column");
}

// The stage end lets the loop the view is in run on, so a loop before the stop is passed once
// every stage target has been met: all of them must enter at or before the loop's last
// column. Stage 1's first loop is the carrier's runway, which the carrier lets go; a boss's
// loop is let go by its fall.
bool checkStopReachable(const StageDraft& d, const Layout& l, std::string& error) {
    for (int i = 0; i < 2; ++i) {
        const Loop& loop = l.loops[i];
        if (loop.first < 0 || loop.first >= l.stop || (d.stage == 1 && i == 0)) continue;
        if (const BossLoop* b = bossLoop(d.stage, i)) {
            if (!bossBeforeLoopEnd(d, loop, *b, error)) return false;
            continue;
        }
        if (l.targets == 0)
            return fail(error, l.stopLine,
                        "the stop lies past a loop that nothing lets go: the map needs a target");
        for (const Placement& p : d.placements) {
            if (setsStageTarget(d.stage, p) && p.column > loop.last)
                return fail(error, p.line,
                            "a stage target past the end of loop " + std::to_string(i + 1) +
                                " never comes, and the loop never ends");
        }
    }
    return true;
}

// The placements of a loop's columns are read again at every pass: a boss there would come
// again and again.
bool checkBossesOutsideLoops(const StageDraft& d, const Layout& l, std::string& error) {
    if (!hasItsCast(d.stage)) return true;
    for (const Placement& p : d.placements) {
        if (stageBoss(d.stage, kindOf(p).kind) == nullptr || kindOf(p).layer < 0) continue;
        for (const Loop& loop : l.loops) {
            if (loop.first >= 0 && p.column >= loop.first && p.column <= loop.last)
                return fail(error, p.line,
                            "a boss inside a loop would come again at every pass: place it "
                            "before the loop");
        }
    }
    return true;
}

bool checkTargets(const StageDraft& d, const Layout& l, std::string& error) {
    if (!hasItsCast(d.stage)) return true;
    const auto records =
        std::count_if(d.placements.begin(), d.placements.end(),
                      [&](const Placement& p) { return setsStageTarget(d.stage, p); });
    if (records == l.targets) return true;
    return fail(error, l.stopLine,
                std::to_string(l.targets) + " target markers for " + std::to_string(records) +
                    " placed stage targets: the stage would end too early or never");
}

// The ship is launched along a runway that loops until the carrier lets it go; a death after
// the launch restarts at its end.
bool checkRunway(const Layout& l, std::string& error) {
    const Loop& runway = l.loops[0];
    if (runway.first < 0 || runway.first > l.start || runway.last - l.start + 1 < kScreenColumns)
        return fail(error, runway.first < 0 ? l.stopLine : runway.line,
                    "stage 1 opens on a runway: a first loop over at least 20 columns from the "
                    "start column");
    if (l.firstCheckpoint != runway.last + 1)
        return fail(error, l.firstCheckpoint < 0 ? runway.line : l.firstCheckpointLine,
                    "the first checkpoint sits just past the runway (column " +
                        std::to_string(runway.last + 1) + ")");
    const Loop& arena = l.loops[1];
    if (arena.first >= 0 && arena.first <= l.firstCheckpoint)
        return fail(error, arena.line, "the boss's loop comes after the runway");
    return true;
}

// Stage 7 is entered at a checkpoint without its opening: a keeper (the reserve generator,
// image 0, restart) in view of each checkpoint gives back the sky, the flame and the earth.
bool checkOrbitKeepers(const StageDraft& d, std::string& error) {
    for (const Marker& m : d.markers) {
        if (m.code < kFirstCheckpointCode || m.code > kFirstCheckpointCode + 7) continue;
        const bool kept =
            std::any_of(d.placements.begin(), d.placements.end(), [&](const Placement& p) {
                return p.kindCode == kOrbitKeeperCode && p.image == 0 && p.restart &&
                       p.column >= m.column && p.column < m.column + kScreenColumns;
            });
        if (!kept)
            return fail(error, m.line,
                        "a checkpoint of stage 7 needs the keeper in view: enemy at its column "
                        "kind=3 image=0 restart");
    }
    return true;
}

}  // namespace

bool checkStageRules(const StageDraft& d, std::string& error) {
    if (!checkKinds(d, error)) return false;
    const Layout l = layoutOf(d);
    if (l.stop < 0) return true;  // a fragment, not a stage to be played to its end
    if (!checkStopReachable(d, l, error) || !checkTargets(d, l, error) ||
        !checkBossesOutsideLoops(d, l, error))
        return false;
    if (d.stage == 7 && !checkOrbitKeepers(d, error)) return false;
    return d.stage != 1 || checkRunway(l, error);
}
