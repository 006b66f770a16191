// The mix the sound device plays during a run, kept for a WAV file. While it records, the game's
// frames keep the real pace of 17 ms, so that the sound keeps step with the picture as it would
// for a player.
#pragma once

#include <string>

// Makes room for the sound of maxFrames game frames and starts recording.
void startMixRecording(int maxFrames);
// Waits until `presented` frames' worth of real time has passed since the recording started.
void keepRealPace(int presented);
// Stops recording and writes what was heard as a 16-bit stereo WAV; false when it cannot.
bool writeMixRecording(const std::string& path);
