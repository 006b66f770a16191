/*
 * Record kind and frame numbers are turned into image handles from game.images without trusting
 * the numbers: every lookup goes through cellOf, which checks the index against the array's fixed
 * size and returns -1 outside it. Effect kinds are grouped onto common sheets, and a group's first
 * kind is subtracted so it becomes row 0 of its sheet: kinds 10 to 12 become wallBlasts rows 0 to
 * 2. Kind numbers that no case lists return -1, as do wreck kinds outside 0 to 7.
 */
#include "world/draw/world_draw_images.h"

#include "shell/game_globals.h"

namespace {

// For one row of handles, any column outside 0..Columns-1 gives -1.
template <int Columns>
int32_t cellOf(const int32_t (&row)[Columns], int column) {
    return column >= 0 && column < Columns ? row[column] : -1;
}

// A single handle counts as a sheet with one frame, so only frame 0 finds it.
int32_t cellOf(const int32_t& single, int column) {
    return column == 0 ? single : -1;
}

// The row is checked first and then handed to the one-row form, so a bad row or a bad column both
// give -1.
template <int Rows, int Columns>
int32_t cellOf(const int32_t (&table)[Rows][Columns], int row, int column) {
    return row >= 0 && row < Rows ? cellOf(table[row], column) : -1;
}

}  // namespace

// The effect image table's rows are the common effect sheets, in the order of the kinds that
// show them; row 30 is the stage's dust sheet.
int32_t effectImage(int kind, int frame) {
    const CommonImages& c = game.images.common;
    switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
            return cellOf(c.blasts, kind, frame);
        case 4:
            return cellOf(c.bossDeathFlash, frame);
        case 5:
        case 6:
        case 7:
            return cellOf(c.smallBlasts, kind - 5, frame);
        case 8:
            return cellOf(c.shells, frame);
        case 9:
            return cellOf(c.sparks, frame);
        case 10:
        case 11:
        case 12:
            return cellOf(c.wallBlasts, kind - 10, frame);
        case 13:
        case 14:
        case 15:
            return cellOf(c.smokes, kind - 13, frame);
        case 16:
        case 17:
            return cellOf(c.smallSmokes, kind - 16, frame);
        case 19:
        case 20:
            return cellOf(c.debrisBlasts, kind - 19, frame);
        case 21:
            return cellOf(c.bossDeathBand, frame);
        case 25:
            // Frame 7 becomes row 1, column 1; frame -1 becomes row 0, column -1, and so gives -1.
            return cellOf(c.bitEffects, frame / 6, frame % 6);  // two sheets side by side
        case 26:
            return cellOf(c.homingTrail, frame);
        case 27:
            return cellOf(c.bombThunder, frame);
        case 28:
        case 29:
            return cellOf(c.hitEffects, kind - 28, frame);
        case 30:
            // The dust sheet is read as a table, and only its row 0 is used.
            return cellOf(game.images.dustSheet, 0, frame);
        default:
            return -1;
    }
}

int32_t wreckImage(int wreckKind, int frame) {
    const CommonImages& c = game.images.common;
    switch (wreckKind) {
        case 0:
            return cellOf(c.wreckSmall, frame);
        case 1:
            return cellOf(c.wreckMedium, frame);
        case 2:
            return cellOf(c.wreckLarge, frame);
        case 3:
            return cellOf(c.wreckHuge, frame);
        case 4:
            return cellOf(c.wreckGiant, frame);
        case 5:
            return cellOf(c.shipWreck, frame);
        case 6:
            return cellOf(c.wallWreck40, frame);
        case 7:
            return cellOf(c.wallWreck80, frame);
        default:
            return -1;
    }
}

int32_t enemyImage(int kind, int imageIndex) {
    // The row is the enemy kind and the column is the record's image index; the part and bullet
    // tables below are laid out the same way.
    return cellOf(game.images.enemyImages, kind, imageIndex);
}

int32_t partImage(int kind, int imageIndex) {
    return cellOf(game.images.partImages, kind, imageIndex);
}

int32_t bulletImage(int kind, int imageIndex) {
    return cellOf(game.images.bulletImages, kind, imageIndex);
}
