// What a map may place: kind codes whose kind has a behaviour, with the variants (image
// indices) the kind tells apart.
#pragma once

#include <string>

// The kind code the music cue is placed with (layer 2, kind 23); its image is the cue number.
inline constexpr int kMusicCueCode = 87;
// Cue numbers: tracks 0..4 of the stage's music set; 5 fades the tune out and stops it.
inline constexpr int kLastMusicCue = 5;

// Empty when the stage may place kind code `kindCode` with image `image`; otherwise what is
// wrong, in words for the source's author.
std::string placementProblem(int stage, int kindCode, int image);
