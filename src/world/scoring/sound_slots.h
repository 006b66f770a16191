// The effect slots that scoring and items ask for.
#pragma once

constexpr int kExtendSound = 3;     // "data/se/jiki/extend.wav"
constexpr int kPowerUpSound = 4;    // "data/se/jiki/powerup.wav"
constexpr int kBombItemSound = 5;   // "data/se/jiki/bombitem.wav"
constexpr int kBonusItemSound = 6;  // "data/se/jiki/bonusitem.wav"
