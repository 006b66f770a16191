/*
 * Parses map source text into a StageDraft or a BackdropDraft, one line at a time. parseSource
 * cuts each line at '#' and splits it into tokens. The first non-empty line goes to header(),
 * which picks stage or backdrop and the chip set, and every later line goes to command(). Stage
 * commands paint the draft's surface, wall, shape and decal grids and append markers and enemy
 * placements, while backdrop commands fill two chip layers. The Parser keeps the line number, a
 * flag set by 'size' and the first error; parsing stops at the first failing line, and a missing
 * header, size or backdrop layer is reported after the text ends.
 */
#include "stage_source.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "kind_codes.h"

namespace {

using Tokens = std::vector<std::string>;
using CellVisitor = std::function<void(int column, int row)>;

struct Parser {
    SourceKind kind = SourceKind::Stage;
    StageDraft* stage = nullptr;
    BackdropDraft* backdrop = nullptr;
    // Counts every line read, blank and comment-only lines included, so messages name the line as
    // it stands in the file.
    int line = 0;
    std::string error;
    // Drawing commands and backdrop layers need it, because they read the map's width and height.
    bool sized = false;

    bool fail(const std::string& message) {
        // Only the first message is kept: 'music 5 x' reports "not a number: 'x'", not the usage
        // line the caller tries to add after it.
        if (error.empty()) error = "line " + std::to_string(line) + ": " + message;
        return false;
    }

    bool number(const std::string& token, int& value) {
        const char* end = token.data() + token.size();
        // from_chars must consume the whole token, so '12x' and '+5' are refused while '-3' reads
        // as -3.
        auto [ptr, ec] = std::from_chars(token.data(), end, value);
        if (ec != std::errc() || ptr != end) return fail("not a number: '" + token + "'");
        return true;
    }

    bool numbers(const Tokens& t, size_t first, size_t count, int* out) {
        // The count is checked first, so t[first + i] is never read past the end.
        if (t.size() < first + count) return fail("'" + t[0] + "' needs more arguments");
        for (size_t i = 0; i < count; ++i)
            if (!number(t[first + i], out[i])) return false;
        return true;
    }

    bool inColumns(int column) {
        if (column < 0 || column >= stage->width)
            return fail("column " + std::to_string(column) + " outside the map");
        return true;
    }

    bool inCell(int column, int row) {
        if (!inColumns(column)) return false;
        if (row < 0 || row >= stage->height)
            return fail("row " + std::to_string(row) + " outside the map");
        return true;
    }

    // Visits the cells of a region (clipped to the map): rect C R W H, disc CX CY RADIUS, or
    // band C0 R0 C1 R1 WIDTH (every cell whose centre lies within WIDTH / 2 of the segment).
    bool forEachCell(const Tokens& t, size_t at, int dc, int dr, const CellVisitor& visit) {
        if (t.size() <= at) return fail("'" + t[0] + "' needs a region");
        const std::string& shape = t[at];
        int a[5];
        // Region cells outside the map are skipped without an error.
        auto clipVisit = [&](int c, int r) {
            if (c >= 0 && c < stage->width && r >= 0 && r < stage->height) visit(c, r);
        };
        if (shape == "rect") {
            if (!numbers(t, at + 1, 4, a)) return false;
            // W and H are counts; a zero or negative one visits nothing.
            for (int r = a[1] + dr; r < a[1] + dr + a[3]; ++r)
                for (int c = a[0] + dc; c < a[0] + dc + a[2]; ++c)
                    clipVisit(c, r);
        } else if (shape == "disc") {
            if (!numbers(t, at + 1, 3, a)) return false;
            const int cx = a[0] + dc, cy = a[1] + dr, radius = a[2];
            for (int r = cy - radius; r <= cy + radius; ++r)
                for (int c = cx - radius; c <= cx + radius; ++c)
                    if ((c - cx) * (c - cx) + (r - cy) * (r - cy) <= radius * radius + radius)
                        clipVisit(c, r);
        } else if (shape == "band") {
            if (!numbers(t, at + 1, 5, a)) return false;
            const double x0 = a[0] + dc, y0 = a[1] + dr, x1 = a[2] + dc, y1 = a[3] + dr;
            const double half = a[4] / 2.0;
            const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
            // The box is widened by the full width plus one so that every cell within half the
            // width of either end is scanned.
            const int pad = a[4] + 1;
            for (int r = int(std::min(y0, y1)) - pad; r <= int(std::max(y0, y1)) + pad; ++r)
                for (int c = int(std::min(x0, x1)) - pad; c <= int(std::max(x0, x1)) + pad; ++c) {
                    // s projects the cell onto the segment, clamped to 0..1 so cells beyond an end
                    // measure to that end; a zero-length band becomes a disc round its one point.
                    double s = len2 > 0 ? ((c - x0) * dx + (r - y0) * dy) / len2 : 0;
                    s = std::clamp(s, 0.0, 1.0);
                    const double ex = c - (x0 + s * dx), ey = r - (y0 + s * dy);
                    if (ex * ex + ey * ey <= half * half) clipVisit(c, r);
                }
        } else {
            return fail("unknown region '" + shape + "' (rect, disc, band)");
        }
        return true;
    }

