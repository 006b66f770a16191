#include "world/score.h"

#include <algorithm>

#include "audio/sound.h"
#include "shell/game_globals.h"
#include "world/sound_slots.h"

void addScore(int32_t amount, bool allowExtend) {
    GameValues& values = game.play.values;
    // Summed wide so that a bonus near the cap cannot wrap the score around.
    const int64_t score = int64_t{values.score} + amount;
    values.extendCounter += amount;
    if (values.extendCounter >= kPointsPerExtend) {
        values.extendCounter -= kPointsPerExtend;
        if (allowExtend) {
            values.livesStock += 1;
            game.play.livesShown = values.livesStock;
            requestEffect(kExtendSound);
        }
    }
    values.score = static_cast<int32_t>(std::min<int64_t>(score, kScoreCap));
}
