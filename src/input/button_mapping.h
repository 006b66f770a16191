// The default assignment of keys and joypad inputs to the logical buttons.
#pragma once

// Puts keyConfig and padConfig back to their defaults (start-up, DEFAULT, data reset).
void restoreDefaultKeyConfig();
void restoreDefaultPadConfig();