    // Linear search by name; -1 comes back with the error already set.
    int surfaceSlot(const std::string& name) {
        for (int i = 0; i < stage->chipSet->surfaceCount; ++i)
            if (stage->chipSet->surfaces[i].name == name) return i;
        fail("chip set " + std::to_string(stage->chipSet->number) + " has no surface '" + name +
             "'");
        return -1;
    }

    int wallSlot(const std::string& name) {
        for (int i = 0; i < stage->chipSet->wallCount; ++i)
            if (stage->chipSet->walls[i].name == name) return i;
        fail("chip set " + std::to_string(stage->chipSet->number) + " has no wall '" + name + "'");
        return -1;
    }

    const chips::DecalSlot* decal(const std::string& name) {
        for (int i = 0; i < stage->chipSet->decalCount; ++i)
            if (stage->chipSet->decals[i].name == name) return &stage->chipSet->decals[i];
        fail("chip set " + std::to_string(stage->chipSet->number) + " has no decal '" + name + "'");
        return nullptr;
    }

    bool needsSize() {
        if (!sized) return fail("'size' must come before drawing");
        return true;
    }

    void addMarker(int column, int row, int code, bool fixedRow = false) {
        stage->markers.push_back(Marker{column, row, code, line, fixedRow});
    }

    bool stageCommand(const Tokens& t, int dc, int dr) {
        const std::string& op = t[0];
        int a[4];
        if (op == "size") {
            if (!numbers(t, 1, 2, a)) return false;
            if (a[0] < 1 || a[0] > kMaxColumns || a[1] < 1 || a[1] > kMaxRows)
                return fail("size must be 1..1000 columns and 1..35 rows");
            stage->width = a[0];
            stage->height = a[1];
            sized = true;
            return true;
        }
        if (!needsSize()) return false;
        if (op == "fill" || op == "paint") {
            if (t.size() < 2) return fail("'" + op + "' needs a surface");
            const int slot = surfaceSlot(t[1]);
            if (slot < 0) return false;
            // 'fill' covers the whole map and leaves back decals in place; 'paint' covers a region
            // and drops back decals there.
            if (op == "fill") {
                for (int r = 0; r < stage->height; ++r)
                    for (int c = 0; c < stage->width; ++c)
                        stage->surface[cellIndex(c, r)] = uint8_t(slot);
                return true;
            }
            return forEachCell(t, 2, dc, dr, [&](int c, int r) {
                stage->surface[cellIndex(c, r)] = uint8_t(slot);
                stage->backChip[cellIndex(c, r)] = -1;
            });
        }
        if (op == "unpaint")
            return forEachCell(t, 1, dc, dr, [&](int c, int r) {
                stage->surface[cellIndex(c, r)] = kNone;
                stage->backChip[cellIndex(c, r)] = -1;
            });
        if (op == "wall") {
            if (t.size() < 2) return fail("'wall' needs a style");
            const int slot = wallSlot(t[1]);
            if (slot < 0) return false;
            // Every wall cell gets shape 18 and loses any terrain decal through setWall.
            return forEachCell(t, 2, dc, dr, [&](int c, int r) { setWall(c, r, slot, 18); });
        }
        if (op == "clear")
            return forEachCell(t, 1, dc, dr, [&](int c, int r) { setWall(c, r, kNone, 0); });
        if (op == "round") return roundCommand(t, dc, dr);
        if (op == "block") return blockCommand(t, dc, dr);
        if (op == "decal") return decalCommand(t, dc, dr);
        if (op == "enemy") return enemyCommand(t, dc, dr);
        if (op == "music") return musicCommand(t, dc);
        if (op == "path" || op == "pathend") {
            if (!numbers(t, 1, op == "path" ? 3 : 2, a)) return false;
            const int c = a[0] + dc, r = a[1] + dr;
            if (!inCell(c, r)) return false;
            if (op == "path" && (a[2] < 0 || a[2] > 15)) return fail("path direction is 0..15");
            // Path cells keep their row (fixedRow); a direction d gives code 48 + d, a path end
            // 47.
            addMarker(c, r, op == "path" ? 48 + a[2] : 47, true);
            return true;
        }
        // Speed, mode and the other column markers, and any unknown command, are handled there.
        return columnMarker(t, dc);
    }

