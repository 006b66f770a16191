// The millisecond clock (real or headless virtual), sleeping, and the local date and time.
#include <ctime>

#include "platform/platform.h"
#include "platform/platform_internal.h"

// In headless mode the time is a virtual count moved forward by delayMilliseconds and
// headlessAdvanceClock, not the real tick count.
int32_t getMilliseconds() {
    if (headless.enabled) return int32_t(headless.clockMs);
    return int32_t(SDL_GetTicks());
}

// Zero or negative waits return at once; in headless mode a wait only moves the virtual clock
// forward and never sleeps.
void delayMilliseconds(int ms) {
    if (ms <= 0) return;
    if (headless.enabled) {
        headless.clockMs += uint32_t(ms);
        return;
    }
    SDL_Delay(uint32_t(ms));
}

// Returns -1 for a null output or when local time cannot be worked out; tm counts years from 1900
// and months from 0, hence the offsets.
int getDateTime(DateTime* out) {
    if (out == nullptr) return -1;
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    if (localtime_r(&now, &local) == nullptr) return -1;
    *out = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
    return 0;
}
