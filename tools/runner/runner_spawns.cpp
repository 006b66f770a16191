/*
 * Turns a --spawn value into an EnemyPlacement, and later hands such a placement to the enemy
 * spawner as an EnemySpawnBlock. Parsing splits the text on colons and checks every field before
 * any of them is stored.
 */
#include "runner_spawns.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "enemies/enemy_spawn.h"

namespace {

// True only when the whole field reads as a number: strtod must stop at the terminator, so "12x"
// fails, and an empty field fails too.
bool parseNumber(const std::string& field, double& out) {
    char* end = nullptr;
    out = std::strtod(field.c_str(), &end);
    return !field.empty() && *end == '\0';
}

}  // namespace

bool parseEnemyPlacement(const std::string& text, EnemyPlacement& placement, std::string& error) {
    std::vector<double> fields;
    bool numbers = true;
    std::stringstream stream(text);
    std::string field;
    while (numbers && std::getline(stream, field, ':')) {
        double value = 0.0;
        // The 1e8 bound keeps the integer casts below in range.
        numbers = parseNumber(field, value) && std::abs(value) < 1e8;
        fields.push_back(value);
    }
    // Needs four to six fields, with frame and code not negative and an image index that fits
    // int16_t. Example: "30:5:-100:0" gives frame 30, code 5, x -100, y 0, angle 0 and image 0.
    const bool valid = numbers && fields.size() >= 4 && fields.size() <= 6 && fields[0] >= 0 &&
                       fields[1] >= 0 && (fields.size() < 6 || std::abs(fields[5]) < 32768);
    if (!valid) {
        error = "--spawn needs FRAME:CODE:X:Y[:ANGLE[:IMAGE]], not '" + text + "'";
        return false;
    }
    // The casts truncate toward zero, so "30.9" gives frame 30.
    placement.frame = static_cast<int>(fields[0]);
    placement.kindCode = static_cast<int32_t>(fields[1]);
    placement.x = fields[2];
    placement.y = fields[3];
    placement.angle = fields.size() > 4 ? static_cast<int32_t>(fields[4]) : 0;
    placement.imageIndex = fields.size() > 5 ? static_cast<int16_t>(fields[5]) : 0;
    return true;
}

bool placeEnemy(const EnemyPlacement& placement) {
    EnemySpawnBlock block{};
    block.kindCode = placement.kindCode;
    block.x = placement.x;
    block.y = placement.y;
    block.angle = placement.angle;
    block.imageIndex = placement.imageIndex;
    return spawnEnemyAt(block, 0) != nullptr;
}