    void setWall(int c, int r, int slot, int shape) {
        stage->wall[cellIndex(c, r)] = uint8_t(slot);
        stage->shape[cellIndex(c, r)] = uint8_t(shape);
        stage->terrainChip[cellIndex(c, r)] = -1;
    }

    bool fullWall(int c, int r, int slot) const {
        return c >= 0 && c < stage->width && r >= 0 && r < stage->height &&
               stage->wall[cellIndex(c, r)] == slot &&
               stage->shape[cellIndex(c, r)] == chips::kFullBlock;
    }

    // Fills the inside corners of a wall's staircase edges with quarter blocks: an open cell
    // with walls on two adjacent sides and none on the other two gets the quarter between them.
    bool roundCommand(const Tokens& t, int dc, int dr) {
        if (t.size() < 2) return fail("'round' needs a style");
        const int slot = wallSlot(t[1]);
        if (slot < 0) return false;
        // Corners are collected during the walk and applied after it, so every test reads the
        // walls as they stood before the command.
        std::vector<std::pair<int, int>> corners;  // cell index, shape
        const bool ok = forEachCell(t, 2, dc, dr, [&](int c, int r) {
            // Cells that already have a shape are left alone.
            if (stage->shape[cellIndex(c, r)] != 0) return;
            const bool n = fullWall(c, r - 1, slot), s = fullWall(c, r + 1, slot);
            const bool w = fullWall(c - 1, r, slot), e = fullWall(c + 1, r, slot);
            // A corner needs a wall on exactly one of north and south and exactly one of west and
            // east.
            if (n == s || w == e) return;
            // South and east give 1, south and west 3, north and east 33, north and west 35.
            corners.push_back({cellIndex(c, r), s ? (e ? 1 : 3) : (e ? 33 : 35)});
        });
        for (const auto& [cell, shape] : corners) {
            stage->wall[cell] = uint8_t(slot);
            stage->shape[cell] = uint8_t(shape);
            stage->terrainChip[cell] = -1;
        }
        return ok;
    }

    bool blockCommand(const Tokens& t, int dc, int dr) {
        static constexpr std::string_view kShapeNames[8] = {"lr",   "lower", "ll",    "right",
                                                            "left", "ur",    "upper", "ul"};
        int a[2];
        // The line must have exactly the four arguments.
        if (t.size() != 5 || !numbers(t, 2, 2, a))
            return fail("usage: block STYLE COLUMN ROW SHAPE");
        const int slot = wallSlot(t[1]);
        if (slot < 0 || !inCell(a[0] + dc, a[1] + dr)) return false;
        for (int i = 0; i < 8; ++i)
            if (kShapeNames[i] == t[4]) {
                setWall(a[0] + dc, a[1] + dr, slot, chips::kPartialShapes[i]);
                return true;
            }
        if (t[4] == "full") {
            setWall(a[0] + dc, a[1] + dr, slot, chips::kFullBlock);
            return true;
        }
        return fail("unknown block shape '" + t[4] + "'");
    }

