// Which chip of each map chip sheet shows what: the one table the map compiler's autotiler and
// the terrain painters both read, so a tile index means the same thing to both.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace chips {

inline constexpr int kSheetColumns = 16;
inline constexpr int kSheetChips = 512;
inline constexpr int kChipPixels = 32;

// Edge-mask bits of an autotiled cell: set where the neighbour has the same surface (or wall
// style). A surface chip draws a rim on every side whose bit is clear.
inline constexpr uint8_t kSameNorth = 1;  // row - 1
inline constexpr uint8_t kSameEast = 2;   // column + 1
inline constexpr uint8_t kSameSouth = 4;  // row + 1
inline constexpr uint8_t kSameWest = 8;   // column - 1

// How a surface or wall looks; the painters switch on it.
enum class Look : uint8_t {
    Grass,
    Dirt,
    Concrete,
    Asphalt,
    Sand,
    Field,
    Water,  // set 1 ground
    SteelPlate,
    RailBed,
    DarkSoil,
    Grating,
    Coolant,  // set 5 ground
    HullDeck,
    DarkDeck,
    DeckGrating,
    EnergyPanel,  // set 7 decks
    ConcreteWall,
    RockWall,
    BunkerWall,
    SteelWall,
    PipeWall,
    HullWall,  // walls
    AsteroidWall,
    GirderWall,
    Crater,
    SmallCrater,
    Helipad,
    Hatch,
    LaneDash,
    Scorch,
    RailTrack,  // decals
    Beacon,
    Radar,
    Fan,
    WarningLight,  // animated terrain
};

// A background surface: 16 edge-mask chips. A still surface fills one sheet row (chip =
// row x 16 + mask). An animated one fills four rows at or above the set's threshold, four masks
// per row, each followed by its three later frames (chip = (row + mask / 4) x 16 + mask mod 4).
struct SurfaceSlot {
    std::string_view name;
    Look look;
    uint8_t row;
    bool animated;
};

// A terrain wall style: 16 edge-mask chips of full blocks in `maskRow`, and the eight partial
// blocks in `shapeRow`, columns 0..7 in the order of kPartialShapes.
struct WallSlot {
    std::string_view name;
    Look look;
    uint8_t maskRow;
    uint8_t shapeRow;
};

// A decoration of w x h chips starting at `firstChip` (row-major on the sheet), painted onto
// the `ground` surface so it sits seamlessly in it. Terrain decorations are solid full blocks
// (their `ground` is unused); animated ones sit at or above the terrain threshold, their frames
// in the next three groups of four columns.
struct DecalSlot {
    std::string_view name;
    Look look;
    uint16_t firstChip;
    uint8_t w;
    uint8_t h;
    bool onTerrain;
    Look ground;
};

// The solid cell codes of the partial blocks, in chip order of a wall's shape row.
inline constexpr int16_t kPartialShapes[8] = {1, 2, 3, 17, 19, 33, 34, 35};
inline constexpr int16_t kFullBlock = 18;

struct ChipSet {
    int number;
    const SurfaceSlot* surfaces;
    int surfaceCount;
    const WallSlot* walls;
    int wallCount;
    const DecalSlot* decals;
    int decalCount;
};

