#include "input/button_mapping.h"

#include <algorithm>
#include <iterator>

#include "input/buttons.h"
#include "shell/game_globals.h"

// The defaults live in the Options record's own initialisers, so there is one list of them.
void restoreDefaultKeyConfig() {
    const Options defaults;
    std::copy(std::begin(defaults.keyConfig), std::end(defaults.keyConfig),
              std::begin(game.options.keyConfig));
}

void restoreDefaultPadConfig() {
    const Options defaults;
    std::copy(std::begin(defaults.padConfig), std::end(defaults.padConfig),
              std::begin(game.options.padConfig));
}
