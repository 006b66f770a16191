#pragma once

#include <string>

// Starts a picture tool called as `TOOL GAME_DIR OUT_DIR ...`: creates the output folder, enters
// the game folder (images are found relative to it, as the game finds them), opens the headless
// platform at 640 x 480 with magenta transparency, the trig tables and the common images.
// Returns the output folder as an absolute path, or an empty string once it has printed why
// not (the usage line, or a platform that would not start).
std::string openGallery(int argc, char** argv, const char* usage);
