// Stand-in until the sound slots are built: requests are dropped.
#include "audio/sound_requests.h"

void requestEffect(int) {}