    bool decalCommand(const Tokens& t, int dc, int dr) {
        int a[2];
        if (t.size() != 4 || !numbers(t, 2, 2, a)) return fail("usage: decal NAME COLUMN ROW");
        const chips::DecalSlot* d = decal(t[1]);
        if (d == nullptr) return false;
        const int c0 = a[0] + dc, r0 = a[1] + dr;
        // Both the top-left and bottom-right cells must lie in the map, so a decal is never
        // clipped.
        if (!inCell(c0, r0) || !inCell(c0 + d->w - 1, r0 + d->h - 1)) return false;
        for (int y = 0; y < d->h; ++y)
            for (int x = 0; x < d->w; ++x) {
                // The decal is a w by h block of the chip sheet from firstChip, so each row of it
                // is kSheetColumns chips further on.
                const int chip = d->firstChip + y * chips::kSheetColumns + x;
                const int cell = cellIndex(c0 + x, r0 + y);
                // A terrain decal replaces the wall style with kNone and makes the cell a full
                // block, so it stays solid though no style draws it.
                if (d->onTerrain) {
                    stage->terrainChip[cell] = int16_t(chip);
                    stage->wall[cell] = kNone;
                    stage->shape[cell] = chips::kFullBlock;
                } else {
                    stage->backChip[cell] = int16_t(chip);
                }
            }
        return true;
    }

    bool enemyCommand(const Tokens& t, int dc, int dr) {
        Placement p;
        p.line = line;
        int a[2];
        if (!numbers(t, 1, 2, a)) return false;
        p.column = a[0] + dc;
        p.row = a[1] + dr;
        if (!inCell(p.column, p.row)) return false;
        bool haveKind = false, haveLead = false;
        // Options start after the column and row and may come in any order; a repeated key keeps
        // its last value.
        for (size_t i = 3; i < t.size(); ++i) {
            const std::string& opt = t[i];
            if (opt == "restart") {
                p.restart = true;
                continue;
            }
            const size_t eq = opt.find('=');
            if (eq == std::string::npos) return fail("enemy option '" + opt + "' needs a value");
            const std::string key = opt.substr(0, eq), value = opt.substr(eq + 1);
            if (key == "edge") {
                if (value == "right")
                    p.edge = -1;
                else if (value == "place")
                    p.edge = 0;
                else if (value == "left")
                    p.edge = 1;
                else
                    return fail("edge is right, place or left");
                continue;
            }
            int v;
            if (!number(value, v)) return false;
            if (key == "kind")
                p.kindCode = v, haveKind = true;
            else if (key == "heading")
                p.heading = v;
            else if (key == "lead")
                p.lead = v, haveLead = true;
            else if (key == "image")
                p.image = v;
            else
                return fail("unknown enemy option '" + key + "'");
        }
        // The ranges are checked once all options are read, so option order does not change the
        // outcome.
        if (!haveKind || p.kindCode < 0 || p.kindCode > 4094)
            return fail("enemy needs kind=0..4094");
        if (p.heading < 0 || p.heading > 15) return fail("heading is 0..15");
        if (p.image < 0 || p.image > 15) return fail("image is 0..15");
        // A non-empty message from placementProblem becomes this line's error.
        const std::string problem = placementProblem(stage->stage, p.kindCode, p.image);
        if (!problem.empty()) return fail(problem);
        // Only "place" has a free lead; the screen edges fix it (0 on the right, 20 on the left).
        if (p.edge == 1 && !haveLead) p.lead = 20;
        if (p.lead < 0 || p.lead > 20 || p.lead % 2 != 0) return fail("lead is even, 0..20");
        if ((p.edge == -1 && p.lead != 0) || (p.edge == 1 && p.lead != 20))
            return fail("a lead other than 0 (right edge) or 20 (left edge) needs edge=place");
        stage->placements.push_back(p);
        return true;
    }

