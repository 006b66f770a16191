// A sonogram picture of rendered samples, for checking a sound's structure by eye.
#pragma once

#include "dsp.h"
#include "sound_encoding.h"

// Time runs left to right over `width` columns, frequency bottom to top on a log scale
// (30 Hz .. 16 kHz) over `height` rows; brightness follows level in dB. Returns a PNG file.
Bytes sonogramPng(const Samples& samples, int channels, int width, int height);
