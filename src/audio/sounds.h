// Sound requests and music control used by game code.
#pragma once

// Asks for the effect in a slot to start on the next sound update (once per 8 frames at most).
void requestEffect(int slot);
void stopMusic();
