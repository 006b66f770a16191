// mappreview: draws a compiled stage map whole into one PNG for review: the three tile layers
// at half size in strips of 100 columns, enemy placements as labelled icons, and the markers.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tiny_font.h"
#include "world/map/fmf.h"

namespace {

// Sheet chips are 32 pixels square, so drawing each map cell at 16 pixels shows every layer at
// half size.
constexpr int kCell = 16;           // preview pixels per map cell
constexpr int kStripColumns = 100;  // map columns per strip
constexpr int kLabelBand = 14;      // pixels above each strip for column numbers

// A label such as "CP3". Built with snprintf: GCC 12 at -O3 misreads the inlined
// concatenation of a literal and a std::string as overlapping copies (-Wrestrict).
std::string numbered(const char* prefix, int number) {
    char label[32];
    std::snprintf(label, sizeof label, "%s%d", prefix, number);
    return label;
}

// Shared state for every drawing method. Each one paints into `out`, so main must create it before
// calling any of them, and later calls paint over earlier ones.
struct Preview {
    SDL_Surface* out = nullptr;
    FmfHeader header{};
    std::vector<uint8_t> data = std::vector<uint8_t>(kFmfMaxStageDataBytes);
    SDL_Surface* sheets[3] = {};  // background, shadow, terrain

    // A 15-row map gives 14 + 15 * 16 = 254 pixels per strip.
    int stripHeight() const { return kLabelBand + int(header.height) * kCell; }

    // Top-left pixel of cell (column, row).
    SDL_Point cellAt(int column, int row) const {
        // Strips stack downward. Column 234, row 3 of a 15-row map gives x = 34 * 16 = 544 and y =
        // 2 * 254 + 14 + 3 * 16 = 570.
        return {column % kStripColumns * kCell,
                column / kStripColumns * stripHeight() + kLabelBand + row * kCell};
    }

    // Turns a cell value into an index in a sheet 16 chips wide. The low byte is the sheet column
    // and the high byte the sheet row, so 0x0203 gives 2 * 16 + 3 = 35. Negative values and low
    // bytes of 16 or more give -1, which callers skip.
    int chipAt(int layer, int column, int row) const {
        const int v = fmfCell(header, data.data(), layer, uint32_t(column), uint32_t(row));
        if (v < 0 || v % 256 >= 16) return -1;
        return v / 256 * 16 + v % 256;
    }

    void box(int x, int y, int w, int h, uint32_t rgb) {
        SDL_Rect r{x, y, w, h};
        // `rgb` is packed as 0xRRGGBB and split into its three channels here.
        SDL_FillRect(out, &r, SDL_MapRGB(out->format, rgb >> 16, rgb >> 8 & 255, rgb & 255));
    }

    void text(int x, int y, const std::string& s, uint32_t rgb, int scale = 2) {
        for (char c : s) {
            // Each known character gets a black backing one pixel larger on every side, then one
            // scale-sized square per set bit. 4 >> b tests the leftmost column first. At scale 2 a
            // glyph is 6 x 10 on an 8 x 12 backing.
            if (const uint8_t* g = tinyGlyph(c)) {
                box(x - 1, y - 1, 3 * scale + 2, 5 * scale + 2, 0x000000);
                for (int r = 0; r < 5; ++r)
                    for (int b = 0; b < 3; ++b)
                        if (g[r] & (4 >> b)) box(x + b * scale, y + r * scale, scale, scale, rgb);
            }
            // Characters without a glyph still advance, so they act as spaces.
            x += 4 * scale;
        }
    }

    void drawChips(int layer, SDL_Surface* sheet) {
        // A sheet that failed to load leaves its layer undrawn.
        if (sheet == nullptr) return;
        for (uint32_t r = 0; r < header.height; ++r)
            for (uint32_t c = 0; c < header.width; ++c) {
                const int chip = chipAt(layer, int(c), int(r));
                // Indices past the chips the sheet holds, (w / 32) * (h / 32), are skipped. Chip
                // 35 is read from (96, 64) and shrunk to 16 pixels.
                if (chip < 0 || chip >= sheet->w / 32 * (sheet->h / 32)) continue;
                SDL_Rect src{chip % 16 * 32, chip / 16 * 32, 32, 32};
                const SDL_Point p = cellAt(int(c), int(r));
                SDL_Rect dst{p.x, p.y, kCell, kCell};
                SDL_BlitScaled(sheet, &src, out, &dst);
            }
    }

