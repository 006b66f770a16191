// The band: renders a composed score with the game's synth patches and drum kit into
// normalised 44.1 kHz stereo, wrapped into a seamless loop or ending as the tune asks.
#pragma once

#include "dsp.h"
#include "music_score.h"

Samples renderTune(const TuneDesc& tune, const Score& score);  // interleaved stereo
