/*
 * Turns a text script into timed input events: each line reads FRAME ACTION [ARGUMENT] and yields
 * one ScriptEvent, appended in file order without sorting. loadScriptFile feeds the file line by
 * line to parseScriptLine and stops at the first bad line, prefixing its error with the path and
 * line number. Blank lines and lines whose first word starts with # add nothing.
 */
#include "input_script.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/platform.h"

namespace {
struct ActionName {
    const char* name;
    ScriptAction action;
};

// Action words are matched exactly and case-sensitively against this table.
constexpr ActionName kActions[] = {
    {"down", ScriptAction::kKeyDown},           {"up", ScriptAction::kKeyUp},
    {"release", ScriptAction::kReleaseAllKeys}, {"pad", ScriptAction::kJoypadBits},
    {"close", ScriptAction::kCloseWindow},
};

bool parseInteger(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // Base 0 accepts decimal, 0x hex and leading-0 octal, and strtol skips leading whitespace. The
    // empty check matters because strtol on an empty string leaves `end` at the terminator and
    // would report success with 0. Out-of-range input clamps to LONG_MIN or LONG_MAX, which the
    // callers' range checks reject.
    value = std::strtol(text.c_str(), &end, 0);
    return *end == '\0';
}

// A decimal game key code 1..255, or a key name that has a game code.
bool parseKey(const std::string& name, int& code) {
    long number = 0;
    // Anything numeric is taken as a code, so 300 fails without a name lookup and 0x41 gives 65.
    if (parseInteger(name, number)) {
        code = static_cast<int>(number);
        return number > 0 && number < 256;
    }
    code = keyCodeFromName(name.c_str());
    return code != 0;
}

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}
}  // namespace

bool parseScriptLine(const std::string& line, std::vector<ScriptEvent>& events,
                     std::string& error) {
    std::istringstream in(line);
    std::string frameText, actionText, argument;
    // Only the first word is checked for #, so a # later in a line is part of the argument: "10
    // down A # note" fails as an unknown key. A missing action word reports unknown action ''.
    if (!(in >> frameText) || frameText[0] == '#') return true;
    in >> actionText;
    std::getline(in, argument);
    argument = trim(argument);

    ScriptEvent event;
    long frame = 0;
    // The upper bound keeps the cast to int exact.
    if (!parseInteger(frameText, frame) || frame < 0 || frame > 100000000) {
        error = "bad frame number '" + frameText + "'";
        return false;
    }
    event.frame = static_cast<int>(frame);

    const ActionName* found = nullptr;
    for (const ActionName& a : kActions) {
        if (actionText == a.name) found = &a;
    }
    if (found == nullptr) {
        error = "unknown action '" + actionText + "' (down, up, release, pad, close)";
        return false;
    }
    event.action = found->action;

    long bits = 0;
    switch (event.action) {
        case ScriptAction::kKeyDown:
        case ScriptAction::kKeyUp:
            // "30 down 65" stores key code 65. "120 pad 0x41" below stores the bits 65.
            if (!parseKey(argument, event.value)) {
                error = "unknown key '" + argument + "'";
                return false;
            }
            break;
        case ScriptAction::kJoypadBits:
            if (!parseInteger(argument, bits) || bits < 0 || bits > 0xffff) {
                error = "bad joypad bits '" + argument + "'";
                return false;
            }
            event.value = static_cast<int>(bits);
            break;
        case ScriptAction::kReleaseAllKeys:
        case ScriptAction::kCloseWindow:
            if (!argument.empty()) {
                error = "'" + actionText + "' takes no argument";
                return false;
            }
            break;
    }
    // `events` only grows on success, so a failing line leaves it unchanged.
    events.push_back(event);
    return true;
}

bool loadScriptFile(const std::string& path, std::vector<ScriptEvent>& events, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the script " + path;
        return false;
    }
    std::string line;
    // Line numbers count every line, comments and blanks included, giving errors such as
    // "run.txt:7: unknown key 'foo'". Events from lines before a failure stay in `events`.
    for (int number = 1; std::getline(file, line); ++number) {
        if (!parseScriptLine(line, events, error)) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}
