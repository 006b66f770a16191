/*
 * Builds labelled review pages from pictures already written to the game folder.
 * writeContactSheets loads each listed file, turns it upright when its painter stores it turned,
 * scales it and packs the tiles left to right in rows on an 1800-pixel-wide checkered page. When a
 * tile would cross the page's bottom margin, the page is cropped to its used height, encoded and
 * written, and a fresh page is started. Files that fail to load are skipped without a tile.
 */
#include "contact/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "paint/encode.h"
#include "paint/fill.h"
#include "paint/text.h"
#include "registry.h"

namespace datagen {

namespace {

using namespace paint;

constexpr int kPageWidth = 1800;
constexpr int kMaxPageHeight = 1400;
constexpr int kMaxTile = 1700;
constexpr int kLabelHeight = 30;

// Loads a stored picture; magenta becomes transparent as in the game.
bool loadPicture(const std::string& file, Canvas& out) {
    // A null result means the file could not be read, and the caller then skips that entry.
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return false;
    // Converting to RGBA32 makes the bytes R, G, B, A in memory order, whatever the source format
    // was, so the loop below can index p[0..3] directly.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    out = Canvas(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = row + 4 * x;
            // Only exact 255,0,255 counts as the key; near-magenta pixels stay visible, and the
            // key's own alpha is ignored.
            const bool key = p[0] == 255 && p[1] == 0 && p[2] == 255;
            out.at(x, y) = key ? transparent
                               : Color::rgb(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f);
        }
    }
    SDL_FreeSurface(s);
    return true;
}

void checkerBackground(Canvas& page) {
    fill(page, box({0, 0, float(page.width()), float(page.height())}), [](Vec2 p, float) {
        // Squares are 16 pixels on a side; the colour flips whenever the sum of the square indices
        // changes parity.
        const bool dark = (int(p.x) / 16 + int(p.y) / 16) % 2 == 0;
        return dark ? Color::hex(0x2a3038) : Color::hex(0x353c46);
    });
}

struct Page {
    // The canvas is allocated at full height and cropped on save; x and y are the next tile's
    // top-left corner, and rowHeight is the tallest tile in the current row.
    Canvas canvas{kPageWidth, kMaxPageHeight};
    int x = 8, y = 8, rowHeight = 0;
};

void savePage(Page& page, const std::string& outDir, int number) {
    // Adding 100 and dropping the first digit zero-pads page numbers below 100, e.g. 3 gives "103"
    // and then "03".
    Sheet sheet{outDir + "/contact_" + std::to_string(100 + number).substr(1) + ".png",
                ImageSheet{}, Storage::upright, Output::cutout, Canvas()};
    // Keeps only the rows drawn so far plus an 8-pixel margin, never more than the page height.
    const int used = std::min(kMaxPageHeight, page.y + page.rowHeight + 8);
    sheet.pixels = Canvas(kPageWidth, used);
    copyCanvas(sheet.pixels, page.canvas, 0, 0);
    const auto bytes = encodeSheet(sheet);
    // If the file cannot be opened, the page is dropped without any error being reported.
    if (FILE* f = std::fopen(sheet.path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

}  // namespace

int writeContactSheets(const std::vector<ManifestFile>& files, const std::string& gameDir,
                       const std::string& outDir) {
    std::filesystem::create_directories(outDir);
    int pages = 0;
    Page page;
    checkerBackground(page.canvas);
    for (const ManifestFile& f : files) {
        Canvas pic;
        if (!loadPicture(gameDir + "/" + f.path, pic)) continue;
        const Painter* painter = findPainter(f.path);
        if (painter && painter->storage == Storage::turned) pic = turnedCounterClockwise(pic);
        // Small pictures are enlarged so their detail can be judged; large ones shrunk.
        const int cell = std::max(f.layout.cellW, f.layout.cellH);
        const int longest = std::max(pic.width(), pic.height());
        const float scale = std::min(cell < 70    ? 3.0f
                                     : cell < 140 ? 2.0f
                                                  : 1.0f,
                                     float(kMaxTile) / float(longest));
        // The 150-pixel minimum width leaves room for the label, and the height adds the label
        // band below the picture.
        const int tw = std::max(int(pic.width() * scale), 150);
        const int th = int(pic.height() * scale) + kLabelHeight;
        // Wraps to a new row before the tile would cross the right margin.
        if (page.x + tw > kPageWidth - 8)
            page.x = 8, page.y += page.rowHeight + 8, page.rowHeight = 0;
        if (page.y + th > kMaxPageHeight - 8) {
            savePage(page, outDir, pages++);
            page = Page();
            checkerBackground(page.canvas);
        }
        // drawCanvasTransformed places by centre, so the tile's top-left corner is offset by half
        // the scaled size; light outputs are blended additively.
        const float cx = page.x + pic.width() * scale * 0.5f;
        const bool additive = painter && painter->output == Output::light;
        drawCanvasTransformed(page.canvas, pic, cx, page.y + pic.height() * scale * 0.5f, scale, 0,
                              additive);
        char label[160];
        // Adding 5 to the path pointer skips its first five characters before the cell size is
        // printed.
        std::snprintf(label, sizeof label, "%s %dx%d", f.path.c_str() + 5, f.layout.cellW,
                      f.layout.cellH);
        const Canvas mask = textMask(label, 10);
        fillMask(page.canvas, mask, page.x, page.y + th - kLabelHeight + 4,
                 solid(Color::hex(0xE8E8E8)));
        // Advances by the tile or the label, whichever is wider, plus a 12-pixel gap.
        page.x += std::max(tw, mask.width()) + 12;
        page.rowHeight = std::max(page.rowHeight, th);
    }
    // The last page is always saved, even if no picture landed on it, so the return value is at
    // least 1.
    savePage(page, outDir, pages++);
    return pages;
}

}  // namespace datagen