    // The far backdrop layer under everything, at the same half scale (64-pixel chips).
    void drawBackdrop(const std::string& mapbg, SDL_Surface* sheet) {
        FmfHeader bg{};
        std::vector<uint8_t> cells(32 * 28 * 2 * 2);
        // Nothing is drawn without a sheet, a readable file and a non-empty grid. The zero check
        // also keeps the modulo below from dividing by zero.
        if (sheet == nullptr ||
            !readFmfFile(mapbg.c_str(), kBackdropLimits, bg, cells.data(), cells.size()) ||
            bg.width == 0 || bg.height == 0)
            return;
        const int chip = kCell * 2;
        // The grid repeats over the whole output, wrapping by the backdrop's width and height. The
        // pixel (100, 40) uses cell (3, 1).
        for (int y = 0; y < out->h; y += chip)
            for (int x = 0; x < out->w; x += chip) {
                const int v = fmfCell(bg, cells.data(), 0, uint32_t(x / chip) % bg.width,
                                      uint32_t(y / chip) % bg.height);
                // Only values 0..255 name a chip in the 16 x 16 grid of 64-pixel chips.
                if (v < 0 || v >= 256) continue;
                SDL_Rect src{v % 16 * 64, v / 16 * 64, 64, 64};
                SDL_Rect dst{x, y, chip, chip};
                SDL_BlitScaled(sheet, &src, out, &dst);
            }
    }

    // Draws a 2-pixel line down the column's strip. labelRow moves the label down 12 pixels per
    // row (one scale-2 glyph with its backing), so markers of different kinds on one column keep
    // their labels apart.
    void columnLine(int column, uint32_t rgb, const std::string& label, int labelRow) {
        const SDL_Point p = cellAt(column, 0);
        box(p.x, p.y, 2, int(header.height) * kCell, rgb);
        text(p.x + 3, p.y + labelRow * 12 + 2, label, rgb);
    }

    void markers() {
        // Checkpoints are counted as they are met. Because columns are the outer loop, they are
        // numbered CP1, CP2, ... from left to right.
        int checkpoint = 0;
        for (uint32_t c = 0; c < header.width; ++c)
            for (uint32_t r = 0; r < header.height; ++r) {
                // Layer 4 holds the marker codes. Codes not matched below, such as 82, draw
                // nothing. For 92..95, odd codes draw one column to the right as LOOP< and even
                // codes as LOOP>, paired by (code - 92) / 2: 92 and 93 give LOOP>0 and LOOP<0.
                const int code = chipAt(4, int(c), int(r));
                if (code >= 64 && code <= 79)
                    columnLine(int(c), 0xffffff, numbered("V", code - 64), 0);
                else if (code == 45 || code == 46)
                    columnLine(int(c), 0xff80ff, code == 45 ? "GROUND" : "SKY", 1);
                else if (code == 80)
                    columnLine(int(c), 0xff3030, "STOP", 2);
                else if (code == 81)
                    columnLine(int(c), 0xffa020, "TARGET", 3);
                else if (code == 83)
                    columnLine(int(c), 0x40ff40, "START", 4);
                else if (code >= 84 && code <= 91)
                    columnLine(int(c), 0x40ff40, numbered("CP", ++checkpoint), 4);
                else if (code >= 92 && code <= 95)
                    columnLine(int(c) + (code % 2), 0x40c0ff,
                               numbered(code % 2 ? "LOOP<" : "LOOP>", (code - 92) / 2), 5);
                else if (code >= 47 && code <= 63) {
                    // Codes 47..63 are labelled inside their own cell: 47 as E, and 48..63 as
                    // 0..15.
                    const SDL_Point p = cellAt(int(c), int(r));
                    text(p.x + 2, p.y + 3, code == 47 ? "E" : std::to_string(code - 48), 0x80ffff,
                         1);
                }
            }
    }

    void placements() {
        for (uint32_t c = 0; c < header.width; ++c)
            for (uint32_t r = 0; r < header.height; ++r) {
                const int kindChip = chipAt(3, int(c), int(r));
                // Layer 3 holds the kind as chip index plus one. A 0 or an absent cell (-1) holds
                // no placement.
                if (kindChip <= 0) continue;
                int params = chipAt(5, int(c), int(r));
                // Layer 5 holds the parameters. An absent cell counts as 8, and values from 208 up
                // are shifted down by 208, so 215 becomes 7.
                if (params < 0) params = 8;
                if (params > 207) params -= 208;
                const SDL_Point p = cellAt(int(c), int(r));
                // Below 16 draws red, 192..207 blue, and everything else yellow.
                const uint32_t colour = params < 16     ? 0xff4040
                                        : params >= 192 ? 0x4080ff
                                                        : 0xffe040;
                box(p.x + 3, p.y + 3, kCell - 6, kCell - 6, colour);
                // params % 16 picks one of 16 directions 22.5 degrees apart, and the dot sits 7
                // pixels from the centre. With y growing downward, 4 puts the dot below the centre
                // and 8 puts it to the left.
                const double a = (params % 16) * 2 * M_PI / 16;
                box(p.x + kCell / 2 - 1 + int(std::cos(a) * 7),
                    p.y + kCell / 2 - 1 + int(std::sin(a) * 7), 3, 3, 0x000000);
                // The kind number is printed at scale 1 just right of the cell.
                text(p.x + kCell, p.y, std::to_string(kindChip - 1), colour, 1);
            }
    }

