// Asking for a sound effect: the slot is played with the next sound update, at most once per
// 8 frames.
#pragma once

void requestEffect(int slot);
