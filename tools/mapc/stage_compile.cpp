/*
 * Compiles a parsed StageDraft into 16-bit FMF layers (back, shadow, terrain, kinds, codes,
 * params), and a BackdropDraft into two layers. compileStage runs a Builder through tiles(),
 * markers() and placements(), in that order. tiles() autotiles the chip layers and seeds a
 * per-cell code grid with each cell's solid shape. markers() writes column and path marker codes
 * into open cells. placements() fills the kinds and params layers, then folds enemy images and
 * restart flags into the code grid. The claimed and placed grids shared by these steps stop a cell
 * from carrying two codes or two enemies, and the codes layer is written only once every step and
 * checkStageRules have passed.
 */
#include "stage_compile.h"

#include "stage_checks.h"

namespace {

// Layer n's cells start n * width * height cells into the data; put() relies on this order.
enum Layer { kBack, kShadow, kTerrain, kKinds, kCodes, kParams };

constexpr int kStopCode = 80;
// After the stop column reaches the screen's leading edge the scroll runs on at 2.4 pixels a
// frame through the 397 frames of the stage-end sequence and at least 500 of the result
// tally: 67 columns, and 4 more when the scroll was at the fastest marker speed and still
// slowing down. The map must hold terrain for all of them.
constexpr int kColumnsPastStop = 72;

struct Builder {
    const StageDraft& d;
    CompiledMap& out;
    std::string& error;
    // Starts as each cell's shape code, then marker, image and restart codes replace it; written
    // out last as the codes layer.
    std::vector<int16_t> codes = std::vector<int16_t>(kMaxColumns * kMaxRows, 0);
    // Cells whose code was set by a marker, an enemy image or a restart flag, so no second one
    // overwrites it.
    std::vector<bool> claimed = std::vector<bool>(kMaxColumns * kMaxRows, false);
    // Cells holding an enemy or music cue.
    std::vector<bool> placed = std::vector<bool>(kMaxColumns * kMaxRows, false);

    // Each caller returns right after this, so only one message is written per failed compile.
    bool fail(int line, const std::string& message) {
        error = "line " + std::to_string(line) + ": " + message;
        return false;
    }

    bool inside(int c, int r) const { return c >= 0 && c < d.width && r >= 0 && r < d.height; }

    void put(int layer, int c, int r, uint16_t value) {
        // Two bytes per cell, low byte first; layer 1 at (3, 2) of a 260 x 35 map is cell (35 + 2)
        // * 260 + 3 = 9623, bytes 19246 and 19247.
        const size_t i = 2 * ((size_t(layer) * d.height + r) * d.width + c);
        out.data[i] = uint8_t(value);
        out.data[i + 1] = uint8_t(value >> 8);
    }

    // Neighbour bits of the autotiler; cells beyond the map edge count as the same, so the map
    // border draws no rim.
    template <typename Same>
    int edgeMask(int c, int r, Same same) const {
        auto test = [&](int x, int y) { return !inside(x, y) || same(cellIndex(x, y)); };
        return (test(c, r - 1) ? chips::kSameNorth : 0) | (test(c + 1, r) ? chips::kSameEast : 0) |
               (test(c, r + 1) ? chips::kSameSouth : 0) | (test(c - 1, r) ? chips::kSameWest : 0);
    }

    bool occupiedQuarter(int qx, int qy) const {
        const int c = qx / 2, r = qy / 2;
        // qx and qy are tested before dividing because -1 / 2 is 0 in C++, which would read row or
        // column 0 instead of outside.
        if (qx < 0 || qy < 0 || !inside(c, r)) return false;
        // Bit 0 is the right half and bit 1 the lower half of the cell.
        return chips::solidQuarters(d.shape[cellIndex(c, r)]) & (1 << (qx % 2 + 2 * (qy % 2)));
    }