inline constexpr SurfaceSlot kSet1Surfaces[] = {
    {"grass", Look::Grass, 0, false},       {"dirt", Look::Dirt, 1, false},
    {"concrete", Look::Concrete, 2, false}, {"road", Look::Asphalt, 3, false},
    {"sand", Look::Sand, 4, false},         {"field", Look::Field, 5, false},
    {"water", Look::Water, 28, true},
};
inline constexpr WallSlot kSet1Walls[] = {
    {"concrete", Look::ConcreteWall, 0, 1},
    {"rock", Look::RockWall, 2, 3},
    {"bunker", Look::BunkerWall, 4, 5},
};
inline constexpr DecalSlot kSet1Decals[] = {
    {"crater", Look::Crater, 20 * 16, 2, 2, false, Look::Grass},
    {"smallcrater", Look::SmallCrater, 20 * 16 + 2, 1, 1, false, Look::Grass},
    {"helipad", Look::Helipad, 20 * 16 + 4, 2, 2, false, Look::Concrete},
    {"hatch", Look::Hatch, 20 * 16 + 6, 1, 1, false, Look::Concrete},
    {"dash", Look::LaneDash, 20 * 16 + 7, 1, 1, false, Look::Asphalt},
    {"scorch", Look::Scorch, 20 * 16 + 8, 1, 1, false, Look::Grass},
    {"dirtcrater", Look::Crater, 20 * 16 + 9, 2, 2, false, Look::Dirt},
    {"dirtsmallcrater", Look::SmallCrater, 20 * 16 + 11, 1, 1, false, Look::Dirt},
    {"dirtscorch", Look::Scorch, 20 * 16 + 12, 1, 1, false, Look::Dirt},
    {"sandcrater", Look::Crater, 20 * 16 + 13, 2, 2, false, Look::Sand},
    {"sandsmallcrater", Look::SmallCrater, 20 * 16 + 15, 1, 1, false, Look::Sand},
    {"roadscorch", Look::Scorch, 22 * 16, 1, 1, false, Look::Asphalt},
    {"concretescorch", Look::Scorch, 22 * 16 + 1, 1, 1, false, Look::Concrete},
    {"beacon", Look::Beacon, 24 * 16 + 0, 1, 1, true, Look::Beacon},
    {"radar", Look::Radar, 24 * 16 + 1, 1, 1, true, Look::Radar},
    {"fan", Look::Fan, 24 * 16 + 2, 1, 1, true, Look::Fan},
};

inline constexpr SurfaceSlot kSet5Surfaces[] = {
    {"steel", Look::SteelPlate, 0, false},  {"railbed", Look::RailBed, 1, false},
    {"concrete", Look::Concrete, 2, false}, {"soil", Look::DarkSoil, 3, false},
    {"grating", Look::Grating, 4, false},   {"road", Look::Asphalt, 5, false},
    {"coolant", Look::Coolant, 28, true},
};
inline constexpr WallSlot kSet5Walls[] = {
    {"steel", Look::SteelWall, 0, 1},
    {"concrete", Look::ConcreteWall, 2, 3},
    {"pipes", Look::PipeWall, 4, 5},
};
inline constexpr DecalSlot kSet5Decals[] = {
    {"rail", Look::RailTrack, 20 * 16, 1, 1, false, Look::RailBed},
    {"hatch", Look::Hatch, 20 * 16 + 1, 1, 1, false, Look::Concrete},
    {"helipad", Look::Helipad, 20 * 16 + 2, 2, 2, false, Look::Concrete},
    {"scorch", Look::Scorch, 20 * 16 + 4, 1, 1, false, Look::SteelPlate},
    {"crater", Look::Crater, 20 * 16 + 6, 2, 2, false, Look::DarkSoil},
    {"smallcrater", Look::SmallCrater, 20 * 16 + 8, 1, 1, false, Look::DarkSoil},
    {"steelhatch", Look::Hatch, 20 * 16 + 9, 1, 1, false, Look::SteelPlate},
    {"warning", Look::WarningLight, 28 * 16 + 0, 1, 1, true, Look::WarningLight},
    {"fan", Look::Fan, 28 * 16 + 1, 1, 1, true, Look::Fan},
};

inline constexpr SurfaceSlot kSet7Surfaces[] = {
    {"deck", Look::HullDeck, 0, false},
    {"darkdeck", Look::DarkDeck, 1, false},
    {"grating", Look::DeckGrating, 2, false},
    {"panel", Look::EnergyPanel, 3, false},
};
inline constexpr WallSlot kSet7Walls[] = {
    {"hull", Look::HullWall, 0, 1},
    {"asteroid", Look::AsteroidWall, 2, 3},
    {"girder", Look::GirderWall, 4, 5},
};
inline constexpr DecalSlot kSet7Decals[] = {
    {"hatch", Look::Hatch, 20 * 16, 1, 1, false, Look::HullDeck},
    {"helipad", Look::Helipad, 20 * 16 + 1, 2, 2, false, Look::HullDeck},
    {"scorch", Look::Scorch, 20 * 16 + 3, 1, 1, false, Look::HullDeck},
    {"darkhatch", Look::Hatch, 20 * 16 + 4, 1, 1, false, Look::DarkDeck},
    {"gratehelipad", Look::Helipad, 20 * 16 + 5, 2, 2, false, Look::DeckGrating},
    {"beacon", Look::Beacon, 24 * 16, 1, 1, true, Look::Beacon},
};

