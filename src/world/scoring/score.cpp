#include "world/scoring/score.h"

#include <algorithm>

#include "audio/sound.h"
#include "shell/game_globals.h"
#include "world/scoring/sound_slots.h"

void addScore(int32_t amount, bool allowExtend) {
    GameValues& values = game.play.values;
    values.extendCounter += amount;
    if (values.extendCounter >= kPointsPerExtend) {
        values.extendCounter -= kPointsPerExtend;
        if (allowExtend) {
            values.livesStock += 1;
            game.play.livesShown = values.livesStock;
            requestEffect(kExtendSound);
        }
    }
    values.score = std::min(values.score + amount, kScoreCap);
}
