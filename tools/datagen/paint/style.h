// The game's shared look: palette and the standard ways to build hulls, lights and fire, so
// that every family of sprites is shaded the same way (docs/art.md explains the rules).
#pragma once

#include "paint/fill.h"

namespace paint::style {

// Palette. Player: white-blue naval livery; enemies: olive, sand and gunmetal with red
// markings; energy colours by weapon; all outlines a near-black blue.
constexpr Color kOutline = Color::hex(0x0c0f16);
constexpr Color kPanelLine = Color::hex(0x1a2030, 0.55f);
constexpr Color kPlayerHull = Color::hex(0xc9d3e0);
constexpr Color kPlayerTrim = Color::hex(0x2f6fd8);
constexpr Color kCanopy = Color::hex(0x38c8ff);
constexpr Color kGunmetal = Color::hex(0x5a6270);
constexpr Color kEnemyOlive = Color::hex(0x6b7248);
constexpr Color kEnemySand = Color::hex(0x9c8a62);
constexpr Color kEnemyGrey = Color::hex(0x727a84);
constexpr Color kEnemyMarking = Color::hex(0xc8322a);
constexpr Color kWeaponRed = Color::hex(0xff4a2a);
constexpr Color kWeaponGreen = Color::hex(0x3cff6a);
constexpr Color kWeaponBlue = Color::hex(0x4a8cff);
constexpr Color kEnemyShotPink = Color::hex(0xff3cb4);
constexpr Color kEnemyShotOrange = Color::hex(0xff8a1e);
constexpr Color kGold = Color::hex(0xffc840);

// Fire from white-hot core to dark red edge (position 0 = hottest).
const Ramp& fireRamp();
// Smoke from warm grey to transparent.
const Ramp& smokeRamp();

// The standard hull plate: dark outline, bevelled lit body, engraved panel line.
void hullPlate(Canvas& c, const Shape& s, Color base, float bevel = 3.0f, float outlineWidth = 1.2f,
               bool panelLine = true);
// A bright energy ball that reads against any ground: dark rim, saturated body, white core.
void energyBall(Canvas& c, Vec2 centre, float radius, Color color);
// Additive engine or muzzle light: a coloured halo around a white-hot point.
void hotLight(Canvas& c, Vec2 centre, float radius, Color color);

}  // namespace paint::style
