// Stand-in until the sound slots are built: a request is only recorded.
#include "audio/sound.h"

#include "shell/game_globals.h"

void requestEffect(int slot) {
    if (slot >= 0 && slot < kSoundSlots) game.sound.sePlayRequest[slot] = 1;
}
