// Timed input scripts of the headless runner: "FRAME ACTION [ARGUMENT]" lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ScriptAction { kKeyDown, kKeyUp, kReleaseAllKeys, kJoypadBits, kCloseWindow };

// Applied once `frame` frames have been presented (frame 0: before the program starts).
struct ScriptEvent {
    int frame = 0;
    ScriptAction action = ScriptAction::kCloseWindow;
    int value = 0;  // the key code, or the joypad bits
};

// One line: "120 down Z", "180 up Return", "200 down 44", "300 release", "90 pad 0x10",
// "400 close". Key names are SDL's ("Left Ctrl", "Up") or the game's key codes in decimal.
// Empty lines and lines starting with '#' give no event. false with a message on a bad line.
bool parseScriptLine(const std::string& line, std::vector<ScriptEvent>& events, std::string& error);

// Reads a whole script file; errors name the line.
bool loadScriptFile(const std::string& path, std::vector<ScriptEvent>& events, std::string& error);