    void tiles() {
        for (int r = 0; r < d.height; ++r)
            for (int c = 0; c < d.width; ++c) {
                const int i = cellIndex(c, r);
                uint16_t back = kFmfNoChip, terrain = kFmfNoChip, shadow = kFmfNoChip;
                // A decal chip takes the place of the autotiled one.
                if (d.backChip[i] >= 0) {
                    back = chipCell(d.backChip[i]);
                } else if (d.surface[i] != kNone) {
                    const int mask =
                        edgeMask(c, r, [&](int j) { return d.surface[j] == d.surface[i]; });
                    back = chipCell(chips::surfaceChip(d.chipSet->surfaces[d.surface[i]], mask));
                }
                if (d.terrainChip[i] >= 0) {
                    terrain = chipCell(d.terrainChip[i]);
                } else if (d.wall[i] != kNone) {
                    const chips::WallSlot& w = d.chipSet->walls[d.wall[i]];
                    if (d.shape[i] == chips::kFullBlock) {
                        const int mask = edgeMask(c, r, [&](int j) {
                            return d.wall[j] == d.wall[i] && d.shape[j] == chips::kFullBlock;
                        });
                        terrain = chipCell(chips::wallMaskChip(w, mask));
                    } else {
                        // The chip comes from the shape's position in kPartialShapes; a shape not
                        // listed leaves the terrain empty.
                        for (int s = 0; s < 8; ++s)
                            if (chips::kPartialShapes[s] == d.shape[i])
                                terrain = chipCell(chips::wallShapeChip(w, s));
                    }
                }
                // Walls shade the quarters half a cell toward -x and +y of them.
                int quarters = 0;
                if (d.shape[i] != chips::kFullBlock)
                    for (int q = 0; q < 4; ++q)
                        if (occupiedQuarter(2 * c + q % 2 + 1, 2 * r + q / 2 - 1))
                            quarters |= 1 << q;
                // The shadow chip number is the 4-bit quarter mask itself, 1..15.
                if (quarters != 0) shadow = chipCell(quarters);
                put(kBack, c, r, back);
                put(kShadow, c, r, shadow);
                put(kTerrain, c, r, terrain);
                // Zero here means no enemy; placeEnemy writes kind + 1.
                put(kKinds, c, r, 0);
                put(kParams, c, r, kFmfNoChip);
                // Seeding with the shape makes open() treat walled cells as taken and lets image
                // codes fold the shape in.
                codes[i] = d.shape[i];
            }
    }

    bool open(int c, int r) const {
        return !claimed[cellIndex(c, r)] && !placed[cellIndex(c, r)] && codes[cellIndex(c, r)] == 0;
    }

    bool markers() {
        for (const Marker& m : d.markers) {
            int row = m.row;
            // A marker with no preferred row, or whose row is taken or walled, moves to the first
            // open cell; fixed-row path cells never move.
            if (!m.fixedRow && (row < 0 || !open(m.column, row))) {
                row = -1;
                // The search leaves out row 0 and the last row, the rows speed and mode markers
                // ask for.
                for (int r = 1; r < d.height - 1 && row < 0; ++r)
                    if (open(m.column, r)) row = r;
                if (row < 0) return fail(m.line, "no open cell left for a marker in this column");
            }
            const int i = cellIndex(m.column, row);
            // Only a fixed-row path cell can reach these two failures; every other marker has just
            // been given an open cell.
            if (claimed[i]) return fail(m.line, "two markers in one cell");
            if (codes[i] != 0) return fail(m.line, "a path cell must have no wall");
            codes[i] = int16_t(m.code);
            claimed[i] = true;
        }
        for (const Marker& m : d.markers) {
            // A 260-column map takes the stop at column 187 at most: 260 - 1 - 187 = 72, while 188
            // leaves 71 and fails.
            if (m.code == kStopCode && d.width - 1 - m.column < kColumnsPastStop)
                return fail(m.line, "the stop marker needs " + std::to_string(kColumnsPastStop) +
                                        " columns of map after it for the stage end and tally");
        }
        return true;
    }

    // The layer-4 code that flags the restart spawn of the cell at offset (dx, dy) from the
    // carrier cell: this cell, below, right, left, above; the carrier keeps a full block or
    // stays open.
    static int restartCode(int dx, int dy, bool fullBlock) {
        // A carrier above the enemy gets base 8, and 8 + 3 = 11 when it is open.
        const int base = dy > 0 ? 8 : dy < 0 ? 40 : dx > 0 ? 23 : dx < 0 ? 25 : 24;
        return fullBlock ? base : base + 3;
    }

    void placeEnemy(const Placement& p) {
        placed[cellIndex(p.column, p.row)] = true;
        // Kind 4094 becomes 4095, the most chipCell can hold in its 8-bit row and 4-bit column.
        put(kKinds, p.column, p.row, chipCell(p.kindCode + 1));
        const int g = spawnParams(p);
        // spawnParams gives 0 only for the right edge with heading 0; that value is written as
        // 208.
        put(kParams, p.column, p.row, chipCell(g == 0 ? 208 : g));
    }

    // A free cell of the placement's column for one placed in any row: no enemy, and no
    // marker when its image needs the cell's event code.
    int freeRow(const Placement& p) const {
        for (int r = 0; r < d.height; ++r) {
            const int i = cellIndex(p.column, r);
            // Music cues with a non-zero cue and enemies with an image need the cell's own code,
            // so they skip marker cells; others may share one.
            if (!placed[i] && (p.image == 0 || !claimed[i])) return r;
        }
        return -1;
    }

