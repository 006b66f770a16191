// Cell look-ups of the stage map: storing layer-4 codes, the loop wrap of columns, terrain
// collision, path directions for crawling enemies and the screen-centre helpers.
#pragma once

#include <cstdint>

// Stores one layer-4 code: shapes and path codes in the cell, mode markers in row 34 and speed
// markers in row 0 of the column, image indices in eventCodes; other codes are ignored, and so
// is a cell outside the tables.
void setMapCell(int row, int column, int code);

// A column past the end of the loop in effect maps back into the loop.
int wrapMapColumn(int column);

// The cellCodes code of a cell (column wrapped); 0 outside the map.
int mapCodeAtCell(int column, int row);

// The code under a map-pixel position; 0 outside the map.
int mapCodeAt(double mapX, double mapY);

// Does the world point lie in solid terrain (full, half and quarter blocks)?
bool terrainHit(double worldX, double worldY);

// The new heading of a crawling enemy stepping from (previousX, previousY) to (x, y), both in
// map pixels: the path cell's angle once a cell centre line is crossed, -1 at a path end,
// otherwise currentAngle.
int pathDirectionAt(double x, double y, double previousX, double previousY, int currentAngle);

// World y of the screen centre, and a y scaled toward it for the stage backdrops.
int screenCentreY();
double parallaxY(double y);