inline constexpr ChipSet kChipSets[] = {
    {1, kSet1Surfaces, int(std::size(kSet1Surfaces)), kSet1Walls, int(std::size(kSet1Walls)),
     kSet1Decals, int(std::size(kSet1Decals))},
    {5, kSet5Surfaces, int(std::size(kSet5Surfaces)), kSet5Walls, int(std::size(kSet5Walls)),
     kSet5Decals, int(std::size(kSet5Decals))},
    {7, kSet7Surfaces, int(std::size(kSet7Surfaces)), kSet7Walls, int(std::size(kSet7Walls)),
     kSet7Decals, int(std::size(kSet7Decals))},
};

// The chip set a stage draws with: stages 1-4 use set 1, 5-6 set 5, 7-11 set 7.
inline constexpr int chipSetNumberForStage(int stage) {
    return stage <= 4 ? 1 : stage <= 6 ? 5 : 7;
}

inline constexpr const ChipSet* findChipSet(int number) {
    for (const ChipSet& set : kChipSets)
        if (set.number == number) return &set;
    return nullptr;
}

inline constexpr int surfaceChip(const SurfaceSlot& s, int mask) {
    return s.animated ? (s.row + mask / 4) * kSheetColumns + mask % 4
                      : s.row * kSheetColumns + mask;
}

inline constexpr int wallMaskChip(const WallSlot& w, int mask) {
    return w.maskRow * kSheetColumns + mask;
}

inline constexpr int wallShapeChip(const WallSlot& w, int shapeIndex) {
    return w.shapeRow * kSheetColumns + shapeIndex;
}

// Shadow sheet: chip q (1..15) darkens the quarters of a cell named by its bits, so walls cast
// a shadow half a cell down and to the left (toward -x, +y on the map).
inline constexpr uint8_t kQuarterUpperLeft = 1;
inline constexpr uint8_t kQuarterUpperRight = 2;
inline constexpr uint8_t kQuarterLowerLeft = 4;
inline constexpr uint8_t kQuarterLowerRight = 8;

// Quarters a solid cell code fills (upper = smaller map y, left = smaller map x).
inline constexpr uint8_t solidQuarters(int code) {
    switch (code) {
        case 18:
            return 15;
        case 1:
            return kQuarterLowerRight;
        case 2:
            return kQuarterLowerLeft | kQuarterLowerRight;
        case 3:
            return kQuarterLowerLeft;
        case 17:
            return kQuarterUpperRight | kQuarterLowerRight;
        case 19:
            return kQuarterUpperLeft | kQuarterLowerLeft;
        case 33:
            return kQuarterUpperRight;
        case 34:
            return kQuarterUpperLeft | kQuarterUpperRight;
        case 35:
            return kQuarterUpperLeft;
        default:
            return 0;
    }
}

// Backdrop sheets hold one seamless picture cut into 64-pixel chips, `cols` x `rows` of the
// 16-wide sheet; a backdrop layer repeats that picture.
struct BackdropPicture {
    int set;
    int layer;
    int cols;
    int rows;
};
inline constexpr BackdropPicture kBackdropPictures[] = {
    {6, 0, 16, 12},  // sky far below the cloud city ("mapb.bmp")
    {6, 1, 16, 6},   // drifting smoke ("smoke.png")
    {7, 0, 16, 16},  // star field ("mapb.bmp")
    {7, 1, 16, 16},  // thin nebula and cloud wisps ("mapb2.bmp")
};

}  // namespace chips
