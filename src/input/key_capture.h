// Key capture and key names for the key configuration screen.
#pragma once

// The first assignable key that is down, tested in a fixed order, or 0 when none is. Escape,
// the arrows, the function keys, CAPSLOCK and both ALT keys cannot be assigned.
int captureKey();

// The name of a key code ("LCONTROL", "A", ...), or nullptr for a code without a name.
const char* keyName(int keyCode);