    bool placements() {
        std::vector<Placement> all;
        // Fixed-row enemies go first so an any-row enemy cannot take their cell.
        for (const Placement& p : d.placements) {
            if (p.row == kAnyRow) continue;
            if (placed[cellIndex(p.column, p.row)]) return fail(p.line, "two enemies in one cell");
            placeEnemy(p);
            all.push_back(p);
        }
        for (Placement p : d.placements) {
            if (p.row != kAnyRow) continue;
            p.row = freeRow(p);
            if (p.row < 0) return fail(p.line, "no free cell left in this column");
            placeEnemy(p);
            all.push_back(p);
        }
        for (const Placement& p : all) {
            const int i = cellIndex(p.column, p.row);
            if (p.image == 0) continue;
            if (claimed[i])
                return fail(p.line, "the cell of an enemy with an image is taken by a marker");
            const int shape = codes[i];
            // An open cell gets 96 + image; shape 1 gives (7 + 0 + 1 - 1) * 16 = 112 + image,
            // shape 35 gives (7 + 6 + 3 - 1) * 16 = 240 + image.
            codes[i] = int16_t(shape == 0 ? 96 + p.image
                                          : (7 + shape / 16 * 3 + shape % 16 - 1) * 16 + p.image);
            claimed[i] = true;
        }
        // Restart flags come after every image code has claimed its cell, so no carrier lands on
        // one.
        for (const Placement& p : all)
            if (p.restart && !flagRestart(p)) return false;
        return true;
    }

    bool flagRestart(const Placement& p) {
        // Tried in order: the enemy's own cell, then above, left, right and below; the first
        // usable one takes the flag.
        static constexpr int kCarriers[5][2] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        for (const auto& offset : kCarriers) {
            const int c = p.column + offset[0], r = p.row + offset[1];
            if (!inside(c, r)) continue;
            const int i = cellIndex(c, r);
            // A carrier must be unclaimed and either open or a full block; partial-shape cells
            // cannot carry it.
            if (claimed[i] || (codes[i] != 0 && codes[i] != chips::kFullBlock)) continue;
            if (offset[0] != 0 || offset[1] != 0) {
                if (placed[i]) continue;  // keep neighbours' own cells for their own codes
            }
            // The offset is negated so restartCode gets the step from carrier to enemy.
            codes[i] = int16_t(restartCode(-offset[0], -offset[1], codes[i] == chips::kFullBlock));
            claimed[i] = true;
            return true;
        }
        return fail(p.line, "no cell left to flag this enemy's restart spawn");
    }
};

}  // namespace

int spawnParams(const Placement& p) {
    // In place with lead 6 and heading 8: (6 / 2 + 1) * 16 + 8 = 72; the left edge with heading 8
    // gives 12 * 16 + 8 = 200.
    const int leadField = p.edge < 0 ? 0 : p.edge > 0 ? 12 : p.lead / 2 + 1;
    return leadField * 16 + p.heading;
}

bool compileStage(const StageDraft& draft, CompiledMap& out, std::string& error) {
    // dataSize counts bytes: width * height cells, kStageMapLayers layers, 2 bytes each.
    out.header = FmfHeader{uint32_t(draft.width * draft.height * kStageMapLayers * 2),
                           uint32_t(draft.width),
                           uint32_t(draft.height),
                           32,
                           32,
                           uint8_t(kStageMapLayers),
                           16};
    out.data.assign(out.header.dataSize, 0);
    Builder b{draft, out, error};
    b.tiles();
    // Rule checks run only after the Builder steps succeed, and each step stops at its first
    // error.
    if (!b.markers() || !b.placements() || !checkStageRules(draft, error)) return false;
    // On failure the codes layer stays zero while the other layers are already filled.
    for (int r = 0; r < draft.height; ++r)
        for (int c = 0; c < draft.width; ++c)
            b.put(kCodes, c, r, chipCell(b.codes[cellIndex(c, r)]));
    return true;
}

void compileBackdrop(const BackdropDraft& draft, CompiledMap& out) {
    const size_t cells = size_t(draft.width) * draft.height;
    out.header = FmfHeader{
        uint32_t(cells * 2 * 2), uint32_t(draft.width), uint32_t(draft.height), 64, 64, 2, 16};
    out.data.assign(out.header.dataSize, 0);
    for (int layer = 0; layer < 2; ++layer)
        for (size_t i = 0; i < cells; ++i) {
            // Raw chip indices are stored as they are, low byte first, without chipCell.
            out.data[2 * (layer * cells + i)] = uint8_t(draft.layers[layer][i]);
            out.data[2 * (layer * cells + i) + 1] = uint8_t(draft.layers[layer][i] >> 8);
        }
}

uint16_t compiledCell(const CompiledMap& map, int layer, int column, int row) {
    return uint16_t(fmfCell(map.header, map.data.data(), layer, uint32_t(column), uint32_t(row)));
}