    void columnNumbers() {
        // Every tenth column gets a grey tick and its number in the black band above its strip.
        // Column 100 starts the second strip at x = 0.
        for (uint32_t c = 0; c < header.width; c += 10) {
            const SDL_Point p = cellAt(int(c), 0);
            box(p.x, p.y - kLabelBand, 1, kLabelBand, 0x808080);
            text(p.x + 2, p.y - kLabelBand + 2, std::to_string(c), 0xc0c0c0);
        }
    }
};

SDL_Surface* loadSheet(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    // Magenta pixels become transparent, so layers drawn later let earlier ones show through. A
    // failed load returns nullptr, which the drawing code skips.
    if (s != nullptr) SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, 255, 0, 255));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // The exit code is 2 for bad usage, and 1 for a map that cannot be read or a PNG that cannot
    // be written.
    if (argc != 4) {
        std::fprintf(stderr, "usage: mappreview GAME_DIR STAGE OUT.png\n");
        return 2;
    }
    const std::string game = argv[1];
    const int stage = std::atoi(argv[2]);
    // Stages share chip sheets: stages up to 4 use set 1, 5..6 use set 5, and later stages use set
    // 7. Stage 3 therefore reads stage01/haikei.bmp.
    const int set = stage <= 4 ? 1 : stage <= 6 ? 5 : 7;
    char map[64], chips[64];
    std::snprintf(map, sizeof map, "/data_noenc/map/stage%02d/map.fmf", stage);
    std::snprintf(chips, sizeof chips, "/data/map/stage%02d/", set);
    Preview v;
    if (!readFmfFile((game + map).c_str(), kStageMapLimits, v.header, v.data.data(),
                     v.data.size())) {
        std::fprintf(stderr, "mappreview: cannot read %s%s\n", game.c_str(), map);
        return 1;
    }
    v.sheets[0] = loadSheet(game + chips + "haikei.bmp");
    v.sheets[1] = loadSheet(game + "/data/map/shadow.bmp");
    v.sheets[2] = loadSheet(game + chips + "chikei.bmp");
    // The shadow sheet is drawn as half-transparent black. Colour mod 0 removes its colours, and
    // alpha 128 blends it at half strength.
    if (v.sheets[1] != nullptr) {
        SDL_SetSurfaceColorMod(v.sheets[1], 0, 0, 0);
        SDL_SetSurfaceAlphaMod(v.sheets[1], 128);
        SDL_SetSurfaceBlendMode(v.sheets[1], SDL_BLENDMODE_BLEND);
    }
    // Rounds up: a 234-column map needs 3 strips, each 1600 pixels wide.
    const int strips = (int(v.header.width) + kStripColumns - 1) / kStripColumns;
    v.out = SDL_CreateRGBSurfaceWithFormat(0, kStripColumns * kCell, strips * v.stripHeight(), 32,
                                           SDL_PIXELFORMAT_RGB888);
    // Open sky (no background chip) shows as a dark blue.
    v.box(0, 0, v.out->w, v.out->h, 0x101830);
    // Stages with a parallax backdrop show its far layer where no background is painted.
    const int backdropSet = stage == 6 ? 6 : (stage == 7 || stage == 8 || stage >= 10) ? 7 : 0;
    // Stage 6 uses backdrop set 6, stages 7, 8 and 10 onward use set 7, and the rest, stage 9
    // included, get none. `folder` is reused for the sheet path and then the grid path. A missing
    // sheet leaves `far` null, which drawBackdrop skips.
    if (backdropSet != 0) {
        char folder[64];
        std::snprintf(folder, sizeof folder, "/data/map/stage%02d/mapb.bmp", backdropSet);
        SDL_Surface* far = IMG_Load((game + folder).c_str());
        std::snprintf(folder, sizeof folder, "/data_noenc/map/stage%02d/mapbg.fmf", backdropSet);
        v.drawBackdrop(game + folder, far);
        SDL_FreeSurface(far);
    }
    // The label bands are cleared to black after the backdrop so the column numbers stay readable.
    for (int s = 0; s < strips; ++s)
        v.box(0, s * v.stripHeight(), v.out->w, kLabelBand, 0x000000);
    // Layers go background, shadow, terrain, so terrain ends on top. Markers and placements come
    // after, so they sit over all the chips.
    for (int layer = 0; layer < 3; ++layer)
        v.drawChips(layer, v.sheets[layer]);
    v.columnNumbers();
    v.markers();
    v.placements();
    // IMG_SavePNG returns 0 on success. The sheets and the output are freed either way, null
    // sheets included.
    const bool ok = IMG_SavePNG(v.out, argv[3]) == 0;
    for (SDL_Surface* s : v.sheets)
        SDL_FreeSurface(s);
    SDL_FreeSurface(v.out);
    if (!ok) std::fprintf(stderr, "mappreview: cannot write %s\n", argv[3]);
    return ok ? 0 : 1;
}