    // The cue takes any cell of its column that no other enemy uses; it switches the tune when
    // the column reaches the screen's leading edge.
    bool musicCommand(const Tokens& t, int dc) {
        int a[2];
        // 'restart' is accepted only as the fourth token.
        const bool restart = t.size() == 4 && t[3] == "restart";
        if ((t.size() != 3 && !restart) || !numbers(t, 1, 2, a))
            return fail("usage: music COLUMN CUE [restart]");
        if (!inColumns(a[0] + dc)) return false;
        if (a[1] < 0 || a[1] > kLastMusicCue)
            return fail("cue is 0..4 (a track) or 5 (fade out and stop)");
        Placement p;
        p.line = line;
        p.column = a[0] + dc;
        // The compiler picks the row; the cue travels in the image field.
        p.row = kAnyRow;
        p.kindCode = kMusicCueCode;
        p.image = a[1];
        p.restart = restart;
        stage->placements.push_back(p);
        return true;
    }

    bool columnMarker(const Tokens& t, int dc) {
        const std::string& op = t[0];
        int a[2];
        if (op == "speed") {
            if (!numbers(t, 1, 2, a) || !inColumns(a[0] + dc)) return false;
            if (a[1] < 0 || a[1] > 15) return fail("speed is 0..15 half pixels per frame");
            // Speed markers ask for row 0 with code 64 + speed.
            addMarker(a[0] + dc, 0, 64 + a[1]);
        } else if (op == "mode") {
            if (t.size() != 3 || !numbers(t, 1, 1, a) || !inColumns(a[0] + dc))
                return fail("usage: mode COLUMN ground|sky");
            if (t[2] != "ground" && t[2] != "sky") return fail("mode is ground or sky");
            // Mode markers ask for the last row, 45 for ground and 46 for sky.
            addMarker(a[0] + dc, stage->height - 1, t[2] == "ground" ? 45 : 46);
        } else if (op == "stop" || op == "target" || op == "start" || op == "checkpoint") {
            if (!numbers(t, 1, 1, a) || !inColumns(a[0] + dc)) return false;
            // Stop is 80, target 81 and start 83; checkpoints get their own codes below.
            int code = op == "stop" ? 80 : op == "target" ? 81 : 83;
            if (op == "checkpoint") {
                if (stage->checkpoints == 8) return fail("at most 8 checkpoints");
                // Checkpoints are numbered in source order, 84 for the first to 91 for the eighth,
                // and each copy made by a repeat counts.
                code = 84 + stage->checkpoints++;
            }
            addMarker(a[0] + dc, -1, code);
        } else if (op == "loop") {
            if (!numbers(t, 1, 2, a) || !inColumns(a[0] + dc) || !inColumns(a[1] + dc))
                return false;
            // A loop may start and end on the same column.
            if (a[1] < a[0]) return fail("a loop ends after it starts");
            if (stage->loops == 2) return fail("at most 2 loops");
            // The first loop gets 92 and 93, the second 94 and 95.
            addMarker(a[0] + dc, -1, 92 + 2 * stage->loops);
            addMarker(a[1] + dc, -1, 93 + 2 * stage->loops);
            ++stage->loops;
        } else {
            return fail("unknown command '" + op + "'");
        }
        return true;
    }

