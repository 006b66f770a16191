#include "world/scoring/score.h"

#include <algorithm>

#include "audio/sound.h"
#include "shell/game_globals.h"
#include "world/scoring/sound_slots.h"

// Summed in 64 bits, so that no award can wrap the counter or the score.
void addScore(int32_t amount, bool allowExtend) {
    GameValues& values = game.play.values;
    const int64_t counter = int64_t{values.extendCounter} + amount;
    values.extendCounter = static_cast<int32_t>(counter);
    if (counter >= kPointsPerExtend) {
        // Millions crossed at once give one life; the counter keeps what lies past the last.
        values.extendCounter = static_cast<int32_t>(counter % kPointsPerExtend);
        if (allowExtend) {
            values.livesStock += 1;
            game.play.livesShown = values.livesStock;
            requestEffect(kExtendSound);
        }
    }
    values.score =
        static_cast<int32_t>(std::min<int64_t>(int64_t{values.score} + amount, kScoreCap));
}
