// Sound effects: code asks for a slot, and the sound update plays the requested slots.
#pragma once

// Asks for the slot to start at the next sound update; refused while effects are off, for an
// unloaded slot, and for 8 frames after an accepted request.
void requestEffect(int slot);