    bool backdropCommand(const Tokens& t) {
        int a[3];
        if (t[0] == "size") {
            if (!numbers(t, 1, 2, a)) return false;
            if (a[0] < 1 || a[0] > 32 || a[1] < 1 || a[1] > 28)
                return fail("a backdrop is 1..32 columns and 1..28 rows");
            backdrop->width = a[0];
            backdrop->height = a[1];
            sized = true;
            return true;
        }
        if (t[0] != "layer" || t.size() != 5 || t[2] != "picture")
            return fail("usage: layer 0|1 picture COLS ROWS");
        // The layer number sits in a[0], and the picture's columns and rows in a[1] and a[2].
        if (!needsSize() || !number(t[1], a[0]) || !numbers(t, 3, 2, a + 1)) return false;
        if (a[0] < 0 || a[0] > 1) return fail("a backdrop has layers 0 and 1");
        if (a[1] < 1 || a[1] > 16 || a[2] < 1 || a[2] > 16)
            return fail("a picture is at most 16 x 16 chips");
        std::vector<uint16_t>& layer = backdrop->layers[a[0]];
        // Redefining a layer replaces it whole.
        layer.assign(size_t(backdrop->width) * backdrop->height, 0);
        for (int r = 0; r < backdrop->height; ++r)
            for (int c = 0; c < backdrop->width; ++c)
                layer[r * backdrop->width + c] =
                    uint16_t(r % a[2] * chips::kSheetColumns + c % a[1]);
        return true;
    }

    bool header(const Tokens& t) {
        int n;
        if (t.size() != 2 || !number(t[1], n))
            return fail("the first line is 'stage N' or 'backdrop N'");
        if (t[0] == "stage") {
            if (n < 1 || n > 11) return fail("stage is 1..11");
            kind = SourceKind::Stage;
            stage->stage = n;
            // The stage number picks the chip set that names its surfaces, walls and decals.
            stage->chipSet = chips::findChipSet(chips::chipSetNumberForStage(n));
            return true;
        }
        if (t[0] == "backdrop") {
            if (n != 6 && n != 7) return fail("backdrop sets are 6 and 7");
            kind = SourceKind::Backdrop;
            backdrop->set = n;
            return true;
        }
        return fail("the first line is 'stage N' or 'backdrop N'");
    }

    // One source line; `repeat COUNT DC DR command...` runs the command COUNT times, shifted by
    // DC columns and DR rows each time.
    bool command(const Tokens& t) {
        if (t[0] == "repeat") {
            int a[3];
            if (kind != SourceKind::Stage || !numbers(t, 1, 3, a) || t.size() < 5)
                return fail("usage: repeat COUNT DCOL DROW COMMAND...");
            // Everything after the four repeat arguments is the command to run.
            const Tokens inner(t.begin() + 4, t.end());
            // Copy i is shifted by i * DC and i * DR, so the first copy sits where written and a
            // COUNT of 0 or less runs nothing; a nested 'repeat' reaches columnMarker and is
            // refused as unknown.
            for (int i = 0; i < a[0]; ++i)
                if (!stageCommand(inner, a[1] * i, a[2] * i)) return false;
            return true;
        }
        return kind == SourceKind::Stage ? stageCommand(t, 0, 0) : backdropCommand(t);
    }
};

Tokens split(const std::string& text) {
    Tokens tokens;
    // Everything from '#' to the end of the line is a comment.
    std::istringstream in(text.substr(0, text.find('#')));
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

}  // namespace

bool parseSource(std::string_view text, SourceKind& kind, StageDraft& stage,
                 BackdropDraft& backdrop, std::string& error) {
    Parser parser;
    parser.stage = &stage;
    parser.backdrop = &backdrop;
    std::istringstream in{std::string(text)};
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        ++parser.line;
        const Tokens tokens = split(line);
        if (tokens.empty()) continue;
        // The first non-empty line must be the header; all later ones are commands.
        const bool ok = started ? parser.command(tokens) : parser.header(tokens);
        // Set even when the header fails, so 'empty source' fires only when no non-empty line was
        // read.
        started = true;
        if (!ok) break;
    }
    // Each late check runs only while no error is set, so the first failure in the text is the one
    // reported.
    if (parser.error.empty() && !started) parser.fail("empty source");
    if (parser.error.empty() && !parser.sized) parser.fail("no 'size'");
    if (parser.error.empty() && parser.kind == SourceKind::Backdrop)
        for (auto& layer : backdrop.layers)
            if (layer.empty()) parser.fail("a backdrop needs both layers");
    // kind is passed back even on failure.
    kind = parser.kind;
    error = parser.error;
    return error.empty();
}
